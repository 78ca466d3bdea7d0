#pragma once
// The program's 43 canvas cursors, compiled in as PNG pictures
// (":/resources/cursors/<NAME>.png") with a hot spot each.

#include <QCursor>
#include <QPoint>
#include <QString>
#include <QStringList>

class QWidget;

// Every cursor name the program knows, in alphabetical order.
const QStringList& cursorNames();

// The hot spot of a named cursor in pixels of its 32 x 32 picture.
QPoint cursorHotSpot(const QString& name);

// The named cursor; the arrow when the name is unknown or its picture missing.
QCursor resourceCursor(const QString& name);

// The cursor name that belongs to a tool code of the canvas.
QString toolCursorName(int toolCode);

// Sets the tool's cursor on the canvas and returns its name, which the
// document keeps as its tool cursor.
QString ApplyToolCursor(QWidget* canvas, int toolCode);
