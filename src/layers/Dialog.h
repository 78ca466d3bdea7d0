#pragma once
// The name dialog: one text box for a name, in two modes: renaming a layer
// (the layers panel) and naming a new symbol (the main window's
// "Create a Symbol..."). It is run through the host's dialogs, so a test
// fills it in place of a user and no modal loop is ever entered:
//     std::optional<QString> name = Dialog::askName(host, Dialog::kRenameLayer, current, this);

#include <QDialog>
#include <QImage>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class LayersHost;

class Dialog : public QDialog {
    Q_OBJECT
public:
    enum Mode : qint16 { kAddSymbol = 0, kRenameLayer = 1 };

    explicit Dialog(LayersHost& host, QWidget* parent = nullptr);

    qint16 DialogSet() const { return m_mode; }
    void setDialogSet(qint16 mode) { m_mode = mode; }
    // The initial text; every edit of the text box is copied back into it.
    QString DefaultTextControlValue() const { return m_text; }
    void setDefaultTextControlValue(const QString& text) { m_text = text; }
    QString Value() const { return m_text; }
    // True unless "&Ok" closed the window (closing the frame counts as a cancel).
    bool Cancel() const { return m_cancel; }

    QLineEdit* textBox() const { return m_textBox; }
    QPushButton* okButton() const { return m_ok; }
    QPushButton* cancelButton() const { return m_cancelButton; }
    QLabel* noteLabel() const { return m_note; }

    // Runs the dialog in `mode` with `initial` in the text box; the text,
    // unless it was cancelled.
    static std::optional<QString> askName(LayersHost& host, qint16 mode, const QString& initial,
                                          QWidget* parent);

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Form_Load();

    LayersHost& m_host;
    qint16 m_mode = kRenameLayer;
    QString m_text;
    bool m_cancel = true;
    QImage m_picture;
    QLabel* m_note = nullptr;
    QLineEdit* m_textBox = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancelButton = nullptr;
};
