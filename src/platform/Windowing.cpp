/*
 * Keeps top-level windows on a screen and starts system resize drags. FitOnScreen clamps a stored
 * place to the free area of one screen, less the window frame; WindowFrame supplies that frame
 * from the native handle, and KeepOnScreen feeds a widget's own position, size, minimum and frame
 * through FitOnScreen, then applies the result.
 */
#include "platform/Windowing.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

void StartWindowResize(QWidget* window)
{
    if (!window)
        return;
    QWidget* top = window->window();
    // A widget not yet shown has no window handle, so the call does nothing then.
    if (QWindow* handle = top->windowHandle())
        handle->startSystemResize(Qt::BottomEdge | Qt::RightEdge);
}

namespace {

// The free area of the screen holding `point`; a plain 1024 x 768 when the
// program runs without any screen.
QRect freeArea(const QPoint& point)
{
    const QScreen* screen = QGuiApplication::screenAt(point);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    // With no screen at all, a fixed 1024 x 768 area at the origin stands in so the clamps below
    // still have bounds.
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

// `value` within [low, high]; `high` wins when the range is empty.
int within(int value, int low, int high)
{
    // Clamps low first, then high, so an empty range gives high: within(5, 10, 8) is 8.
    return std::min(std::max(value, low), high);
}

} // namespace

QRect FitOnScreen(const QRect& stored, const QSize& minimum, const QMargins& frame)
{
    const QRect area = freeArea(stored.topLeft());
    const int frameWidth = frame.left() + frame.right();
    const int frameHeight = frame.top() + frame.bottom();
    // At least 1, so a frame wider than the screen still leaves a positive size.
    const int maxWidth = std::max(1, area.width() - frameWidth);
    const int maxHeight = std::max(1, area.height() - frameHeight);
    // The minimum is capped at maxWidth. With a 1920-wide area and a frame of 8 + 8, maxWidth is
    // 1904, so a stored width of 3000 or a minimum of 2500 both give 1904.
    const int width = within(stored.width(), std::min(std::max(1, minimum.width()), maxWidth), maxWidth);
    const int height = within(stored.height(), std::min(std::max(1, minimum.height()), maxHeight), maxHeight);
    // The right bound leaves room for the width and the frame; in that example it is area.left() +
    // 1920 - 1904 - 16, that is area.left() itself.
    const int left = within(stored.left(), area.left(), area.left() + area.width() - width - frameWidth);
    const int top = within(stored.top(), area.top(), area.top() + area.height() - height - frameHeight);
    return {left, top, width, height};
}

QMargins WindowFrame(const QWidget* window)
{
    const QWindow* handle = window ? window->windowHandle() : nullptr;
    return handle ? handle->frameMargins() : QMargins();
}

void KeepOnScreen(QWidget* window)
{
    const QRect place = FitOnScreen(QRect(window->pos(), window->size()), window->minimumSize(),
                                    WindowFrame(window));
    // Only what differs is applied, so an unchanged window is neither moved nor resized.
    if (place.topLeft() != window->pos())
        window->move(place.topLeft());
    if (place.size() != window->size())
        window->resize(place.size());
}
