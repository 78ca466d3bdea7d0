// The image brushes: the brush type strip, the size and exposure sliders and
// the size and exposure each image tool keeps.
#include "controls/UserToolbar.h"

#include "controls/CtlScroll.h"
#include "controls/ToolbarImg.h"

#include <algorithm>

bool UserToolbar::brushToolOf(int tool, ImageTool& out)
{
    switch (tool) {
    case 40: out = kLight; return true;
    case 41: out = kBurn; return true;
    case 42: out = kSharp; return true;
    case 43: out = kSoft; return true;
    case 13: case 44: out = kEraser; return true;
    default: return false;
    }
}

int UserToolbar::brushSizeValue(ImageTool) const { return std::clamp(m_brushSize_->ColorValue(), 0, 255); }

void UserToolbar::setBrushSizeValue(ImageTool t, int v)
{
    v = std::clamp(v, 1, 255);
    m_brushSize_->setColorValue(v);
    m_brushSize[size_t(t)] = v;
}

int UserToolbar::exposureValue(ImageTool) const { return std::clamp(m_exposure_->ColorValue(), 0, 255); }

void UserToolbar::setExposureValue(ImageTool t, int v)
{
    v = std::clamp(v, 1, 255);
    m_exposure_->setColorValue(v);
    m_exposure[size_t(t)] = v;
}

// The brush group of an image tool: the type strip for the eraser (13, 44)
// and for Light and Burn (40, 41) with the sliders right of it, the sliders
// alone at the strips' place for Sharpen and Soft (42, 43). The sliders show
// the tool's own pair; the eraser's only for its second brush type.
void UserToolbar::showBrushGroup(int tool)
{
    const bool eraser = tool == 13 || tool == 44;
    const bool typed = eraser || tool == 40 || tool == 41;
    int sliderLeft = m_zoom->x();
    if (typed) {
        m_brushTool->setImagePath(eraser ? QStringLiteral("T14.png,EraseBrush.png")
                                         : QStringLiteral("T15.png,Burn.png"));
        enableButtons(m_brushTool, 0, 1, true);
        m_brushTool->PressDownID(eraser ? m_eraserBrushType : m_brushType, true);
        m_brushTool->Refreshs();
        m_brushTool->show();
        sliderLeft = m_brushTool->geometry().right() + 1 + 10;
    }
    ImageTool t = kLight;
    brushToolOf(tool, t);
    m_brushSize_->setColorValue(m_brushSize[size_t(t)]);
    m_exposure_->setColorValue(m_exposure[size_t(t)]);
    m_brushSize_->move(sliderLeft, 8);
    m_exposure_->move(m_brushSize_->geometry().right() + 1 + 30, 8);
    const bool sliders = !eraser || m_eraserBrushType == 1;
    m_brushSize_->setVisible(sliders);
    m_exposure_->setVisible(sliders);
}

// A brush type button: Light or Burn (the tool becomes 40 or 41), or the
// eraser's plain or soft brush (13 or 44); the sliders follow the new tool.
void UserToolbar::brushTypePressed()
{
    const int id = m_brushTool->PressID();
    if (id < 0 || id > 1)
        return;
    pressOnly(m_brushTool, id);
    const bool eraser = m_tool == 13 || m_tool == 44;
    if (eraser) {
        m_eraserBrushType = id;
        m_tool = id == 0 ? 13 : 44;
    } else {
        m_brushType = id;
        m_tool = id == 0 ? 40 : 41;
    }
    showBrushGroup(m_tool);
    emit BrushMouseDown();
}
