// The tool palette's window: loading and unloading, its parts, the tool
// table and the hot keys.
#include "app/FrmTool.h"

#include "app/FrmMain.h"
#include "app/Pictures.h"
#include "app/Workspace.h"
#include "controls/UserToolbar.h"
#include "document/ToolCodes.h"
#include "platform/Look.h"
#include "platform/Windowing.h"

#include <QCloseEvent>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>

using namespace tool_code;

namespace {

constexpr int kTwipsPerPixel = 15;
// 1020 x 4845 twips.
constexpr int kWidth = 68;
constexpr int kHeight = 323;
// The button area starts 20 px down and holds 7 rows of 29 px.
constexpr int kButtonAreaTop = 20;
constexpr int kButtonAreaHeight = 212;
constexpr int kSwatchAreaLeft = 2;
constexpr int kLeaveInterval = 100;   // ms

struct ButtonInfo {
    int tool;
    const char* tip;
};

constexpr ButtonInfo kButtonTable[FrmTool::kButtons] = {
    {kSelection, "Selection (A)"}, {kPolygon, "Polygon (W)"},    {kBezier, "Bezier (Y)"},
    {kText, "Text (T)"},           {kRectangle, "Rectangle (R)"}, {kEllipse, "Ellipse (E)"},
    {kPencil, "Pencil (P)"},       {kTransfer, "Transfer (Q)"},  {kColorPick, "Color Pick (C)"},
    {kRiper, "Riper (G)"},         {kClone, "Clone (N)"},        {kFloodSolid, "Floodfill (F)"},
    {kScreenDrag, "Screen Drag (D)"}, {kZoomIn, "Zoom (Z)"},
};

// A picture of the "Images" folder by name, whatever the case of the file
// actually written there ("Colorbg.png" is read as "ColorBg.png").
QImage imageIgnoringCase(const QString& folder, const QString& name)
{
    QImage exact(folder + name);
    if (!exact.isNull())
        return exact;
    const QStringList found = QDir(folder).entryList({name}, QDir::Files | QDir::CaseSensitive);
    const QStringList any = QDir(folder).entryList(QDir::Files);
    for (const QString& f : any)
        if (f.compare(name, Qt::CaseInsensitive) == 0)
            return QImage(folder + f);
    return found.isEmpty() ? QImage() : QImage(folder + found.front());
}

} // namespace

