#pragma once
// Crossing of two line segments (not of their infinite lines).
//
// Segment one runs from (x1, y1) to (x2, y2), segment two from (x3, y3) to
// (x4, y4). Returns 1 and writes the crossing to (x, y) when the segments
// meet, else 0 and leaves (x, y) as they were.
//
// How the edge cases are decided:
// - Segments are closed: touching at an end point counts as meeting (a probe
//   that starts exactly on the other segment's end reports that end).
// - Segments that do not cross but come within 1e-6 × the largest coordinate
//   (at least 1e-6 units) of each other also count as touching, so that
//   32-bit rounding of the inputs cannot make a touching segment, or a
//   perpendicular of almost no length from a point on a chord, miss. The
//   point written is then the touching spot on segment one, found from the
//   end points in the order 3, 4, 1, 2.
// - Parallel segments meet only where they overlap (or touch) that way; a
//   segment of zero length is a point and meets the other when it lies on it.
// - Any non-finite coordinate: 0.
int LineIntserct(double x1, double y1, double x2, double y2,
                 double x3, double y3, double x4, double y4,
                 float& x, float& y);
