/*
 * Builds the tool-options controls once, connects their signals to this bar's own signals, and
 * places them in arrange on every resize. ToolVisible hides every control, then shows only the
 * group that belongs to a tool code. Painting draws the tool's icon, name, label and separators
 * into m_background, and paintEvent shows that picture under the children. Three button strips act
 * as radio groups through pressOnly, the font style strip toggles bold and italic, and snap
 * records the pressed id before it raises its signal. Slider releases and typed entries both go
 * through sliderSettled.
 */
#include "controls/UserToolbar.h"

#include "controls/CtlScroll.h"
#include "controls/ToolbarImg.h"
#include "platform/Look.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QTextEdit>

namespace {

// Button strips: 16 px pictures 10 px apart, the strip 30 px high.
constexpr int kStripHeight = 30;
constexpr int kStripInterval = 10;
// Sliders: 20 px high; the track and value box take the right 148 px.
constexpr int kSliderHeight = 20;
constexpr int kSliderTrack = 148;
constexpr int kStripLeft = 110;   // zoom, fill, font style and brush type strips
constexpr int kLineStyleLeft = 170;

// Each end gets 8 px, and each button adds its 16 px picture, its caption's advance and the
// interval. For example, two buttons with empty captions and the 10 px interval give 8 + 2 × (16 +
// 0 + 10) + 8 = 68 px.
int stripWidth(const ToolbarImg* strip)
{
    const QFontMetrics metrics(strip->captionFont());
    int w = 8;
    for (int i = 0; i < strip->buttonCount(); ++i)
        w += 16 + metrics.horizontalAdvance(strip->button(i).caption) + strip->ButtonInterval();
    return w + 8;
}

// Wide enough for its caption and the track: the slider lays itself out
// from its right edge.
int sliderWidth(const CtlScroll* slider)
{
    // Without a caption the slider is just the track; otherwise the caption, measured at the size
    // the slider draws it, gets 6 px before the track.
    if (slider->NoCaption() || slider->NormalCaption().isEmpty())
        return kSliderTrack;
    QFont f(slider->CaptionFont());
    f.setPointSize(slider->CaptionFontSize());
    return QFontMetrics(f).horizontalAdvance(slider->NormalCaption()) + 6 + kSliderTrack;
}

void sizeStrip(ToolbarImg* strip) { strip->resize(stripWidth(strip), kStripHeight); }

} // namespace

UserToolbar::UserToolbar(Settings& settings, const QString& imagesFolder, QWidget* parent)
    : QWidget(parent), m_settings(settings), m_images(imagesFolder)
{
    setObjectName(QStringLiteral("ToolBar"));
    setFixedHeight(kHeight);
    buildControls();
    startValues();
    arrange();
}

void UserToolbar::buildControls()
{
    buildStrips();
    buildSliders();
    m_fontList = new QComboBox(this);
    m_fontList->setObjectName(QStringLiteral("FontCollection"));
    m_text = new QTextEdit(this);
    m_text->setObjectName(QStringLiteral("TextControl"));
    m_text->setAcceptRichText(false);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont textFont(QStringLiteral("Verdana"));
    textFont.setPointSizeF(8.25);
    m_text->setFont(textFont);
    // Presses land on the editor's viewport, not on the editor itself, so this filter on the
    // viewport is what lets eventFilter raise TextControlMouseDown.
    m_text->viewport()->installEventFilter(this);
    m_zoomList = new QComboBox(this);
    m_zoomList->setObjectName(QStringLiteral("ZoomList"));
    m_zoomList->addItems({QStringLiteral("100%"), QStringLiteral("200%"), QStringLiteral("400%"),
                          QStringLiteral("800%")});
    m_zoomList->setCurrentIndex(0);
    // activated fires only on a user's choice, so setting the index from code raises no
    // ZoomListChange.
    connect(m_zoomList, &QComboBox::activated, this, [this] { emit ZoomListChange(); });
    // currentTextChanged also fires when code changes the list; setFontChangeNoRefresh turns
    // FontCollChange off for such changes.
    connect(m_fontList, &QComboBox::currentTextChanged, this, [this] {
        if (!m_fontChangeNoRefresh)
            emit FontCollChange();
    });
    // textChanged fires for changes made from code too, so setting the text from code raises
    // TextControlChange.
    connect(m_text, &QTextEdit::textChanged, this, [this] { emit TextControlChange(); });
    connectStrips();
    connectSliders();
}

