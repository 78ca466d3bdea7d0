#pragma once
// The tool palette ("Tools"): a floating tool window with a grid of 14 tool
// buttons and, at its foot, the swatches of the back and the border colour.
// It keeps the current tool code and hands it to the active document
// (frmDocument::setTool), maps letter keys to tools (hot keys) and keeps a
// copy of the three current colours of the colours panel.
//
// Button j sits in column j % 2, row j / 2 of the button area. Its icon is
// 16 x 16 at (13 + 26c, 10 + 29r); its hit rectangle 26 x 26 from 5 px left
// of and above the icon.

#include "platform/Colors.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>

#include <array>
#include <optional>

class QLabel;
class QTimer;
class Workspace;
class frmDocument;

class FrmTool : public QWidget {
    Q_OBJECT
public:
    static constexpr int kButtons = 14;
    // Pictures 102 .. 115 are the buttons' icons; 116 and 117 belong to the
    // options bar's Floodfill and Zoom variants and are written beside them.
    static constexpr int kFirstPicture = 102;
    static constexpr int kPictureFiles = 16;

    // Owned by `owner` (the main window) when given. Loads its settings and
    // pictures here.
    explicit FrmTool(Workspace& ws, QWidget* owner = nullptr);
    // Writes its settings, as an unload does.
    ~FrmTool() override;

    // The user cannot close the palette; the end of the program does: it
    // writes the palette's settings and closes it.
    void closeWithProgram();

    // ---- tools and hot keys                        (app/FrmTool.cpp)
    qint32 GetTool() const { return m_tool; }
    // A style of the current tool chosen on the options bar (fill, zoom,
    // brush type) becomes the current code without a button press.
    void setToolCode(qint32 code) { m_tool = code; }
    int pressedButton() const { return m_pressedButton; }
    // Selects a tool as a click on its button would; codes without a button
    // end with the Selection tool.
    void HotKey(int code);
    // HotKey(the tool of the key); every key without an entry gives 0.
    void ToolForKey(int key);
    // The tool code a key selects (C D E F G N P Q R S T W Y Z, X 13, H 14).
    static int toolOfKey(int key);
    // The tool code of a button and the button of a code.
    static int toolOfButton(int button);
    static std::optional<int> buttonOfTool(int code);
    static QString buttonTip(int button);
    static QPoint iconPos(int button);
    static QRect hitRect(int button);

    // ---- colours                                   (app/FrmToolSwatches.cpp)
    Argb ColorFront() const { return m_front; }
    Argb ColorBack() const { return m_back; }
    Argb ColorBorder() const { return m_border; }
    // The colours panel's update: stores the colours, redraws the swatches
    // and, unless `dontRefresh`, passes them to the active document's
    // selection (Selection tool) or text (Text tool).
    void GetColor(Argb front, Argb back, Argb border, int slot, bool dontRefresh);
    // 0: the back colour swatch, 1: the border colour swatch.
    int activeSwatch() const { return m_activeSwatch; }
    // The colours panel's active slot the swatch stands for (1 back, 2 border).
    int activeSlot() const { return m_activeSwatch + 1; }
    // Where the colours panel's standard-colour drop-down goes when a swatch
    // is pressed (screen pixels): below swatch k, 10 px in from the left.
    QPoint dropDownPos(int k) const;
    // The hit rectangle of swatch k in the swatch area.
    QRect swatchRect(int k) const;

    // ---- the window's parts
    QWidget* buttonArea() const { return m_buttonArea; }        // OLEtool
    QLabel* tipLabel() const { return m_tips; }                 // ToolTips
    QWidget* swatchArea() const { return m_swatchArea; }        // ColorPanel
    QTimer* leaveTimer() const { return m_timer; }              // Timer1

    // Draws the buttons for a pointer at (x, y) of the button area (the
    // leave timer passes (-100, 0)): hover frame, current button, tip and
    // status hint; with the left button down the hovered button becomes
    // current.
    void DrawToolButtons(int x, int y);
    void DrawSwatches(std::optional<QPoint> press = std::nullopt);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // window (app/FrmTool.cpp)
    void Form_Load();
    void Form_Unload();
    void layoutChildren();
    void loadPictures();
    // buttons (app/FrmToolButtons.cpp)
    void paintButtons(QPainter& p);
    void buttonPressed(Qt::MouseButton button);
    void pointerOverButtons(QPoint point);
    void buttonReleased();
    void leaveTick();
    void handToDocument();
    // swatches (app/FrmToolSwatches.cpp)
    void paintSwatches(QPainter& p);
    void swatchPressed(QPoint point, Qt::MouseButton button);
    void swatchReleased();
    void restyleSelection(frmDocument& doc, int slot);

    Workspace& m_ws;
    qint32 m_tool = 0;
    int m_pressedButton = 0;
    int m_hoveredButton = -1;               // the frame is drawn on it
    QPoint m_hoverPoint;
    bool m_leftDown = false;
    Argb m_front = 0xFF000000u;
    Argb m_back = 0xFF000000u;
    Argb m_border = 0xFF000000u;
    int m_activeSwatch = 0;
    bool m_unloaded = false;
    bool m_programEnding = false;

    std::array<QImage, kButtons> m_toolImages;
    std::array<QImage, 2> m_swatchImages;
    QImage m_checker;

    QWidget* m_buttonArea = nullptr;
    QLabel* m_tips = nullptr;
    QWidget* m_swatchArea = nullptr;
    QTimer* m_timer = nullptr;
};