FrmTool::FrmTool(Workspace& ws, QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_ws(ws)
{
    setWindowTitle(QStringLiteral("Tools"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    Form_Load();
}

FrmTool::~FrmTool()
{
    Form_Unload();
}

void FrmTool::Form_Load()
{
    // 1. Position in twips; none stored: left 100, top 1500.
    Settings& s = m_ws.settings();
    qint32 left = s.readLong(QStringLiteral("FrmToolLeft"));
    qint32 top = s.readLong(QStringLiteral("FrmToolTop"));
    if (left == 0 && top == 0) {
        left = 100;
        top = 1500;
    }
    setFixedSize(kWidth, kHeight);
    move(FitOnScreen(QRect(QPoint(left / kTwipsPerPixel, top / kTwipsPerPixel), size()), size(),
                     WindowFrame(this))
             .topLeft());

    // 4. The shared panel colour behind everything.
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kPanelColor);
    setPalette(pal);
    setAutoFillBackground(true);

    m_buttonArea = new QWidget(this);
    m_buttonArea->setObjectName(QStringLiteral("OLEtool"));
    m_buttonArea->setMouseTracking(true);
    m_buttonArea->installEventFilter(this);
    m_tips = new QLabel(m_buttonArea);
    m_tips->setObjectName(QStringLiteral("ToolTips"));
    m_tips->setGeometry(0, 0, 1, 1);
    m_tips->setMouseTracking(true);
    m_tips->installEventFilter(this);
    m_swatchArea = new QWidget(this);
    m_swatchArea->setObjectName(QStringLiteral("ColorPanel"));
    m_swatchArea->installEventFilter(this);
    m_timer = new QTimer(this);
    m_timer->setInterval(kLeaveInterval);
    connect(m_timer, &QTimer::timeout, this, &FrmTool::leaveTick);
    layoutChildren();

    // 5., 6.
    loadPictures();
    DrawToolButtons(-100, 0);
    // 7.
    m_ws.toolbar().Painting(m_toolImages[0], 0);
}

void FrmTool::loadPictures()
{
    const QString images = m_ws.folders().images();
    m_checker = imageIgnoringCase(images, QStringLiteral("ColorBg.png"));
    for (int i = 0; i < kPictureFiles; ++i) {
        const QString file = images + QStringLiteral("T") + QString::number(i) + QStringLiteral(".png");
        ExtractPicture(QString::number(kFirstPicture + i), file);
        if (i < kButtons)
            m_toolImages[size_t(i)] = QImage(file);
    }
    m_swatchImages[0] = imageIgnoringCase(images, QStringLiteral("F_bord.png"));
    m_swatchImages[1] = imageIgnoringCase(images, QStringLiteral("F_fill.png"));
}

void FrmTool::layoutChildren()
{
    const int w = width();
    m_buttonArea->setGeometry(0, kButtonAreaTop, w, kButtonAreaHeight);
    const int swatchTop = kButtonAreaTop + kButtonAreaHeight;
    m_swatchArea->setGeometry(kSwatchAreaLeft, swatchTop, w - 6, height() - swatchTop);
}

void FrmTool::Form_Unload()
{
    if (m_unloaded)
        return;
    m_unloaded = true;
    Settings& s = m_ws.settings();
    s.writeLong(QStringLiteral("FrmToolLeft"), x() * kTwipsPerPixel);
    s.writeLong(QStringLiteral("FrmToolTop"), y() * kTwipsPerPixel);
    s.writeLong(QStringLiteral("FrmToolVisible"), isVisible() ? 1 : 0);
}

// The user cannot close the palette: "&Window" > "Tools" hides it. Only the
// end of the program closes it (a palette refusing then would keep the
// program from ending).
void FrmTool::closeEvent(QCloseEvent* event)
{
    if (!m_programEnding) {
        event->ignore();
        return;
    }
    Form_Unload();
    event->accept();
}

void FrmTool::closeWithProgram()
{
    m_programEnding = true;
    close();
}

// ---- tool table

int FrmTool::toolOfButton(int button)
{
    return button >= 0 && button < kButtons ? kButtonTable[button].tool : kSelection;
}

std::optional<int> FrmTool::buttonOfTool(int code)
{
    for (int j = 0; j < kButtons; ++j)
        if (kButtonTable[j].tool == code)
            return j;
    return std::nullopt;
}

QString FrmTool::buttonTip(int button)
{
    return button >= 0 && button < kButtons ? QString::fromLatin1(kButtonTable[button].tip) : QString();
}

QPoint FrmTool::iconPos(int button)
{
    return QPoint(13 + 26 * (button % 2), 10 + 29 * (button / 2));
}

QRect FrmTool::hitRect(int button)
{
    const QPoint icon = iconPos(button);
    return QRect(icon.x() - 5, icon.y() - 5, 26, 26);
}

// ---- hot keys

int FrmTool::toolOfKey(int key)
{
    switch (key) {
    case Qt::Key_C: return kColorPick;
    case Qt::Key_D: return kScreenDrag;
    case Qt::Key_E: return kEllipse;
    case Qt::Key_F: return kFloodSolid;
    case Qt::Key_G: return kRiper;
    case Qt::Key_N: return kClone;
    case Qt::Key_P: return kPencil;
    case Qt::Key_Q: return kTransfer;
    case Qt::Key_R: return kRectangle;
    case Qt::Key_S: return kSelection;
    case Qt::Key_T: return kText;
    case Qt::Key_W: return kPolygon;
    case Qt::Key_Y: return kBezier;
    case Qt::Key_Z: return kZoomIn;
    case Qt::Key_X: return kNoButton13;
    case Qt::Key_H: return kNoButton14;
    default: return kSelection;
    }
}

void FrmTool::ToolForKey(int key)
{
    HotKey(toolOfKey(key));
}

// As a click on the code's button. A code without a button (13, 14 and the
// style codes 16, 18) is pressed at a point outside the grid, so the press
// finds no button and the Selection tool becomes current; after 13 no
// button is drawn as current.
void FrmTool::HotKey(int code)
{
    const std::optional<int> button = buttonOfTool(code);
    QPoint point(0, 0);
    if (button) {
        m_pressedButton = *button;
        point = hitRect(*button).center();
    } else if (code == kNoButton13) {
        m_pressedButton = kButtons;
        point = QPoint(16, 220);
    }
    m_tool = code;
    m_hoverPoint = point;
    buttonPressed(Qt::LeftButton);
    buttonReleased();
    m_leftDown = false;
}

// Keys with no modifier, or with a combination other than Shift alone or
// Ctrl alone, are hot keys; Ctrl alone gives the focus to the main window
// (its shortcuts work from there), Shift alone does nothing.
void FrmTool::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (mods == Qt::ControlModifier) {
        if (FrmMain* main = m_ws.main()) {
            main->activateWindow();
            main->setFocus();
        }
        return;
    }
    if (mods == Qt::ShiftModifier)
        return;
    const int key = event->key();
    if (key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta)
        return;   // a modifier on its own is no key yet
    ToolForKey(key);
}
