// The tool palette's buttons: hover frame, current button, tip and status
// hint, the press that makes a tool current and hands it to the document,
// and the leave timer.
#include "app/FrmTool.h"

#include "app/FrmMain.h"
#include "app/Workspace.h"
#include "controls/PanelDrawing.h"
#include "controls/UserInfoTool.h"
#include "controls/UserToolbar.h"
#include "document/ToolCodes.h"
#include "document/frmDocument.h"
#include "platform/Look.h"

#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

using namespace tool_code;

namespace {

constexpr Argb kHoverTop = 0x32FFFFFFu;       // white at alpha 50
constexpr Argb kHoverBottom = 0x64FFFFFFu;    // white at alpha 100
constexpr Argb kFramePen = 0x64000000u;       // black at alpha 100
constexpr Argb kWhite = 0xFFFFFFFFu;

} // namespace

void FrmTool::DrawToolButtons(int x, int y)
{
    int hovered = -1;
    for (int j = 0; j < kButtons; ++j) {
        if (!hitRect(j).contains(x, y))
            continue;
        if (m_leftDown)
            m_pressedButton = j;
        const QPoint icon = iconPos(j);
        m_tips->setGeometry(icon.x() - 4, icon.y() - 4, 24, 24);
        hovered = j;
    }
    m_hoveredButton = hovered;
    // No button under the pointer reads as button 0, so the hint names the
    // Selection tool once the pointer has left, whatever tool is current.
    const int shown = hovered >= 0 ? hovered : 0;
    if (m_leftDown)
        m_tool = toolOfButton(shown);
    const QString tip = buttonTip(shown);
    m_tips->setToolTip(tip);
    if (FrmMain* main = m_ws.main())
        main->InfoTool()->setInfoToolCaption(QStringLiteral("Activates the ") + tip + QStringLiteral(" tool."));
    m_buttonArea->update();
}

void FrmTool::paintButtons(QPainter& p)
{
    p.fillRect(m_buttonArea->rect(), kPanelColor);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    for (int j = 0; j < kButtons; ++j) {
        const QPoint icon = iconPos(j);
        if (j == m_hoveredButton)
            FillRoundGradientRect(p, 0, 0, 16, icon.x() - 4, icon.y() - 4, 20, 20, 2, 2, kHoverTop,
                                  kHoverBottom, m_leftDown, 1, kFramePen);
        const QImage& image = m_toolImages[size_t(j)];
        if (j == m_pressedButton) {
            FillRoundGradientRect(p, 0, 0, 16, icon.x() - 4, icon.y() - 4, 20, 20, 2, 2, kWhite, kWhite,
                                  false, 1, kFramePen);
            p.drawImage(QRect(icon.x() + 1, icon.y() + 1, 16, 16), image);
        } else {
            p.drawImage(QRect(icon.x(), icon.y(), 16, 16), image);
        }
    }
}

void FrmTool::pointerOverButtons(QPoint point)
{
    m_hoverPoint = point;
    m_timer->start();
    DrawToolButtons(point.x(), point.y());
}

// A press on a button. With the left button the hovered button becomes
// current; the Floodfill and Zoom buttons then take the style chosen on
// the options bar. The tool goes to the active document last; with none
// open the palette changes alone.
void FrmTool::buttonPressed(Qt::MouseButton button)
{
    m_leftDown = button == Qt::LeftButton;
    m_ws.hideColorDropDown();
    DrawToolButtons(m_hoverPoint.x(), m_hoverPoint.y());
    UserToolbar& bar = m_ws.toolbar();
    bar.ToolVisible(m_tool);
    if (m_pressedButton >= 0 && m_pressedButton < kButtons)
        bar.Painting(m_toolImages[size_t(m_pressedButton)], m_tool);
    else
        bar.Painting(QImage(), m_tool);
    const bool open = m_ws.activeDocument() != nullptr;
    // The tool switch enables the line style strip; the one enabling rule
    // of the workspace decides.
    m_ws.updateLineStyleEnabling();
    switch (m_tool) {
    case kText:
        bar.EnabledFontTool(open);
        break;
    case kFloodSolid:
        m_tool = bar.FloodFillStyle() == 0 ? kFloodSolid : bar.FloodFillStyle();
        bar.EnabledFillTool(open);
        bar.FloodFillPress(m_tool, true);
        break;
    case kZoomIn:
        m_tool = bar.ZoomStyle();
        bar.EnabledZoomTool(open);
        bar.ZoomPress(m_tool, true);
        break;
    default:
        break;
    }
    handToDocument();
}

void FrmTool::handToDocument()
{
    if (frmDocument* doc = m_ws.activeDocument())
        doc->setTool(m_tool);
}

void FrmTool::buttonReleased()
{
    m_leftDown = false;
    m_buttonArea->update();
}

void FrmTool::leaveTick()
{
    const QWidget* under = QApplication::widgetAt(QCursor::pos());
    if (under == m_buttonArea || under == m_tips)
        return;
    m_tips->setGeometry(0, 0, 1, 1);
    m_timer->stop();
    DrawToolButtons(-100, 0);
}

bool FrmTool::eventFilter(QObject* watched, QEvent* event)
{
    const bool buttons = watched == m_buttonArea || watched == m_tips;
    if (!buttons && watched != m_swatchArea)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Paint:
        if (watched == m_tips)
            break;
        {
            QPainter p(static_cast<QWidget*>(watched));
            if (buttons)
                paintButtons(p);
            else
                paintSwatches(p);
        }
        return true;
    case QEvent::MouseMove:
        if (buttons) {
            const auto* e = static_cast<QMouseEvent*>(event);
            const QWidget* w = static_cast<QWidget*>(watched);
            pointerOverButtons(w->mapTo(m_buttonArea, e->position().toPoint()));
            return true;
        }
        break;
    case QEvent::MouseButtonPress: {
        const auto* e = static_cast<QMouseEvent*>(event);
        const QWidget* w = static_cast<QWidget*>(watched);
        if (buttons) {
            // A press without a move first still presses where it is.
            m_hoverPoint = w->mapTo(m_buttonArea, e->position().toPoint());
            buttonPressed(e->button());
        } else {
            swatchPressed(e->position().toPoint(), e->button());
        }
        return true;
    }
    case QEvent::MouseButtonRelease:
        if (buttons)
            buttonReleased();
        else
            swatchReleased();
        return true;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}
