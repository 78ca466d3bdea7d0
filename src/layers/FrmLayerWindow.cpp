// The panel as a window: its parts and their layout, the scroll bar, the
// size grip, the pictures, the settings and the keys.
#include "layers/FrmLayer.h"

#include "controls/PanelDrawing.h"
#include "controls/PanelKeys.h"
#include "controls/ToolbarImg.h"
#include "controls/UserTabstrip.h"
#include "document/frmDocument.h"
#include "layers/LayersHost.h"
#include "layers/UserShape.h"
#include "platform/Folders.h"
#include "platform/Look.h"
#include "platform/Settings.h"
#include "platform/Windowing.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>

namespace {

constexpr int kTwipsPerPixel = 15;
// Layout in pixels.
constexpr int kTabsHeight = 24;
constexpr int kStripHeight = 25;
constexpr int kScrollWidth = 17;
constexpr int kGrip = 16;            // the grip square at the bottom-right corner
constexpr int kMargin = 2;
// First-run size: 3465 x 2500 twips.
constexpr int kFirstWidth = 3465 / kTwipsPerPixel;
constexpr int kFirstHeight = (2500 + kTwipsPerPixel - 1) / kTwipsPerPixel;
// First-run gap below the colours panel: 50 twips.
constexpr int kBelowColors = (50 + kTwipsPerPixel - 1) / kTwipsPerPixel;

const QString kLeft = QStringLiteral("FrmLayerLeft");
const QString kTop = QStringLiteral("FrmLayerTop");
const QString kWidth = QStringLiteral("FrmLayerWidth");
const QString kHeight = QStringLiteral("FrmLayerHeight");
const QString kAlignVisible = QStringLiteral("AlignVisible");

} // namespace

FrmLayer::FrmLayer(LayersHost& host, QWidget* owner) : QWidget(owner, Qt::Tool), m_host(host)
{
    setWindowTitle(QStringLiteral("Layers"));
    setMinimumSize(kMinWidth, kMinHeight);
    setMaximumSize(kMaxWidth, kMaxHeight);
    setFocusPolicy(Qt::StrongFocus);

    m_tabs = new UserTabstrip(this);
    m_frame = new QWidget(this);
    m_frame->setAutoFillBackground(true);
    QPalette listFace = m_frame->palette();
    listFace.setColor(QPalette::Window, QColor(250, 250, 250));
    m_frame->setPalette(listFace);
    m_list = new LayerList(*this, m_frame);
    m_scroll = new QScrollBar(Qt::Vertical, this);
    m_strip = new ToolbarImg(this);
    m_symbolArea = new QWidget(this);
    m_symbolArea->setAutoFillBackground(true);
    m_symbolArea->setPalette(listFace);
    m_symbolArea->hide();
    buildSymbolBrowser();

    m_strip->setImagesFolder(host.folders().images());
    m_strip->setImagePath(QStringLiteral("Layeradd.png,Layerdel.png,Layerren.png"));
    connect(m_strip, &ToolbarImg::pressed, this, [this](Qt::MouseButton button) {
        if (button == Qt::LeftButton)
            stripPressed();
    });
    connect(m_tabs, &UserTabstrip::pressed, this, [this] { tabChosen(); });
    connect(m_scroll, &QScrollBar::valueChanged, this, [this] { placeList(); });

    loadPictures();
    buildRightMenu();
    Form_Load();
    arrange();
    m_tabs->Refreshs();
}

FrmLayer::~FrmLayer()
{
    Form_Unload();
}

// A text being edited becomes the document's before the panel acts on it.
frmDocument* FrmLayer::document() const
{
    frmDocument* doc = m_host.activeDocument();
    if (doc)
        doc->FinishTextEdit();
    return doc;
}

void FrmLayer::storeInDocument()
{
    if (frmDocument* doc = document())
        doc->InitionalLayerSet();
}

void FrmLayer::loadPictures()
{
    // The "Images" files are the ones the user may replace; the compiled-in
    // pictures stand in while they are missing.
    const auto load = [this](const QString& file, const QString& resource) {
        QImage image(m_host.folders().imageFile(file));
        if (image.isNull())
            image = QImage(QStringLiteral(":/resources/pictures/") + resource + QStringLiteral(".png"));
        return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    };
    m_layerPicture = load(QStringLiteral("Layer.png"), QStringLiteral("LAYER"));
    m_eyePicture = load(QStringLiteral("LayerHide.png"), QStringLiteral("LAYERHIDE"));
    m_lockPicture = load(QStringLiteral("LayerLock.png"), QStringLiteral("LAYERLOCK"));
    m_linkPicture = load(QStringLiteral("LayerLink.png"), QStringLiteral("LAYERLINK"));
}

