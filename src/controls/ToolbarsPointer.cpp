// Pointer handling of the command toolbar: hover tracking, the hover label
// that takes the presses, button menus and the events they raise.

#include "controls/Toolbars.h"

#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>

// The transparent label laid over the hovered button. It draws nothing; it
// carries the button's tip and hands its mouse events to the toolbar.
class ToolbarHoverLabel : public QWidget {
public:
    explicit ToolbarHoverLabel(Toolbars* owner) : QWidget(owner), m_owner(owner)
    {
        setMouseTracking(true);
        setAttribute(Qt::WA_NoSystemBackground);
    }

protected:
    void mousePressEvent(QMouseEvent* e) override { m_owner->labelPressed(e); }
    void mouseReleaseEvent(QMouseEvent* e) override { m_owner->labelReleased(e); }
    void mouseMoveEvent(QMouseEvent* e) override { m_owner->labelMoved(e); }

private:
    Toolbars* m_owner;
};

namespace {

int mouseButtonCode(Qt::MouseButtons b)
{
    int v = 0;
    if (b & Qt::LeftButton) v |= 1;
    if (b & Qt::RightButton) v |= 2;
    if (b & Qt::MiddleButton) v |= 4;
    return v;
}

int shiftCode(Qt::KeyboardModifiers m)
{
    int v = 0;
    if (m & Qt::ShiftModifier) v |= 1;
    if (m & Qt::ControlModifier) v |= 2;
    if (m & Qt::AltModifier) v |= 4;
    return v;
}

// Whether the pointer is over `widget` or one of its children, asked of the
// window system. The under-mouse marks follow enter and leave events, and
// moving to another top-level window does not take them off a child widget.
bool pointerOver(const QWidget* widget)
{
    const QWidget* at = QApplication::widgetAt(QCursor::pos());
    return at && (at == widget || widget->isAncestorOf(at));
}

} // namespace

QWidget* Toolbars::makeHoverLabel()
{
    return new ToolbarHoverLabel(this);
}

void Toolbars::popMenu(int index)
{
    const Button& b = m_buttons[index];
    if (m_menu)
        m_menu->deleteLater();
    m_menu = new QMenu(this);
    for (const MenuItem& item : b.menus) {
        if (!item.visible)
            continue;
        QAction* a = m_menu->addAction(item.caption);
        a->setEnabled(item.enabled);
        const QString caption = item.caption;
        connect(a, &QAction::triggered, this, [this, caption] { m_menuClick = caption; });
    }
    if (m_menu->isEmpty())
        return;
    m_menuButton = index;
    m_menuJustUsed = true;
    // The menu hides before its chosen action fires; report once both are done.
    connect(m_menu, &QMenu::aboutToHide, this, [this] {
        QMetaObject::invokeMethod(this, &Toolbars::menuClosed, Qt::QueuedConnection);
    });
    m_menu->popup(mapToGlobal(b.rect.bottomLeft() + QPoint(0, 1)));
}

void Toolbars::menuClosed()
{
    if (m_menuButton >= 0 && m_menuButton < int(m_buttons.size()))
        m_buttons[m_menuButton].mouseDown = false;
    m_menuButton = -1;
    update();
    if (m_menuJustUsed) {
        m_menuJustUsed = false;
        emit Release(-1, 1, 0, m_lastPos.x(), m_lastPos.y());
    }
}

// ---- pointer

void Toolbars::mouseMoveEvent(QMouseEvent* event)
{
    pointerMovedTo(event->position().toPoint(), event->buttons(), event->modifiers());
}

void Toolbars::labelMoved(QMouseEvent* event)
{
    pointerMovedTo(m_label->mapToParent(event->position().toPoint()), event->buttons(), event->modifiers());
}

void Toolbars::pointerMovedTo(const QPoint& pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers mods)
{
    m_lastPos = pos;
    // While a button is held the label keeps the press; the hover follows the
    // pointer so that a release off the button raises nothing.
    updateHover(pos);
    m_leaveTimer->start();
    update();
    emit Move(mouseButtonCode(buttons), shiftCode(mods), pos.x(), pos.y());
}

void Toolbars::updateHover(const QPoint& pos)
{
    int found = -1;
    for (int i = 0; i < int(m_buttons.size()); ++i) {
        const Button& b = m_buttons[i];
        if (!b.separator && b.enabled && b.rect.contains(pos)) {
            found = i;
            break;
        }
    }
    if (found < 0) {
        if (m_hover >= 0)
            m_buttons[m_hover].mouseDown = false;
        m_hover = -1;
        m_label->setGeometry(0, 0, 1, 1);
        m_label->setToolTip(QString());
        return;
    }
    if (found != m_hover && m_hover >= 0)
        m_buttons[m_hover].mouseDown = false;
    m_hover = found;
    m_label->setGeometry(m_buttons[found].rect);
    m_label->setToolTip(m_buttons[found].tip);
    m_label->show();
    m_label->raise();
}

void Toolbars::leaveTick()
{
    if (pointerOver(this) || QApplication::mouseButtons() != Qt::NoButton)
        return;
    clearHover();
    m_leaveTimer->stop();
    update();
}

void Toolbars::clearHover()
{
    if (m_hover >= 0 && m_hover < int(m_buttons.size()))
        m_buttons[m_hover].mouseDown = false;
    m_hover = -1;
    if (m_label) {
        m_label->hide();
        m_label->setGeometry(0, 0, 1, 1);
        m_label->setToolTip(QString());
    }
}

void Toolbars::labelPressed(QMouseEvent* event)
{
    if (m_hover < 0 || m_hover >= int(m_buttons.size()))
        return;
    m_menuClick.clear();
    Button& b = m_buttons[m_hover];
    b.mouseDown = true;
    if (b.type == 1)
        b.pressed = !b.pressed;
    const int index = m_hover;
    repaint();
    emit Press(index + 1);
    // The handler may have rebuilt the buttons; look the button up again.
    if (event->button() != Qt::RightButton && index < int(m_buttons.size()) && !m_buttons[index].menus.empty())
        popMenu(index);
}

void Toolbars::labelReleased(QMouseEvent* event)
{
    const QPoint pos = m_label->mapToParent(event->position().toPoint());
    const bool wasDown = m_hover >= 0 && m_buttons[m_hover].mouseDown;
    if (m_hover >= 0)
        m_buttons[m_hover].mouseDown = false;
    repaint();
    if (event->button() == Qt::RightButton)
        return;
    const int number = m_menuJustUsed ? -1 : (m_hover >= 0 ? m_hover + 1 : 0);
    if (number == 0)
        return;   // released off every button
    m_menuJustUsed = false;
    emit Release(number, mouseButtonCode(event->button()), shiftCode(event->modifiers()), pos.x(), pos.y());
    if (wasDown && number > 0)
        emit Click(number);
}

void Toolbars::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutButtons();
    update();
}

void Toolbars::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        rebuildAfterChange();
    else if (event->type() == QEvent::EnabledChange) {
        clearHover();
        update();
    }
}
