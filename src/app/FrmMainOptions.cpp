// The tool-options bar's events: each becomes a call on the active document
// window; with no document open there is no target and nothing happens.
#include "app/FrmMain.h"

#include "app/Workspace.h"
#include "controls/UserToolbar.h"
#include "document/frmDocument.h"

#include <QVBoxLayout>

void FrmMain::attachOptionsBar(UserToolbar& bar)
{
    m_optionsBar = &bar;
    auto* layout = new QVBoxLayout(m_optionsPlace);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    bar.setParent(m_optionsPlace);
    layout->addWidget(&bar);
    bar.show();

    connect(&bar, &UserToolbar::PathWidthChange, this, [this] {
        if (frmDocument* doc = ActiveDocFrm())
            doc->SetPathWidth(m_ws.toolbar().LineWidthValue());
    });
    // The buttons are ordered solid, dash, dash-dot, dot; the segments keep
    // their own dash codes.
    connect(&bar, &UserToolbar::StyleMouseUP, this, [this] {
        if (frmDocument* doc = ActiveDocFrm())
            doc->SetPathStyle(dashStyleOfLineStyle(m_ws.toolbar().LineStyle()));
    });
    connect(&bar, &UserToolbar::RoundSizeChange, this, [this] {
        if (frmDocument* doc = ActiveDocFrm())
            doc->SetRoundValue(m_ws.toolbar().RoundSizeValue());
    });
    connect(&bar, &UserToolbar::FillMouseUP, this, &FrmMain::FillMouseUP);
    connect(&bar, &UserToolbar::ZoomMouseDown, this, &FrmMain::ZoomMouseDown);
    connect(&bar, &UserToolbar::BrushMouseDown, this, &FrmMain::BrushMouseDown);
    connect(&bar, &UserToolbar::BrushSizeChange, this, &FrmMain::brushValuesChanged);
    connect(&bar, &UserToolbar::ExposureValueChange, this, &FrmMain::brushValuesChanged);
    for (auto signal : {&UserToolbar::TextControlChange, &UserToolbar::FontCollChange,
                        &UserToolbar::FontSizeChange, &UserToolbar::FontStyleUp})
        connect(&bar, signal, this, &FrmMain::textSettingsChanged);
    connect(&bar, &UserToolbar::TextControlMouseDown, this, &FrmMain::TextControlMouseDown);
    // The zoom list and the sort and alignment strips are never shown; their
    // events stay unconnected.
}

// The palette takes the style's code as well: every activation of a
// document window hands the palette's tool to it again, which would
// otherwise undo the choice made here.
void FrmMain::FillMouseUP()
{
    frmDocument* doc = ActiveDocFrm();
    if (!doc)
        return;
    const qint32 code = m_ws.toolbar().FloodFillStyle();
    m_ws.tool().setToolCode(code);
    doc->setTool(code);
}

// Pressing the button of the zoom style already in force changes nothing.
void FrmMain::ZoomMouseDown()
{
    frmDocument* doc = ActiveDocFrm();
    if (!doc)
        return;
    const qint32 mode = m_ws.toolbar().ZoomStyle();
    m_ws.tool().setToolCode(mode);
    if (mode != m_lastZoomMode)
        doc->setTool(mode);
    m_lastZoomMode = mode;
}

// Light or Burn (40, 41), or the eraser's plain or soft brush (13, 44).
void FrmMain::BrushMouseDown()
{
    frmDocument* doc = ActiveDocFrm();
    if (!doc)
        return;
    const qint32 code = m_ws.toolbar().currentTool();
    m_ws.tool().setToolCode(code);
    doc->setTool(code);
}

// The bar has stored the sliders as the current image tool's pair.
void FrmMain::brushValuesChanged()
{
    frmDocument* doc = ActiveDocFrm();
    if (!doc)
        return;
    UserToolbar& bar = m_ws.toolbar();
    UserToolbar::ImageTool t = UserToolbar::kLight;
    if (!UserToolbar::brushToolOf(bar.currentTool(), t))
        return;
    doc->setBrushSize(qint16(bar.storedBrushSize(t)));
    doc->setBrushExposure(qint16(bar.storedExposure(t)));
}

// The text settings go to the active document's text tool:
// Set_ImportText(TextString, FontNameString, the palette's front colour,
// FontSizeValue, FontToolID, 2, TextAlignStyle), and to the text input
// window while it is open. Filled with the text tool.
void FrmMain::textSettingsChanged()
{
    if (!ActiveDocFrm())
        return;
}

// Opens or closes the text input window under the bar's text box. Filled
// with the text tool.
void FrmMain::TextControlMouseDown()
{
}
