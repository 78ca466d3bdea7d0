#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

// Starts a bottom-right resize drag of the window, as the small grip pictures
// of the document window and the panels do. Where the window system cannot
// start a system resize (offscreen), nothing happens.
void StartWindowResize(QWidget* window);

// Where a window goes whose stored place is `stored` (pixels: top-left of the
// frame and size of the inside, as QWidget::move and resize take them).
// Stored places come from a settings file anyone can edit, and a screen may
// have become smaller since: the size is kept between `minimum` and the free
// area of the screen less the frame, and the window is moved until all of it,
// frame included, lies on that screen. The screen is the one holding the
// stored top-left, else the primary one.
QRect FitOnScreen(const QRect& stored, const QSize& minimum, const QMargins& frame = {});

// The frame the window system draws round a top-level window, as far as it is
// known (nothing before the window has a native handle).
QMargins WindowFrame(const QWidget* window);

// Moves and resizes a top-level window by FitOnScreen, with its own frame and
// minimum size.
void KeepOnScreen(QWidget* window);
