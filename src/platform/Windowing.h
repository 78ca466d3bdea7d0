#pragma once

class QWidget;

// Starts a bottom-right resize drag of the window, as the small grip pictures
// of the document window and the panels do. Where the window system cannot
// start a system resize (offscreen), nothing happens.
void StartWindowResize(QWidget* window);
