#pragma once
// Between the document's records and their file form, for the parts that
// need no document window: segments, regions (text outlines rebuilt from
// their properties) and the text block's bytes.

#include "files/DocumentFileFormat.h"

namespace docfile {

std::array<quint8, 40> blockBytes(const std::array<qint32, 10>& block);
std::array<qint32, 10> blockLongs(const std::array<quint8, 40>& bytes);

// A segment as the reader makes it: one cubic Bezier from the first four
// points, a pen of the stored colour, width and dash style with round caps;
// selected, isEdge, fromPen and pasted are false.
PathRecord pathFromFile(const PathFileRecord& file);

// A region as the reader makes it, short of its picture: fields copied,
// selected false, then by kind: a text region gets its ClsText and its
// rebuilt outline and brush (rebuildTextOutline); an image region the
// rectangle of its image bounds as outline and an identity matrix; every
// other region is marked dirty so that the next full redraw rebuilds its
// outline from its edges and its brush. A deleted region gets no outline
// and no brush, as a deleted slot holds none.
RegionRecord regionFromFile(const RegionFileRecord& file);

// The outline of a text region from its ClsText: the glyph outline laid out
// at (0, 0), each of the first textTransformCount transform steps replayed
// with the anchor kept in bytes 0..7 of the text block, and the result
// moved so that the top-left of its pixel bounds lands on the point kept in
// bytes 8..15. An outline that leaves the finite range is dropped (empty).
void rebuildTextOutline(RegionRecord& region);

} // namespace docfile
