#pragma once
// The text input window: a caption-less, resizable window with a multi-line
// text box, for texts of several lines. Each key released in the box stores
// the text in Texts and raises TextTyped, which the main window passes on
// to the active document as it does the options bar's text. A double click
// on the frame around the box closes the window. Its size is kept in the
// settings ("FrmTextImportWidth", "FrmTextImportHeight", twips), read when
// it is made and written when it closes; it is never smaller than
// 4000 x 3000 twips.

#include <QString>
#include <QWidget>

class QPlainTextEdit;
class QSizeGrip;
class Settings;

class FrmTextType : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMinWidthTwips = 4000;
    static constexpr int kMinHeightTwips = 3000;
    static constexpr int kTwipsPerPixel = 15;
    static constexpr int kMargin = 10;   // pixels between the frame and the box

    FrmTextType(Settings& settings, QWidget* owner);
    ~FrmTextType() override;

    QString Texts() const { return m_texts; }
    // Also fills the text box (raising nothing).
    void setTexts(const QString& text);
    QPlainTextEdit* textBox() const { return m_box; }

signals:
    void TextTyped(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Unload();
    Settings& m_settings;
    QPlainTextEdit* m_box = nullptr;
    QSizeGrip* m_grip = nullptr;
    QString m_texts;
    bool m_unloaded = false;
};
