#pragma once
// Shared pieces of the document file tests: a document holding one of every
// kind of item, and small file helpers.

#include "files/ClsStore.h"
#include "support/DocFixture.h"

#include <QByteArray>
#include <QString>

namespace docfile_test {

// Fills the fixture's document (DocID 3) with: two layers (the second
// hidden and locked, current), a closed square region of four edges
// (selected, locked, grouped with the deleted square after it), a deleted
// square, a deleted extra segment, a text region built at (50, 60), a text
// region turned by one transform step, an image region whose 3 x 2 picture
// is "Temps/3_5.png", and two guides.
void fillEveryKind(DocFixture& f);

// The picture bytes fillEveryKind writes.
QByteArray tinyPng();

QByteArray readAll(const QString& path);
void writeAll(const QString& path, const QByteArray& bytes);

} // namespace docfile_test
