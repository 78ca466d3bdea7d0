#pragma once
// A text item's properties (one object per text region, plus the editing
// object of each document) and the one layout rule both the preview and the
// region outline follow:
//
//   the block's left edge is at the layout origin; the first line's baseline
//   lies the font's ascent below the origin and each further line one line
//   spacing lower; each line is aligned near (left), centre or far (right)
//   within the width of the widest line.
//
// Lines are separated by "\r\n", "\n" or "\r". Sizes are in document pixels.

#include "platform/Colors.h"

#include <QFont>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <array>
#include <vector>

class ClsText {
public:
    // Em sizes above this many pixels are not laid out (no page comes near it).
    static constexpr qint32 kMaxFontSize = 10000;

    // One laid-out line: its text and the start of its baseline.
    struct Line {
        QString text;
        QPointF baseline;
    };

    QString TextString() const { return m_text; }
    void setTextString(const QString& s) { m_text = s; }
    QString fontname() const { return m_fontName; }
    void setfontname(const QString& s) { m_fontName = s; }
    qint32 FontSize() const { return m_fontSize; }
    void setFontSize(qint32 pixels) { m_fontSize = pixels; }
    Argb FontColor() const { return m_fontColor; }
    void setFontColor(Argb c) { m_fontColor = c; }
    qint32 FontStyle() const { return m_fontStyle; }   // 0 regular, 1 bold, 2 italic, 3 both
    void setFontStyle(qint32 s) { m_fontStyle = s; }
    qint32 FontRender() const { return m_fontRender; }
    void setFontRender(qint32 r) { m_fontRender = r; }
    qint32 FontAlign() const { return m_fontAlign; }   // 0 near, 1 centre, 2 far
    void setFontAlign(qint32 a) { m_fontAlign = a; }
    float DemoLeft() const { return m_demoLeft; }
    void setDemoLeft(float x) { m_demoLeft = x; }
    float DemoTop() const { return m_demoTop; }
    void setDemoTop(float y) { m_demoTop = y; }
    const QPainterPath& TextRegion() const { return m_outline; }
    void setTextRegion(const QPainterPath& p) { m_outline = p; }

    // The colour as the file keeps it: blue, green, red, alpha.
    std::array<quint8, 4> FontColorBytes() const { return fileBytesFromArgb(m_fontColor); }
    void setFontColorBytes(const std::array<quint8, 4>& b) { m_fontColor = argbFromFileBytes(b); }

    // The font of the text: family, pixel size and style.
    QFont font() const;
    // The lines placed by the layout rule above, with the origin at `origin`.
    std::vector<Line> layoutLines(QPointF origin = QPointF()) const;
    // The glyph outline of the whole text laid out at `origin` (odd-even
    // fill). Empty for an empty text or a size outside 1..kMaxFontSize.
    QPainterPath buildOutline(QPointF origin = QPointF()) const;
    // The measured box of the layout at `origin`: the widest line's advance
    // by the lines' spacing (an empty text is one empty line, so a new text
    // shows where it will go). Empty for a size outside 1..kMaxFontSize.
    QRectF layoutBox(QPointF origin = QPointF()) const;

private:
    QString m_text;
    QString m_fontName;
    qint32 m_fontSize = 0;
    Argb m_fontColor = 0;
    qint32 m_fontStyle = 0;
    qint32 m_fontRender = 0;
    qint32 m_fontAlign = 0;
    float m_demoLeft = 0.0f;
    float m_demoTop = 0.0f;
    QPainterPath m_outline;
};
