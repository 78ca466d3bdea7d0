#pragma once
// The new-document dialog: a preset square size or a typed width and height
// in pixels. The last choice is remembered in the settings store, so the next
// "&New..." starts from it.
//
// The main window runs it modal:
//     FrmPage page(ws, this);
//     page.exec();
//     if (!page.Cancel()) makeDocument(page.PageWidth(), page.PageHeight());
// (or `FrmPage::askPageSize(ws, this)` in one call). Tests show() it instead
// and drive it with key and mouse events; no nested event loop is involved.

#include <QDialog>
#include <QSize>
#include <optional>

class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class Workspace;

class FrmPage : public QDialog {
    Q_OBJECT
public:
    // A larger page would need gigabytes for its drawing buffers.
    static constexpr int kMaxSide = 16384;

    explicit FrmPage(Workspace& ws, QWidget* parent = nullptr);
    ~FrmPage() override;

    // True unless "&Ok" accepted a size (the close box counts as a cancel).
    bool Cancel() const { return m_cancel; }
    // Rounded half to even.
    int PageWidth() const;
    int PageHeight() const;

    // Runs the dialog modal; the chosen size, or nothing when it was cancelled.
    static std::optional<QSize> askPageSize(Workspace& ws, QWidget* parent);

    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void arrangeControls(QLabel* title);
    void Form_Load();
    void Form_Unload();
    void PresetSize_Click();
    bool pageW_KeyPress(QKeyEvent* event);
    bool pageH_KeyPress(QKeyEvent* event);
    void pageW_KeyUp();
    void pageH_KeyUp();
    void OKButton_Click();
    void CancelButton_Click();

    bool sizeKeyPress(QKeyEvent* event);
    void switchToCustom();
    void takeBox(QLineEdit* box, float& value);
    void placeOnScreen(int leftTwips, int topTwips);

    Workspace& m_ws;
    float m_width = 0;
    float m_height = 0;
    qint16 m_widthUnit = 0;
    qint16 m_heightUnit = 0;
    qint16 m_dpi = 72;
    qint16 m_preset = 0;
    bool m_cancel = true;
    bool m_unloaded = false;

    QLabel* m_picture = nullptr;
    QComboBox* m_presetSize = nullptr;
    QLineEdit* m_pageW = nullptr;
    QLineEdit* m_pageH = nullptr;
    QComboBox* m_danweiWidth = nullptr;
    QComboBox* m_danweiHeight = nullptr;
    QLineEdit* m_resolution = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancelButton = nullptr;
};
