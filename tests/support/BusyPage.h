#pragma once
// A busy page for the drawing benchmarks: 1000 x 1000 in a 1100 x 1100
// window, with many small four-edge regions scattered over it.

#include "support/DocFixture.h"

#include <functional>
#include <memory>
#include <random>

// Adds region number i inside the box (x, y, w, h), drawing anything more it
// needs from rng; the path selection is empty on entry.
using AddBusyRegion = std::function<void(DocFixture& f, int i, std::mt19937& rng, float x, float y, float w, float h)>;

// The same page on every run: boxes at 60 to 1000 with sides of 10 to 40,
// from a fixed seed. The selection is left empty.
std::unique_ptr<DocFixture> makeBusyPage(int regions, const AddBusyRegion& add);
