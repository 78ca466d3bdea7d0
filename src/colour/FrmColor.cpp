// The colours panel as a window: its parts, the settings it loads and
// writes, its place on the screen, the pictures and the keys.
#include "colour/FrmColor.h"

#include "colour/ColorsHost.h"
#include "colour/FrmColorStand.h"
#include "controls/CtlScroll.h"
#include "controls/PanelKeys.h"
#include "controls/ToolbarImg.h"
#include "platform/Folders.h"
#include "platform/Look.h"
#include "platform/Settings.h"
#include "platform/Windowing.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>

#include <algorithm>

namespace {

constexpr int kTwipsPerPixel = 15;
// First place: 50 twips in from the right edge of the screen, 1500 twips down.
constexpr int kDefaultRightGap = 50 / kTwipsPerPixel;
constexpr int kDefaultTop = 1500 / kTwipsPerPixel;
constexpr int kStripHeight = 25;

const QString kLeft = QStringLiteral("FrmColorLeft");
const QString kTop = QStringLiteral("FrmColorTop");
const QString kScrollTop = QStringLiteral("FrmColorScrollTop");

QString colourValueName(const char* channel, int slot)
{
    return QStringLiteral("Color%1%2").arg(QLatin1String(channel)).arg(slot + 1);
}

} // namespace

