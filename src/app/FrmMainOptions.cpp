// The tool-options bar's events: each becomes a call on the active document
// window; with no document open there is no target and nothing happens.
#include "app/FrmMain.h"

#include "app/Workspace.h"
#include "controls/UserToolbar.h"
#include "document/frmDocument.h"
#include "tools/FrmTextType.h"

#include <QPlainTextEdit>
#include <QTextEdit>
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

// The text settings go to the active document's text tool, and the text to
// the input window while it is open: the bar and the window show one text.
void FrmMain::textSettingsChanged()
{
    UserToolbar& bar = m_ws.toolbar();
    if (m_textType)
        m_textType->setTexts(bar.TextString());
    frmDocument* doc = ActiveDocFrm();
    if (!doc)
        return;
    doc->Set_ImportText(bar.TextString(), bar.FontNameString(), m_ws.tool().ColorFront(), bar.FontSizeValue(),
                        bar.FontToolID(), 2, bar.TextAlignStyle());
}

// A key released in the input window: its text becomes the bar's, which
// passes it on as a typed change.
void FrmMain::textTyped(const QString& text)
{
    m_ws.toolbar().setTextString(text);
}

// A press on the bar's text box opens the input window just below it, or
// closes it, taking its text into the bar.
void FrmMain::TextControlMouseDown()
{
    UserToolbar& bar = m_ws.toolbar();
    if (m_textType) {
        bar.setTextString(m_textType->Texts());
        closeTextType();
        return;
    }
    m_textType = new FrmTextType(m_ws.settings(), this);
    connect(m_textType, &FrmTextType::TextTyped, this, &FrmMain::textTyped);
    const QWidget* box = bar.TextControl();
    m_textType->move(box->mapToGlobal(QPoint(0, box->height())));
    m_textType->setTexts(bar.TextString());
    m_textType->show();
    m_textType->textBox()->setFocus(Qt::OtherFocusReason);
}

void FrmMain::closeTextType()
{
    if (m_textType)
        m_textType->close();   // deletes itself
    m_textType = nullptr;
}
