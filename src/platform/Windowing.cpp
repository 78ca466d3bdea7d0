#include "platform/Windowing.h"

#include <QWidget>
#include <QWindow>

void StartWindowResize(QWidget* window)
{
    if (!window)
        return;
    QWidget* top = window->window();
    if (QWindow* handle = top->windowHandle())
        handle->startSystemResize(Qt::BottomEdge | Qt::RightEdge);
}