FrmColor::FrmColor(ColorsHost& host, QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_host(host)
{
    setWindowTitle(QStringLiteral("Colors"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(kWidth, kHeight);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kPanelColor);
    setPalette(pal);
    setAutoFillBackground(true);
    Form_Load();
}

FrmColor::~FrmColor()
{
    Form_Unload();
}

void FrmColor::buildChildren()
{
    static const char* const kCaptions[4] = {"R", "G", "B", "Alpha"};
    for (int i = 0; i < 4; ++i) {
        auto* s = new CtlScroll(this);
        s->setObjectName(QString::fromLatin1(kCaptions[i]));
        s->setNormalCaption(QString::fromLatin1(kCaptions[i]));
        s->setImagesFolder(m_host.folders().images());
        s->setGeometry(kSliderLeft, kSliderTop + i * kSliderStep, kSliderWidth, kSliderHeight);
        m_sliders[size_t(i)] = s;
        connect(s, &CtlScroll::valueChanged, this, [this, i] { sliderChanged(i); });
        connect(s, &CtlScroll::released, this, [this] {
            push(false);
            hideDropDown();
        });
        // A value typed into the box reaches the palette once typing ends.
        connect(s->ValueCap(), &QLineEdit::editingFinished, this, [this] { push(false); });
    }

    m_buttons = new ToolbarImg(this);
    m_buttons->setImagesFolder(m_host.folders().images());
    m_buttons->setImagePath(QStringLiteral("Defaultcolor.png,Nocolor.png,Swapcolor.png"));
    m_buttons->setImageTips(QStringLiteral("Default Colors,No Color,Swap Colors"));
    m_buttons->Refreshs();
    const int stripWidth = 8 + 3 * (16 + m_buttons->ButtonInterval()) + 8;
    m_buttons->setGeometry(kStrip.right() + 1 - stripWidth, kHueField.bottom() + 4, stripWidth, kStripHeight);
    connect(m_buttons, &ToolbarImg::pressed, this, [this](Qt::MouseButton button) {
        if (button == Qt::LeftButton)
            buttonPressed();
    });

    // The hover label goes over the swatch under the pointer and carries its
    // tip; its mouse events are the panel's.
    m_hover = new QLabel(this);
    m_hover->setObjectName(QStringLiteral("ColorTips"));
    m_hover->setGeometry(0, 0, 1, 1);
    m_hover->setMouseTracking(true);
    m_hover->installEventFilter(this);

    m_stand = new FrmColorStand(*this, m_host);
}

void FrmColor::loadPictures()
{
    const QString images = m_host.folders().images();
    const auto load = [&](const QString& name, const QString& resource) {
        QImage image(findFileNoCase(images, name));
        if (image.isNull())
            image = QImage(QStringLiteral(":/resources/pictures/") + resource + QStringLiteral(".png"));
        return image;
    };
    m_checker = load(QStringLiteral("ColorBg.png"), QStringLiteral("COLORBG"));
    m_bordImage = load(QStringLiteral("F_bord.png"), QStringLiteral("FBORD"));
    m_fillImage = load(QStringLiteral("F_fill.png"), QStringLiteral("FFill"));
}

void FrmColor::Form_Load()
{
    buildChildren();
    loadPictures();
    placeWindow();
    loadSettings();
    // (Their first value change is no user's move.)
    m_loading = true;
    for (CtlScroll* s : m_sliders)
        s->StartPaint();
    m_loading = false;
    // The back slot is active and shown; the buttons are offered.
    m_colorType = kBack;
    m_mode = SliderMode::Direct;
    loadSliders(m_slots[kBack]);
    for (int i = 0; i < 3; ++i)
        m_buttons->EnabledID(i, true);
    m_buttons->update();
    drawHueField();
    m_stripBase = rgbFromArgb(m_slots[kBack]);
    // The palette's copy follows; nothing is restyled by a load.
    push(true);
}

void FrmColor::placeWindow()
{
    const Settings& s = m_host.settings();
    const qint32 left = s.readLong(kLeft), top = s.readLong(kTop);
    const QPoint stored(left / kTwipsPerPixel, top / kTwipsPerPixel);
    const bool onScreen = QGuiApplication::screenAt(stored) != nullptr;
    QPoint place = stored;
    if ((left == 0 && top == 0) || !onScreen) {
        const QScreen* screen = QGuiApplication::primaryScreen();
        const QRect area = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
        place = QPoint(area.left() + area.width() - kWidth - kDefaultRightGap, area.top() + kDefaultTop);
    }
    move(FitOnScreen(QRect(place, size()), size(), WindowFrame(this)).topLeft());
}

// Values out of 0..255 are clamped; with all three alphas 0 (first run) the
// colours are opaque. A marker outside the strip goes to its bottom.
void FrmColor::loadSettings()
{
    const Settings& s = m_host.settings();
    const auto channel = [&](const char* name, int slot) {
        return quint8(std::clamp<qint32>(s.readLong(colourValueName(name, slot)), 0, 255));
    };
    bool anyAlpha = false;
    for (int k = 0; k < 3; ++k) {
        m_slots[size_t(k)] = argbFromBytes(channel("A", k), channel("R", k), channel("G", k), channel("B", k));
        anyAlpha = anyAlpha || alphaOf(m_slots[size_t(k)]) != 0;
    }
    if (!anyAlpha)
        for (Argb& c : m_slots)
            c |= 0xFF000000u;

    const qint32 top = s.readLong(kScrollTop);
    const qint32 fromTop = top - kStrip.top() + kMarkerCentre;
    m_markerFromTop = (top == 0 || fromTop < 0 || fromTop > kStrip.height()) ? kStrip.height() : int(fromTop);
}

// Written at every close and again when the panel goes: the last write is
// the panel as it was last.
void FrmColor::Form_Unload()
{
    Settings& s = m_host.settings();
    s.writeLong(kLeft, x() * kTwipsPerPixel);
    s.writeLong(kTop, y() * kTwipsPerPixel);
    s.writeLong(kScrollTop, markerTop());
    for (int k = 0; k < 3; ++k) {
        const Argb c = m_slots[size_t(k)];
        s.writeLong(colourValueName("R", k), redOf(c));
        s.writeLong(colourValueName("G", k), greenOf(c));
        s.writeLong(colourValueName("B", k), blueOf(c));
        s.writeLong(colourValueName("A", k), alphaOf(c));
    }
}

// The close box hides the panel ("&Window" > "Colors" brings it back); the
// settings are written at every close, the program's end included.
void FrmColor::closeEvent(QCloseEvent* event)
{
    hideDropDown();
    Form_Unload();
    event->accept();
}

void FrmColor::hideDropDown()
{
    if (m_stand)
        m_stand->hide();
}

void FrmColor::keyPressEvent(QKeyEvent* event)
{
    switch (panelKeyAction(*event)) {
    case PanelKey::ToMainWindow:
        m_host.activateMainWindow();
        break;
    case PanelKey::NotOurs:
        QWidget::keyPressEvent(event);
        break;
    case PanelKey::ToolHotKey:
        m_host.ToolForKey(event->key());
        break;
    }
}
