#pragma once
// Small stand-ins for the panels the document model reads before those panels
// exist. Each offers, under the same names, exactly the members the model
// asks of the panel that will replace it; none has a window, so nothing of
// them reaches the user. The workspace hands them out as it will hand out the
// panels.

#include "platform/Colors.h"

#include <QtGlobal>

// Replaced by the tool palette (FrmTool): its copies of the three current
// colours. The first-run colours are opaque black.
class ToolPaletteStandIn {
public:
    Argb ColorFront() const { return m_front; }
    Argb ColorBack() const { return m_back; }
    Argb ColorBorder() const { return m_border; }
    void setColors(Argb front, Argb back, Argb border)
    {
        m_front = front;
        m_back = back;
        m_border = border;
    }

private:
    Argb m_front = 0xFF000000u;
    Argb m_back = 0xFF000000u;
    Argb m_border = 0xFF000000u;
};

// Replaced by the tool-options bar (UserToolbar): the line width slider
// (pixels; it starts at 1), the pressed line style button and the corner
// rounding size slider.
class OptionsBarStandIn {
public:
    float LineWidthValue() const { return m_lineWidth; }
    void setLineWidthValue(float w) { m_lineWidth = w; }
    qint32 LineStyle() const { return m_lineStyle; }
    void setLineStyle(qint32 s) { m_lineStyle = s; }
    // The corner rounding size slider (pixels).
    qint32 RoundSizeValue() const { return m_roundSize; }
    void setRoundSizeValue(qint32 r) { m_roundSize = r; }

private:
    float m_lineWidth = 1.0f;
    qint32 m_lineStyle = 0;
    qint32 m_roundSize = 0;
};