void FrmLayer::Form_Load()
{
    const Settings& s = m_host.settings();
    const qint32 left = s.readLong(kLeft), top = s.readLong(kTop);
    const qint32 width = s.readLong(kWidth), height = s.readLong(kHeight);
    if (left == 0 && top == 0 && width == 0 && height == 0) {
        // First run: lined up with the colours panel's left edge, 50 twips
        // below it; without that panel, the top right of the screen.
        resize(kFirstWidth, kFirstHeight);
        if (const std::optional<QRect> colors = m_host.colorsPanelFrame()) {
            move(colors->left(), colors->bottom() + 1 + kBelowColors);
            KeepOnScreen(this);
        } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->availableGeometry();
            move(area.right() - kFirstWidth - 20, area.top() + 300);
        }
        m_visibleAction->setChecked(true);
    } else {
        // Within the panel's own limits and on the screen, whatever is stored.
        const QSize size = QSize(width / kTwipsPerPixel, height / kTwipsPerPixel)
                               .expandedTo(minimumSize()).boundedTo(maximumSize());
        const QRect place = FitOnScreen(QRect(QPoint(left / kTwipsPerPixel, top / kTwipsPerPixel), size),
                                        minimumSize(), WindowFrame(this));
        move(place.topLeft());
        resize(place.size());
        m_visibleAction->setChecked(s.readLong(kAlignVisible) != 0);
    }
}

void FrmLayer::Form_Unload()
{
    Settings& s = m_host.settings();
    s.writeLong(kLeft, x() * kTwipsPerPixel);
    s.writeLong(kTop, y() * kTwipsPerPixel);
    s.writeLong(kWidth, width() * kTwipsPerPixel);
    s.writeLong(kHeight, height() * kTwipsPerPixel);
    s.writeLong(kAlignVisible, alignVisibleMark() ? 1 : 0);
}

void FrmLayer::closeEvent(QCloseEvent* event)
{
    Form_Unload();
    event->accept();
}

// Tab strip across the top; the list and its scroll bar below; the button
// strip along the bottom, clear of the grip.
void FrmLayer::arrange()
{
    const int w = width(), h = height();
    m_tabs->setGeometry(0, 0, w, kTabsHeight);
    const int listTop = kTabsHeight + kMargin;
    const int stripTop = h - kStripHeight;
    const int frameHeight = std::max(0, stripTop - 3 - listTop);
    const QRect frame(kMargin, listTop, std::max(0, w - 2 * kMargin - kScrollWidth), frameHeight);
    m_frame->setGeometry(frame);
    m_symbolArea->setGeometry(frame);
    m_shapes->setGeometry(m_symbolArea->rect());
    m_scroll->setGeometry(frame.right() + 1, listTop, kScrollWidth, frameHeight);
    m_strip->setGeometry(0, stripTop, std::max(0, w - 30), kStripHeight);
    m_list->resize(frame.width(), m_list->height());
    m_tabs->Refreshs();
    layoutRows();
    updateScroll();
}

void FrmLayer::setListHeight(int height)
{
    if (m_list)
        m_list->resize(m_list->width(), std::max(0, height));
}

// The bar counts the pixels scrolled down from the top, so the list's top
// is 2 minus its value; with every row in view it is disabled at 0 and the
// list's top is 0.
void FrmLayer::updateScroll()
{
    if (!m_scroll || !m_frame)
        return;
    const int listHeight = m_list->height();
    const int frameHeight = m_frame->height();
    if (listHeight >= frameHeight && listHeight > 0) {
        m_scroll->setRange(0, listHeight - frameHeight + 4);
        m_scroll->setPageStep(std::max(1, frameHeight));
        m_scroll->setSingleStep(kRowHeight);
        m_scroll->setEnabled(true);
    } else {
        m_scroll->setValue(0);
        m_scroll->setRange(0, 0);
        m_scroll->setEnabled(false);
    }
    if (!m_symbolArea->isVisible())
        m_scroll->setVisible(true);
    placeList();
}

void FrmLayer::placeList()
{
    const bool scrolling = m_scroll->isEnabled();
    m_list->move(0, scrolling ? 2 - m_scroll->value() : 0);
}

QRect FrmLayer::gripRect() const
{
    return QRect(width() - kGrip, height() - kGrip, kGrip, kGrip);
}

void FrmLayer::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    arrange();
}

void FrmLayer::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), kPanelColor);
    const int stripTop = height() - kStripHeight;
    DrawEtchedLine(p, 0, stripTop, width(), stripTop, 1, 1, 0, 0);
    // The grip: three rows of dots along the diagonal.
    const QRect g = gripRect();
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j <= i; ++j) {
            const QPoint dot(g.right() - 3 - 4 * j, g.bottom() - 3 - 4 * (2 - i));
            p.fillRect(QRect(dot, QSize(2, 2)), Qt::white);
            p.fillRect(QRect(dot - QPoint(1, 1), QSize(2, 2)), QColor(128, 128, 128));
        }
}

void FrmLayer::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && gripRect().contains(event->position().toPoint()))
        StartWindowResize(this);
}

void FrmLayer::keyPressEvent(QKeyEvent* event)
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
