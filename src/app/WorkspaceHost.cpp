// The workspace as the host of the document windows and of the layers
// panel: each request goes to the panel or the main window that answers it.
#include "app/Workspace.h"

#include "app/FrmMain.h"
#include "controls/UserInfoTool.h"
#include "controls/UserToolbar.h"
#include "document/frmDocument.h"
#include "layers/UserShape.h"

#include <QMenu>

FrmMain* Workspace::mainWindowOf(const frmDocument& doc) const
{
    if (auto* main = qobject_cast<FrmMain*>(doc.window()))
        return main;
    return m_main.get();
}

FrmTool& Workspace::palette() const
{
    // A reading makes the palette as any use of it does.
    return const_cast<Workspace*>(this)->tool();
}

LayerTable& Workspace::layerList()
{
    return layers();
}

void Workspace::prepareRightMenu(const frmDocument& doc, QPointF point)
{
    layers().prepareRightMenu(doc, point);
}

void Workspace::popUpRightMenu(QPoint globalPos)
{
    layers().rightMenu()->popup(globalPos);
}

Argb Workspace::ColorFront() const
{
    return palette().ColorFront();
}

Argb Workspace::ColorBack() const
{
    return palette().ColorBack();
}

Argb Workspace::ColorBorder() const
{
    return palette().ColorBorder();
}

int Workspace::activeColorSlot() const
{
    return const_cast<Workspace*>(this)->colors().colorType();
}

// Shown in the colours panel, which passes them on to the palette as a
// reload: a pick never restyles the selection.
void Workspace::pickColors(Argb front, Argb back, Argb border)
{
    FrmColor& panel = colors();
    panel.setIsColorPick(true);
    panel.showColors(front, back, border);
    panel.setIsColorPick(false);
}

void Workspace::setColorLine(Argb color)
{
    colors().setColorLine(color);
}

void Workspace::GetColor(Argb front, Argb back, Argb border, int slot, bool dontRefresh)
{
    palette().GetColor(front, back, border, slot, dontRefresh);
}

void Workspace::HotKey(int toolCode)
{
    tool().HotKey(toolCode);
}

void Workspace::ToolForKey(int key)
{
    tool().ToolForKey(key);
}

ToolOptions Workspace::toolOptions() const
{
    const UserToolbar& bar = const_cast<Workspace*>(this)->toolbar();
    ToolOptions o;
    o.lineWidth = bar.LineWidthValue();
    o.lineStyle = bar.LineStyle();
    o.roundSize = bar.RoundSizeValue();
    o.floodFillStyle = bar.FloodFillStyle();
    o.zoomStyle = bar.ZoomStyle();
    o.text = bar.TextString();
    o.fontName = bar.FontNameString();
    o.fontSize = bar.FontSizeValue();
    o.fontStyle = bar.FontToolID();
    o.textAlign = bar.TextAlignStyle();
    return o;
}

void Workspace::setLineWidthValue(float width)
{
    toolbar().setLineWidthValue(width);
}

// Alpha 255 goes to the front colour, not to whichever slot is active: a
// text drawn in a transparent front colour could not be seen.
void Workspace::beginNewText()
{
    colors().setColorFront(ColorFront() | 0xFF000000u);
    toolbar().setTextString(QString());
}

void Workspace::loadTextEdit(Argb front, std::optional<Argb> back, const ToolOptions& settings)
{
    FrmColor& panel = colors();
    if (back)
        panel.setColorBottom(*back);
    panel.setColorFront(front);   // last: the front colour is the active one
    UserToolbar& bar = toolbar();
    bar.PressDownFontTool(0, settings.fontStyle == 1 || settings.fontStyle == 3);
    bar.PressDownFontTool(1, settings.fontStyle == 2 || settings.fontStyle == 3);
    bar.PressDownFontTool(2 + std::clamp(settings.textAlign, 0, 2), true);
    bar.setFontChangeNoRefresh(true);
    bar.setFontNameString(settings.fontName);
    bar.setFontChangeNoRefresh(false);
    bar.setFontSizeValue(settings.fontSize);
    bar.setTextString(settings.text);
}

void Workspace::activateTextInput()
{
    toolbar().TextControlActive();
}

void Workspace::closeTextInput(const frmDocument& doc)
{
    if (FrmMain* main = mainWindowOf(doc))
        main->closeTextType();
}

void Workspace::showPosition(const frmDocument& doc, const QString& text)
{
    if (FrmMain* main = mainWindowOf(doc))
        main->InfoTool()->setInfoPostion(text);
}

void Workspace::setHideBorderTick(const frmDocument& doc, bool hidden)
{
    if (FrmMain* main = mainWindowOf(doc))
        main->setHideBorderTick(hidden);
}

bool Workspace::isActiveDocument(const frmDocument& doc) const
{
    return m_activeDocument.data() == &doc;
}

void Workspace::symbolLibraryChanged()
{
    if (m_layers)
        m_layers->symbolBrowser()->yzRefresh();
}

void Workspace::activateMainWindow()
{
    if (m_main)
        m_main->activateWindow();
}

std::optional<QRect> Workspace::colorsPanelFrame() const
{
    if (!m_colors)
        return std::nullopt;
    return m_colors->frameGeometry();
}
