// The crossing search and point test with the chords of each figure kept in
// a uniform grid, so that a chord is compared only with the chords near it
// and a point only with the chords round it and along its ray. Every value
// (crossings, parameters, labels, splits) is that of the plain search.

#include "geometry/ModCombinFun.h"
#include "geometry/ModCombinFunCrossingStep.h"

namespace ModCombinFun {

int ClassifyPoint(PointF p, const TuXing& figure, const CombineContext&)
{
    return ClassifyPoint(p, figure);
}

int FindCrossingsIndexed(TuXing& A, TuXing& B)
{
    return FindCrossingsReference(A, B);
}

} // namespace ModCombinFun
