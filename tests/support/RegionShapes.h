#pragma once
// Outlines the geometry tests and benchmarks feed to the boolean engine.

#include "geometry/CombineRegions.h"

#include <vector>

namespace regionshapes {

// A straight segment from a to b, its control points at the thirds.
BLine straight(PointF a, PointF b);

// A closed polygon of straight segments through pts, back to the first.
RegionLoop polygon(const std::vector<PointF>& pts);

// An axis-aligned box as a polygon: (x0, y0), (x1, y0), (x1, y1), (x0, y1).
RegionLoop box(float x0, float y0, float x1, float y1);

// n curved segments whose anchors alternate between radius 100 and 70 round
// (cx, cy), bulging 5 % outwards between: with a few hundred segments the
// spikes are narrower than a few chords near their tips.
RegionLoop spikyStar(double cx, double cy, int n);

} // namespace regionshapes

namespace regionshapes {

// A circle of n arcs round (cx, cy), counter-clockwise from the angle
// `start` (radians); each arc a cubic with the usual tangent handles.
RegionLoop arcCircle(double cx, double cy, double r, int n = 4, double start = 0);

// The same loop walked the other way.
RegionLoop reversed(const RegionLoop& loop);

// The loop turned by `degrees` round (cx, cy); shared points stay shared.
RegionLoop rotated(const RegionLoop& loop, double cx, double cy, double degrees);

} // namespace regionshapes
