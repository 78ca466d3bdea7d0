#pragma once
// The transform steps of a text region replayed on a new string.
//
// Each step keeps the pixel changes of the box it saw (width and height
// added, corners skewed), so replayed as stored on a longer or shorter
// string a step would stretch and skew it differently: a text made twice
// as wide would lose its stretch as it grew. Each step is therefore taken
// to the box the new string has at that point so that its linear part is
// the same:
//
//   dw' = w'(w + dw)/w - w'    dh' = h'(h + dh)/h - h'
//   skew x' = skew x * h'/h    skew y' = skew y * w'/w
//
// with (w, h) and (w', h') the whole-pixel bounds that step sees for the
// old and the new string. Turns carry over unchanged.

#include "geometry/PointF.h"
#include "model/records.h"

#include <QPainterPath>

#include <vector>

struct ReplayedText {
    QPainterPath outline;                // the new string's outline after every step
    std::vector<TextTransform> steps;    // the steps as they apply to the new string
};

// Replays `steps` on `newOutline`, adjusting each to the box `oldOutline`
// had at that step. Both outlines are in the text's own pixels (zoom level
// 0, layout origin at (0, 0)); `anchor` is the steps' anchor as fractions
// of the box, as the file keeps it.
ReplayedText replayTextSteps(const QPainterPath& oldOutline, const QPainterPath& newOutline,
                             const std::vector<TextTransform>& steps, PointF anchor);
