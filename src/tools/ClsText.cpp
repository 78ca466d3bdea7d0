/*
 * Builds the font from the stored family, pixel size and style number, and places the text by the
 * header's layout rule. layoutLines splits and measures the lines with that font's metrics,
 * buildOutline turns the placed lines into glyph outlines, and layoutBox measures the same block
 * without placing it.
 */
#include "tools/ClsText.h"

#include <QFontMetricsF>
#include <QRegularExpression>

#include <algorithm>

QFont ClsText::font() const
{
    QFont f(m_fontName);
    f.setPixelSize(std::max(1, m_fontSize));
    // Style 3 turns on both bold and italic; any number outside 0..3 gives a regular font.
    f.setBold(m_fontStyle == 1 || m_fontStyle == 3);
    f.setItalic(m_fontStyle == 2 || m_fontStyle == 3);
    return f;
}

std::vector<ClsText::Line> ClsText::layoutLines(QPointF origin) const
{
    std::vector<Line> lines;
    // An empty text gives no lines at all, unlike layoutBox.
    if (m_text.isEmpty() || m_fontSize < 1 || m_fontSize > kMaxFontSize)
        return lines;
    // "\r\n" is tried first, so a CRLF pair breaks once instead of leaving an empty line between.
    static const QRegularExpression breaks(QStringLiteral("\r\n|\n|\r"));
    const QFont f = font();
    const QFontMetricsF metrics(f);
    const QStringList texts = m_text.split(breaks);
    std::vector<qreal> widths;
    qreal widest = 0;
    for (const QString& t : texts) {
        widths.push_back(metrics.horizontalAdvance(t));
        widest = std::max(widest, widths.back());
    }
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const qreal slack = widest - widths[size_t(i)];
        const qreal dx = m_fontAlign == 1 ? slack / 2 : m_fontAlign == 2 ? slack : 0;
        lines.push_back({texts[i], QPointF(origin.x() + dx,
                                           origin.y() + metrics.ascent() + qreal(i) * metrics.lineSpacing())});
    }
    return lines;
}

QPainterPath ClsText::buildOutline(QPointF origin) const
{
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    const QFont f = font();
    for (const Line& line : layoutLines(origin))
        path.addText(line.baseline, f, line.text);
    path.setFillRule(Qt::OddEvenFill);
    return path;
}

QRectF ClsText::layoutBox(QPointF origin) const
{
    if (m_fontSize < 1 || m_fontSize > kMaxFontSize)
        return QRectF();
    static const QRegularExpression breaks(QStringLiteral("\r\n|\n|\r"));
    const QFontMetricsF metrics(font());
    const QStringList texts = m_text.split(breaks);
    qreal widest = 0;
    for (const QString& t : texts)
        widest = std::max(widest, metrics.horizontalAdvance(t));
    return QRectF(origin, QSizeF(widest, qreal(texts.size()) * metrics.lineSpacing()));
}
