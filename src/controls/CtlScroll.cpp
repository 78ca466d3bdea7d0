#include "controls/CtlScroll.h"

#include "controls/PanelDrawing.h"
#include "platform/Look.h"
#include "platform/Folders.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>
#include <algorithm>
#include <limits>
#include <optional>

// The track box: shows the track bitmap and the thumb and hands its mouse
// events to the slider.
class ScrollTrack : public QWidget {
public:
    explicit ScrollTrack(CtlScroll* owner)
        : QWidget(owner), m_owner(owner) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        m_owner->paintTrack(p);
    }
    void mousePressEvent(QMouseEvent* e) override { m_owner->trackPressed(e->position()); }
    void mouseMoveEvent(QMouseEvent* e) override { m_owner->trackMoved(e->position()); }
    void mouseReleaseEvent(QMouseEvent* e) override { m_owner->trackReleased(e); }

private:
    CtlScroll* m_owner;
};

namespace {

// The value box's width and height in pixels, and how far the track box
// reaches under it.
constexpr int kValueBoxWidth = 36;
constexpr int kValueBoxHeight = 18;
constexpr int kTrackOverlap = 20;
// The thumb picture is drawn at 16 x 16.
constexpr int kThumbSize = 16;
// Value units per pixel of thumb travel: 255 over the 100 px of the track.
constexpr double kUnitsPerPixel = 2.55;

// The number a value box text stands for, rounded to a whole number with
// halves to even; nothing when the text is no number or out of range.
std::optional<int> wholeNumber(const QString& text)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    const double r = std::nearbyint(v);
    if (r < std::numeric_limits<int>::min() || r > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(r);
}

} // namespace

CtlScroll::CtlScroll(QWidget* parent)
    : QWidget(parent)
{
    setAutoFillBackground(false);
    m_track = new ScrollTrack(this);
    m_track->resize(kTrackWidth, kTrackHeight);
    m_trackBitmap = QImage(QStringLiteral(":/resources/pictures/SCROLLA.png"));

    m_valueBox = new QLineEdit(QStringLiteral("0"), this);
    QFont boxFont(QStringLiteral("Verdana"));
    boxFont.setPointSizeF(8.25);
    m_valueBox->setFont(boxFont);
    m_valueBox->setFrame(false);
    m_valueBox->setTextMargins(2, 0, 0, 0);
    // The thin flat border of the value box.
    m_valueBox->setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid rgb(127, 157, 185); "
                                             "background: white; padding: 0px; }"));
    m_valueBox->resize(kValueBoxWidth, kValueBoxHeight);
    m_valueBox->raise();
    m_valueBox->installEventFilter(this);
    connect(m_valueBox, &QLineEdit::textChanged, this, &CtlScroll::runValueChange);
    setColorValue(1);
    resize(kTrackWidth + kValueBoxWidth, 20);
}

void CtlScroll::setColorValue(int value) { m_valueBox->setText(QString::number(value)); }

void CtlScroll::setNormalCaption(const QString& caption)
{
    m_normalCaption = caption;
    update();
}

void CtlScroll::setNoCaption(bool noCaption)
{
    m_noCaption = noCaption;
    update();
}

void CtlScroll::setCaptionFontSize(int points)
{
    m_captionFontSize = points;
    update();
}

void CtlScroll::setCaptionFont(const QString& family)
{
    m_captionFont = family;
    update();
}

void CtlScroll::StartPaint()
{
    if (!m_imagesFolder.isEmpty())
        m_thumb = QImage(findFileNoCase(m_imagesFolder, QStringLiteral("Scroll.png")));
    m_ready = true;
    runValueChange();
}

void CtlScroll::runValueChange()
{
    if (const std::optional<int> v = wholeNumber(m_valueBox->text()))
        m_colorValue = *v;
    m_thumbX = m_colorValue / kUnitsPerPixel - 7;
    m_thumbRect = QRectF(m_thumbX, 0, kThumbSize, kThumbSize);
    if (m_ready)
        m_track->update();
    emit valueChanged();
}

void CtlScroll::paintTrack(QPainter& p) const
{
    p.fillRect(m_track->rect(), kPanelColor);
    if (!m_trackBitmap.isNull()) {
        p.drawImage(QPoint(0, 0), m_trackBitmap);
    } else {
        // A plain groove in the place of the 102 x 7 track bitmap.
        DrawEtchedLine(p, 1, 5, 101, 5, 1, 1, argbFromBytes(255, 150, 150, 150), 0);
    }
    if (m_ready && !m_thumb.isNull())
        p.drawImage(QRectF(m_thumbX, 0, kThumbSize, kThumbSize), m_thumb);
}

void CtlScroll::trackPressed(QPointF pos) { m_dragging = m_thumbRect.contains(pos); }

void CtlScroll::trackMoved(QPointF pos)
{
    if (!m_dragging)
        return;
    const double v = std::clamp(std::nearbyint(pos.x() * kUnitsPerPixel), 0.0, 255.0);
    m_valueBox->setText(QString::number(int(v)));
}

void CtlScroll::trackReleased(QMouseEvent* event)
{
    m_dragging = false;
    emit released(event->button(), event->modifiers(), float(event->position().x()),
                  float(event->position().y()));
}

void CtlScroll::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int boxLeft = width() - kValueBoxWidth;
    m_valueBox->move(boxLeft, (height() - kValueBoxHeight) / 2);
    m_track->move(boxLeft + kTrackOverlap - kTrackWidth, (height() - kTrackHeight) / 2);
    m_valueBox->raise();
}

bool CtlScroll::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_valueBox && event->type() == QEvent::KeyRelease)
        emit typed();
    return QWidget::eventFilter(watched, event);
}

void CtlScroll::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), kPanelColor);
    if (m_noCaption)
        return;
    QFont f(m_captionFont);
    f.setPointSize(m_captionFontSize);
    f.setStyleStrategy(QFont::NoAntialias);   // single-bit-per-pixel text
    p.setFont(f);
    p.setPen(Qt::black);
    const QString text = QFontMetrics(f, this).elidedText(m_normalCaption, Qt::ElideRight, 200);
    const double y = (height() - kTrackHeight) / 2.0 - 3;
    p.drawText(QRectF(0, y, 200, height()), Qt::AlignLeft | Qt::AlignTop, text);
}
