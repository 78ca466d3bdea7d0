// The document's properties, its set-up and its page.
#include "document/frmDocument.h"

#include "document/Canvas.h"
#include "history/ClsUnRedo.h"
#include "platform/Folders.h"
#include "platform/Settings.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>

namespace {
constexpr SysRgb kWhitePage = 0x00FFFFFFu;
}

frmDocument::frmDocument(DocumentHost& host, QWidget* parent)
    : QWidget(parent), m_host(host)
{
    tempsFolder = host.folders().temps();
    m_canvas = new Canvas(*this);
    // Pointer and keys drive the interaction (document/interaction.cpp);
    // a click gives the surface the focus, and keys it leaves reach us.
    m_canvas->setFocusPolicy(Qt::ClickFocus);
    connect(m_canvas, &Canvas::pressed, this, &frmDocument::surfacePressed);
    connect(m_canvas, &Canvas::moved, this, &frmDocument::surfaceMoved);
    connect(m_canvas, &Canvas::released, this, &frmDocument::surfaceReleased);
    // The page colour the last session ended with; a new settings file has
    // none, and a page then is white (a stored 0 is a chosen black).
    const QString pageColour = QStringLiteral("BackgroundColor");
    const Settings& s = host.settings();
    setBackgroundColor(s.hasLong(pageColour) ? SysRgb(quint32(s.readLong(pageColour)) & 0x00FFFFFFu)
                                             : kWhitePage);
}

frmDocument::~frmDocument() = default;

namespace {
constexpr qint32 kTwipsPerPixel = 15;
}

void frmDocument::setMeWidth(qint32 pixels)
{
    m_meWidthTwips = pixels * kTwipsPerPixel;
    applyRestoredSize();
}

void frmDocument::setMeHeight(qint32 pixels)
{
    m_meHeightTwips = pixels * kTwipsPerPixel;
    applyRestoredSize();
}

// The window's restored size: the page plus room for the frame and scroll
// bars (500 twips across, 700 down), or nearly the whole screen (less 3500
// and 2000 twips) when the page is larger than the screen.
void frmDocument::applyRestoredSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize avail = screen ? screen->availableGeometry().size() : QSize(1024, 768);
    const qint32 screenW = avail.width() * kTwipsPerPixel, screenH = avail.height() * kTwipsPerPixel;
    const qint32 w = m_meWidthTwips > screenW ? screenW - 3500 : m_meWidthTwips + 500;
    const qint32 h = m_meHeightTwips > screenH ? screenH - 2000 : m_meHeightTwips + 700;
    resize(std::max(1, w / kTwipsPerPixel), std::max(1, h / kTwipsPerPixel));
}

void frmDocument::setScreenSmooth(bool on)
{
    screenSmooth = on;
    RefreshAndDraw(true, false, true);
}

void frmDocument::setScreenProfile(bool on)
{
    screenProfile = on;
    RefreshAndDraw(true, false, true);
}

void frmDocument::setDispNode(bool on)
{
    dispNode = on;
}

void frmDocument::setAlignVisible(bool on)
{
    alignVisible = on;
}

SysRgb frmDocument::WorkRegionColor() const
{
    return rgbFromArgb(m_workRegionColor);
}

void frmDocument::setWorkRegionColor(SysRgb rgb)
{
    m_workRegionColor = argbFromRgb(rgb, 255);
    RefreshAndDraw();
}

void frmDocument::setBackgroundColor(SysRgb rgb)
{
    m_backgroundColor = rgb & 0x00FFFFFFu;
    QPalette pal = palette();
    pal.setColor(QPalette::Window, sysToQColor(m_backgroundColor));
    setPalette(pal);
    RefreshAndDraw(true, false, true);
}

bool frmDocument::isHideRegion(int index) const
{
    return validRegion(index) && regions[size_t(index)].hidden;
}

bool frmDocument::isHidePath(int index) const
{
    return validPath(index) && paths[size_t(index)].hidden;
}

bool frmDocument::isDeleteRegion(int index) const
{
    return validRegion(index) && regions[size_t(index)].deleted;
}

bool frmDocument::isDeletePath(int index) const
{
    return validPath(index) && paths[size_t(index)].deleted;
}

const RegionRecord* frmDocument::lastSeledRegion() const
{
    if (seledRegionCount <= 0 || seledRegionCount > int(seledRegionList.size()))
        return nullptr;
    const int index = seledRegionList[size_t(seledRegionCount - 1)];
    return validRegion(index) ? &regions[size_t(index)] : nullptr;
}

bool frmDocument::GetHideBorder() const
{
    const RegionRecord* r = lastSeledRegion();
    return r && r->hideBorder;
}

bool frmDocument::isImageRegion() const
{
    const int n = std::min<int>(seledRegionCount, int(seledRegionList.size()));
    for (int i = 0; i < n; ++i) {
        const int index = seledRegionList[size_t(i)];
        if (validRegion(index) && regions[size_t(index)].kind == kImageRegion)
            return true;
    }
    return false;
}

bool frmDocument::isTextRegion() const
{
    const RegionRecord* r = lastSeledRegion();
    return r && r->kind == kTextRegion;
}

void frmDocument::SettingPlane(qint32 width, qint32 height)
{
    pageWidth = width;
    pageHeight = height;
    const QSize surface = surfaceSize();
    // Whole-number halves, truncated toward zero as integer division does.
    const qint32 left = (surface.width() - width) / 2;
    const qint32 top = (surface.height() - height) / 2;
    pageRect = EdgesF{float(left), float(top), float(left + width), float(top + height)};
    viewOffset = PointF(0, 0);
    viewSize = SizeF{float(surface.width()), float(surface.height())};
    // Set directly: the page set-up is no editing step, so unlike the
    // WorkRegionColor property it records no history entry.
    m_workRegionColor = 0xFFABABABu;
    history().setMax(100);   // a set-up page keeps 100 undo states
    RefreshAndDraw(true, false, true);
}
