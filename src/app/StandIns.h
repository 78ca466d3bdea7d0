#pragma once
// Small stand-ins for the panels the document model reads before those panels
// exist. Each offers, under the same names, exactly the members the model
// asks of the panel that will replace it; none has a window, so nothing of
// them reaches the user. The workspace hands them out as it will hand out the
// panels.

#include <QtGlobal>

// Replaced by the tool-options bar (UserToolbar): the line width slider
// (pixels; it starts at 1), the pressed line style button, the corner
// rounding size slider, and the fill and zoom style strips as tool codes
// (10 solid / 16 gradient; 12 in / 18 out).
class OptionsBarStandIn {
public:
    float LineWidthValue() const { return m_lineWidth; }
    void setLineWidthValue(float w) { m_lineWidth = w; }
    qint32 LineStyle() const { return m_lineStyle; }
    void setLineStyle(qint32 s) { m_lineStyle = s; }
    // The corner rounding size slider (pixels).
    qint32 RoundSizeValue() const { return m_roundSize; }
    void setRoundSizeValue(qint32 r) { m_roundSize = r; }
    qint32 FloodFillStyle() const { return m_floodFillStyle; }
    void setFloodFillStyle(qint32 code) { m_floodFillStyle = code; }
    qint32 ZoomStyle() const { return m_zoomStyle; }
    void setZoomStyle(qint32 code) { m_zoomStyle = code; }

private:
    float m_lineWidth = 1.0f;
    qint32 m_lineStyle = 0;
    qint32 m_roundSize = 0;
    qint32 m_floodFillStyle = 10;
    qint32 m_zoomStyle = 12;
};