void UserToolbar::buildStrips()
{
    auto strip = [this](const char* name, const QString& images, const QString& tips,
                        const QString& captions = {}) {
        auto* s = new ToolbarImg(this);
        s->setObjectName(QLatin1String(name));
        s->setImagesFolder(m_images);
        s->setButtonInterval(kStripInterval);
        s->setImageTips(tips);
        s->setButtonCaptions(captions);
        s->setImagePath(images);
        // Sized last, because stripWidth counts the buttons and measures their captions.
        sizeStrip(s);
        return s;
    };
    m_lineStyle = strip("ToolBarLineStyle", QStringLiteral("Lsolid.png,Ldash.png,Ldashdot.png,Ldot.png"),
                        QStringLiteral("Solid,Dash,Dash Dot,Dot"));
    m_zoom = strip("ToolbarZoom", QStringLiteral("Zoomin.png,Zoomout.png"), QStringLiteral("Zoom in,Zoom out"));
    m_fill = strip("ToolbarFill", QStringLiteral("Fillsingle.png,Fillgradient.png"), QStringLiteral("Solid,Gradient"));
    // Bold and italic toggle; the three alignment buttons after them act as
    // one group.
    m_fontStyle = strip("FontStyle",
                        QStringLiteral("Bold.png,Italic.png,Alignleft.png,Alignmiddle.png,Alignright.png"),
                        QStringLiteral("Bold,Italic,Left,Center,Right"), QStringLiteral("Bold,Italic"));
    m_brushTool = strip("BrushTool", QStringLiteral("T15.png,Burn.png"), QString());
    m_sort = strip("ToolbarSort", QStringLiteral("Foward.png,Back.png"), QString());
    m_snap = strip("SnapToolbar", QString(), QString());
}

void UserToolbar::buildSliders()
{
    auto slider = [this](const char* name, const QString& caption) {
        auto* s = new CtlScroll(this);
        s->setObjectName(QLatin1String(name));
        s->setImagesFolder(m_images);
        s->setCaptionFontSize(7);
        // An empty caption turns the caption off, so sliderWidth gives the exposure slider only
        // the track.
        if (caption.isEmpty())
            s->setNoCaption(true);
        else
            s->setNormalCaption(caption);
        s->resize(sliderWidth(s), kSliderHeight);
        s->StartPaint();
        return s;
    };
    m_lineWidth = slider("LineWidth", QStringLiteral("Width:"));
    m_roundScroll = slider("RoundScroll", QStringLiteral("Round Size:"));
    m_fontSize = slider("FontSizeScroll", QStringLiteral("Font Size:"));
    m_brushSize_ = slider("BrushSize", QStringLiteral("Brush Size"));
    m_exposure_ = slider("ExposureValue", QString());
}

void UserToolbar::connectStrips()
{
    // Line style, zoom and fill act as radio groups: pressOnly presses the button that was pressed
    // and releases every other button of the strip.
    connect(m_lineStyle, &ToolbarImg::pressed, this, [this] {
        pressOnly(m_lineStyle, m_lineStyle->PressID());
        emit StyleMouseUP();
    });
    connect(m_zoom, &ToolbarImg::pressed, this, [this] {
        pressOnly(m_zoom, m_zoom->PressID());
        emit ZoomMouseDown();
    });
    connect(m_fill, &ToolbarImg::pressed, this, [this] {
        pressOnly(m_fill, m_fill->PressID());
        emit FillMouseUP();
    });
    connect(m_fontStyle, &ToolbarImg::pressed, this, [this] {
        const int id = m_fontStyle->PressID();
        // Bold (0) and italic (1) flip their current state; the alignment ids from 2 on are always
        // passed as pressed.
        PressDownFontTool(id, id < 2 ? !m_fontStyle->RpressDown(id) : true);
        emit FontStyleUp();
    });
    connect(m_brushTool, &ToolbarImg::pressed, this, [this] { brushTypePressed(); });
    connect(m_sort, &ToolbarImg::pressed, this, [this] { emit SortMouseUP(); });
    connect(m_snap, &ToolbarImg::pressed, this, [this] {
        // Stored before the signal, so a handler that reads AlignNo sees the new id.
        m_alignNo = m_snap->PressID();
        emit SnapMouseUP();
    });
}

