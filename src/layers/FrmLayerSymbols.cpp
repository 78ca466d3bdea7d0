// The symbol browser on the panel's second tab: its menu, inserting and
// deleting symbols.
#include "layers/FrmLayer.h"

#include "document/frmDocument.h"
#include "layers/LayersHost.h"
#include "layers/UserShape.h"
#include "platform/Dialogs.h"
#include "platform/Folders.h"

#include <QFile>
#include <QMenu>

void FrmLayer::buildSymbolBrowser()
{
    // The browser lists the shapes folder and draws into the second tab's area.
    m_shapes = new UserShape(m_host.folders().shapes(), m_symbolArea);
    m_symbolMenu = new QMenu(this);
    m_useShape = m_symbolMenu->addAction(QStringLiteral("Use shape"));
    m_deleteShape = m_symbolMenu->addAction(QStringLiteral("Delete shape"));
    connect(m_useShape, &QAction::triggered, this, [this] { useShape(); });
    connect(m_deleteShape, &QAction::triggered, this, [this] { deleteShape(); });
    connect(m_shapes, &UserShape::released, this,
            [this](Qt::MouseButton button, Qt::KeyboardModifiers, QPoint pos) { symbolReleased(button, pos); });
    // A double-click on a cell does the same as "Use shape".
    connect(m_shapes, &UserShape::activated, this, [this] { useShape(); });
}

// Only a release over a symbol has a symbol to act on.
void FrmLayer::symbolReleased(Qt::MouseButton button, QPoint pos)
{
    if (button != Qt::RightButton || !m_shapes->cellAt(pos))
        return;
    // The position is in the drawing area's coordinates, so it is mapped from there to the screen.
    m_symbolMenu->popup(m_shapes->drawingArea()->mapToGlobal(pos));
}

void FrmLayer::useShape()
{
    frmDocument* doc = document();
    const QString file = m_shapes->ShapeValue();
    // An empty value means no cell is current, and nothing is read.
    if (doc && !file.isEmpty())
        doc->ReadFigure(file);
}

void FrmLayer::deleteShape()
{
    QFile file(m_shapes->ShapeValue());
    // Short-circuit order: an empty name asks nothing, only Yes tries the removal, and the warning
    // follows only a failed removal.
    if (!file.fileName().isEmpty()
        && m_host.dialogs().say(QStringLiteral("Do you delete this symbol?"), MsgIcon::Question,
                                MsgButtons::YesNoCancel, this) == MsgAnswer::Yes
        && !file.remove())
        m_host.dialogs().say(QStringLiteral("Cannot delete symbol %1: %2").arg(file.fileName(), file.errorString()),
                             MsgIcon::Warning, MsgButtons::Ok, this);
    // Re-listed whatever the answer, so the grid matches the folder.
    m_shapes->yzRefresh();
}
