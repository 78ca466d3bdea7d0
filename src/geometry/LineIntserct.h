#pragma once
// Crossing of two line segments (not of their infinite lines).
//
// Segment one runs from (x1, y1) to (x2, y2), segment two from (x3, y3) to
// (x4, y4). Returns 1 and writes the crossing to (x, y) when the segments
// meet, else 0 and leaves (x, y) as they were.
//
// How the edge cases are decided:
// - Segments are closed: touching at an end point counts as meeting (a probe
//   that starts exactly on the other segment's end reports that end). A
//   tolerance of 1e-9 on the segment parameters absorbs the rounding of such
//   touching cases.
// - Parallel segments meet only when they lie on one line and overlap; the
//   point written is then the first of the end points 3, 4, 1, 2 that lies on
//   the other segment. A segment of zero length is a point: it meets the
//   other segment when it lies on it, and that point is written.
// - Any non-finite coordinate: 0.
int LineIntserct(double x1, double y1, double x2, double y2,
                 double x3, double y3, double x4, double y4,
                 float& x, float& y);