void UserToolbar::connectSliders()
{
    for (CtlScroll* s : {m_lineWidth, m_roundScroll, m_fontSize, m_brushSize_, m_exposure_}) {
        // s is captured by value, so each connection reports its own slider; a release passes
        // typed as false, a typed entry as true.
        connect(s, &CtlScroll::released, this, [this, s] { sliderSettled(s, false); });
        connect(s, &CtlScroll::typed, this, [this, s] { sliderSettled(s, true); });
    }
}

void UserToolbar::hideAll()
{
    for (QWidget* w : std::initializer_list<QWidget*>{
             m_roundScroll, m_lineWidth, m_zoom, m_fill, m_lineStyle, m_fontStyle, m_fontSize, m_fontList,
             m_text, m_sort, m_snap, m_brushTool, m_brushSize_, m_exposure_, m_zoomList})
        w->hide();
}

void UserToolbar::ToolVisible(int tool)
{
    // Because the bar starts from all controls hidden, a code without a case, such as 7, leaves
    // only the painted face.
    hideAll();
    m_tool = tool;
    switch (tool) {
    case 0: case 1: case 2: case 4: case 5: case 6:
        m_lineStyle->show();
        // Buttons 0 to 3 are enabled again each time this group is shown.
        enableButtons(m_lineStyle, 0, 3, true);
        m_lineStyle->Refreshs();
        m_lineWidth->show();
        m_roundScroll->setVisible(tool == 4);
        break;
    case 3:
        for (QWidget* w : std::initializer_list<QWidget*>{m_fontSize, m_fontStyle, m_fontList, m_text})
            w->show();
        break;
    case 10: m_fill->show(); break;
    case 12: case 18: m_zoom->show(); break;
    case 13: case 40: case 41: case 42: case 43: case 44: showBrushGroup(tool); break;
    default: break;
    }
    m_lineWidth->update();
    m_fontSize->update();
}

void UserToolbar::arrange()
{
    // Worked example: 8 + (20 - 30) / 2 - 5 = 8 - 5 - 5 = -2, so the line style strip starts 2 px
    // above the bar. The width slider then lands at -2 + 5 + (30 - 20) / 2 = 8, the row the other
    // controls use.
    const int lineStyleY = 8 + (kSliderHeight - kStripHeight) / 2 - 5;
    m_lineStyle->move(kLineStyleLeft, lineStyleY);
    m_lineWidth->move(m_lineStyle->geometry().right() + 1 + 30, lineStyleY + 5 + (kStripHeight - kSliderHeight) / 2);
    m_sort->move(m_lineWidth->geometry().right() + 1 + 70, 4);
    m_snap->move(m_sort->geometry().right() + 1 + 10, 4);
    m_roundScroll->move(m_lineWidth->geometry().right() + 1 + 30, m_lineWidth->y());
    // All four strips share one spot; ToolVisible shows at most one of zoom, fill and font style
    // at a time.
    for (ToolbarImg* s : {m_zoom, m_fill, m_fontStyle, m_brushTool})
        s->move(kStripLeft, 2);
    m_zoomList->move(width() - 10 - m_zoomList->width(), 8);
    m_fontSize->move(m_fontStyle->geometry().right() + 1, 8);
    m_fontList->setGeometry(m_fontSize->geometry().right() + 1 + 20, 8, 160, 20);
    const int textLeft = m_fontList->geometry().right() + 1 + 10;
    // The text box takes what is left up to 200 px from the right edge, and at least 40 px: on a
    // 1000 px bar with the text box starting at 600 it gets 200 px.
    m_text->setGeometry(textLeft, 8, std::max(40, width() - 200 - textLeft), 22);
}

void UserToolbar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    arrange();
    // m_background keeps the size Painting drew it at. A resize only shows it again, and only the
    // next Painting call redraws it at the new size.
    if (!m_background.isNull())
        update();
}

void UserToolbar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), kPanelColor);
    if (!m_background.isNull())
        p.drawImage(0, 0, m_background);
}

