#pragma once
// What a floating panel does with a key pressed while it has the keyboard:
// Ctrl alone gives the main window the keyboard; Shift alone and the
// modifier keys themselves are not the panel's to use; every other key is a
// tool hot key.

#include <QKeyEvent>

enum class PanelKey { ToMainWindow, NotOurs, ToolHotKey };

inline PanelKey panelKeyAction(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers mods = event.modifiers() & ~Qt::KeypadModifier;
    if (mods == Qt::ControlModifier)
        return PanelKey::ToMainWindow;
    const int key = event.key();
    if (mods == Qt::ShiftModifier || key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt
        || key == Qt::Key_Meta)
        return PanelKey::NotOurs;
    return PanelKey::ToolHotKey;
}
