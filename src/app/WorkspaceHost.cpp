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
    return palette().activeSlot();
}

void Workspace::pickColors(Argb front, Argb back, Argb border)
{
    FrmTool& p = palette();
    p.GetColor(front, back, border, p.activeSlot(), true);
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