QString UserToolbar::toolName(int tool)
{
    switch (tool) {
    case 0: return QStringLiteral("Select");
    case 1: return QStringLiteral("Polygon");
    case 2: return QStringLiteral("Bezier");
    case 3: return QStringLiteral("Text");
    case 4: return QStringLiteral("Rectangle");
    case 5: return QStringLiteral("Ellipse");
    case 6: return QStringLiteral("Pencil");
    case 7: return QStringLiteral("Transfer");
    case 8: return QStringLiteral("Color Pick");
    case 9: return QStringLiteral("Riper");
    case 10: return QStringLiteral("Floodfill");
    case 11: return QStringLiteral("Screen Drag");
    // Both zoom codes share one name. Codes with no case, such as 41 and 44, give an empty name,
    // so nothing follows the icon.
    case 12: case 18: return QStringLiteral("Zoom");
    case 13: return QStringLiteral("Erase");
    case 14: return QStringLiteral("Shape");
    case 40: return QStringLiteral("Light");
    case 42: return QStringLiteral("Sharpen");
    case 43: return QStringLiteral("Soft");
    case 47: return QStringLiteral("Clone");
    default: return QString();
    }
}

// The bar's face for a tool, kept as a picture the paint event shows: the
// tool's icon and name, the "Line Style:" label and the separators around
// the line style strip, and the line along the bottom.
void UserToolbar::Painting(const QImage& image, int tool)
{
    // expandedTo keeps the picture at least 1 × 1, because a zero-size QImage is null and
    // PaintSplit would then skip drawing.
    m_background = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    m_background.fill(kPanelColor);
    QPainter p(&m_background);
    // With no icon, the name is still placed as if a 16 px icon stood there, at 10 + 16 + 6 = 32
    // px. An icon's top lands at (35 - 16) / 2 + 2 = 11 on the fixed 35 px bar.
    const int imageWidth = image.isNull() ? 16 : image.width();
    if (!image.isNull())
        p.drawImage(QPoint(10, (height() - 16) / 2 + 2), image);
    QFont f(QStringLiteral("Verdana"));
    f.setPointSize(7);
    p.setFont(f);
    p.setPen(Qt::black);
    const QRect nameBox(10 + imageWidth + 6, 0, 200, height());
    p.drawText(nameBox, Qt::AlignLeft | Qt::AlignVCenter, toolName(tool));
    const int lineLeft = m_lineStyle->x();
    // These are the same tool codes that ToolVisible gives the line style group; the label sits in
    // the 55 px just left of the strip.
    if (tool >= 0 && tool <= 6 && tool != 3)
        p.drawText(QRect(lineLeft - 55, 0, 55, height()), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("Line Style:"));
    // A paint device takes one active painter at a time, so this one ends before PaintSplit opens
    // its own painter on the same picture.
    p.end();
    PaintSplit(lineLeft - 70);
    PaintSplit(m_lineStyle->geometry().right() + 1 + (tool == 3 ? 25 : 5));
    QPainter q(&m_background);
    q.setPen(QColor(0, 0, 0, 50));
    q.drawLine(0, height() - 1, width(), height() - 1);
    update();
}

void UserToolbar::PaintSplit(int x)
{
    // Draws into the stored picture, not onto the screen; before the first Painting there is no
    // picture, so nothing happens.
    if (m_background.isNull())
        return;
    QPainter p(&m_background);
    p.setPen(QColor(0, 0, 0, 50));
    p.drawLine(x, 5, x, height() - 5);
    p.setPen(Qt::white);
    p.drawLine(x + 1, 5, x + 1, height() - 5);
    update();
}

bool UserToolbar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_text->viewport() && event->type() == QEvent::MouseButtonPress)
        emit TextControlMouseDown();
    return QWidget::eventFilter(watched, event);
}

int UserToolbar::pressedOf(const ToolbarImg* strip, int count)
{
    for (int i = 0; i < count && i < strip->buttonCount(); ++i)
        if (strip->RpressDown(i))
            return i;
    return -1;
}

void UserToolbar::pressOnly(ToolbarImg* strip, int index)
{
    // An out-of-range id, such as -1, leaves the strip's presses as they were.
    if (index < 0 || index >= strip->buttonCount())
        return;
    for (int i = 0; i < strip->buttonCount(); ++i)
        strip->PressDownID(i, i == index);
}

void UserToolbar::enableButtons(ToolbarImg* strip, int from, int to, bool b)
{
    for (int i = from; i <= to; ++i)
        strip->EnabledID(i, b);
}
