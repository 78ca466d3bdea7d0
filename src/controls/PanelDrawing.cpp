/*
 * Implements the shared drawing routines on a QPainter. The routines that change painter state
 * save and restore it, so callers keep their pens, brushes, opacity and hints. Lines and the
 * rounded outline are shifted by kHalf to map the program's pixel-centre convention onto Qt's.
 * DrawImageAlpha rounds to whole pixels instead, and drawSeparator fills whole-pixel columns.
 * drawLine is the pen step under DrawEtchedLine, and roundedOutline builds the path
 * FillRoundGradientRect fills.
 */
#include "controls/PanelDrawing.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <utility>
#include <cmath>

namespace {

// Shift from the program's pixel-centre convention to Qt's.
constexpr double kHalf = 0.5;

// Sets a new flat-capped pen on every call, so a line ends exactly at its endpoints instead of
// half a width beyond them; the caller restores the painter's previous pen.
void drawLine(QPainter& p, double x1, double y1, double x2, double y2, double width, Argb color)
{
    QPen pen(toQColor(color), width);
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    p.drawLine(QPointF(x1 + kHalf, y1 + kHalf), QPointF(x2 + kHalf, y2 + kHalf));
}

} // namespace

void DrawImageAlpha(QPainter& target, const QImage& picture, double opacity,
                    double x, double y, int width, int height)
{
    // Clipping the asked size to the picture gives the partial case: asking 40 x 40 of a 27 x 27
    // picture draws 27 x 27.
    const QRect source = QRect(0, 0, width, height).intersected(picture.rect());
    if (picture.isNull() || source.isEmpty())
        return;
    target.save();
    // Multiplies into the painter's current opacity instead of replacing it, so an outer fade
    // still applies; 1.5 acts as 1 and -0.2 as 0.
    target.setOpacity(target.opacity() * std::clamp(opacity, 0.0, 1.0));
    // Unscaled: whole-pixel placement keeps the picture sharp.
    target.drawImage(QPoint(int(std::lround(x)), int(std::lround(y))), picture, source);
    target.restore();
}

void DrawEtchedLine(QPainter& target, double x1, double y1, double x2, double y2,
                    double firstWidth, double secondWidth, Argb firstColor, Argb secondColor)
{
    // Zero is read as "use the default", so a fully transparent black cannot be passed through as
    // a real colour.
    if (firstColor == 0)
        firstColor = argbFromBytes(50, 0, 0, 0);
    if (secondColor == 0)
        secondColor = argbFromBytes(255, 255, 255, 255);
    target.save();
    // Both lines sit above the given y: with y1 = y2 = 5 they cover rows 3 and 4.
    drawLine(target, x1, y1 - 2, x2, y2 - 2, firstWidth, firstColor);
    drawLine(target, x1, y1 - 1, x2, y2 - 1, secondWidth, secondColor);
    target.restore();
}

QPainterPath roundedOutline(double left, double top, double right, double bottom,
                            double arcWidth, double arcHeight)
{
    QPainterPath path;
    // Starts at the left end of the top-left arc; each -90 degree sweep turns one corner clockwise
    // on screen, and arcTo adds the straight edge leading to each next arc.
    path.arcMoveTo(QRectF(left, top, arcWidth, arcHeight), 180);
    path.arcTo(QRectF(left, top, arcWidth, arcHeight), 180, -90);
    path.arcTo(QRectF(right - arcWidth, top, arcWidth, arcHeight), 90, -90);
    path.arcTo(QRectF(right - arcWidth, bottom - arcHeight, arcWidth, arcHeight), 0, -90);
    path.arcTo(QRectF(left, bottom - arcHeight, arcWidth, arcHeight), 270, -90);
    path.closeSubpath();
    return path;
}

void FillRoundGradientRect(QPainter& target, double gradientX, double gradientStartY,
                           double gradientEndY, double x, double y, double width,
                           double height, double arcWidth, double arcHeight,
                           Argb startColor, Argb endColor, bool swap, double penWidth,
                           Argb penColor)
{
    if (swap)
        std::swap(startColor, endColor);
    if (penColor == 0)
        penColor = argbFromBytes(200, 255, 255, 255);
    QLinearGradient gradient(QPointF(gradientX + kHalf, gradientStartY + kHalf),
                             QPointF(gradientX + kHalf, gradientEndY + kHalf));
    gradient.setColorAt(0, toQColor(startColor));
    gradient.setColorAt(1, toQColor(endColor));
    // Mirrors the ramp past its end: for a ramp over y 0 to 10, y 10 to 20 fades back from
    // endColor to startColor.
    gradient.setSpread(QGradient::ReflectSpread);

    // The arcs widen the box: x = 0, width = 50 and arcWidth = 5 put the right edge at 60.
    QPainterPath path = roundedOutline(x, y, x + width + 2 * arcWidth, y + height + arcHeight,
                                       arcWidth, arcHeight);
    path.translate(kHalf, kHalf);
    target.save();
    target.setRenderHint(QPainter::Antialiasing, true);
    target.setBrush(gradient);
    target.setPen(QPen(toQColor(penColor), penWidth));
    target.drawPath(path);
    target.restore();
}

void drawSeparator(QPainter& target, double x, double top, double bottom)
{
    // Whole pixel columns: a separator between captioned buttons lands on a
    // fractional x, and a blurred pair of lines no longer reads as a groove.
    const int column = int(std::lround(x));
    // Each line is a 1 px fill rather than a stroke, so it needs no half-pixel shift: x = 12.6
    // fills columns 13 and 14.
    const QRectF rows(0, top, 1, bottom - top);
    target.fillRect(rows.translated(column, 0), toQColor(argbFromBytes(50, 0, 0, 0)));
    target.fillRect(rows.translated(column + 1, 0), Qt::white);
}
