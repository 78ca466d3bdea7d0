#include "geometry/CombineRegions.h"

#include "geometry/CombineArrangement.h"
#include "platform/Dialogs.h"

#include <QString>

#include <algorithm>
#include <cmath>

namespace {

bool finite(const Region& r)
{
    for (const RegionLoop& l : r)
        for (const BLine& s : l)
            for (const PointF p : {s.p0, s.p1, s.p2, s.p3})
                if (!std::isfinite(p.X) || !std::isfinite(p.Y))
                    return false;
    return true;
}

// The box of every point of a region (control points included, which
// hold the curves); empty when it has no segment.
struct Bounds {
    bool empty = true;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

Bounds boundsOf(const Region& r)
{
    Bounds b;
    for (const RegionLoop& l : r)
        for (const BLine& s : l)
            for (const PointF p : {s.p0, s.p1, s.p2, s.p3}) {
                if (b.empty)
                    b = {false, p.X, p.Y, p.X, p.Y};
                b.x0 = std::min(b.x0, p.X);
                b.y0 = std::min(b.y0, p.Y);
                b.x1 = std::max(b.x1, p.X);
                b.y1 = std::max(b.y1, p.Y);
            }
    return b;
}

bool apart(const Bounds& a, const Bounds& b)
{
    return a.empty || b.empty || a.x1 < b.x0 || b.x1 < a.x0 || a.y1 < b.y0 || b.y1 < a.y0;
}

RegionResult refused(Dialogs* dialogs)
{
    RegionResult r;
    r.ok = false;
    r.failedPairs = 1;
    if (dialogs)
        dialogs->say(QString::fromUtf8(kCombineFailedText), MsgIcon::Warning);
    return r;
}

} // namespace

RegionResult combineRegions(const Region& a, const Region& b, RegionOp op, Dialogs* dialogs)
{
    RegionResult r;
    if (!finite(a) || !finite(b))
        return refused(dialogs);
    // Shapes whose boxes are apart have nothing in common.
    const Bounds ba = boundsOf(a);
    if (op != RegionOp::Union && (ba.empty || (op == RegionOp::Intersect && apart(ba, boundsOf(b)))))
        return r;
    const combine::SetOp setOp = op == RegionOp::Union       ? combine::SetOp::Union
                                 : op == RegionOp::Intersect ? combine::SetOp::Intersect
                                                             : combine::SetOp::Subtract;
    // Points closer than a ten-millionth of the figures' size are one; where
    // outlines run closer than that tells apart consistently, a larger
    // tolerance takes them as one outline.
    for (const double tolerance : {1e-7, 1e-6, 1e-5, 1e-4}) {
        combine::Arrangement arrangement(a, b, tolerance);
        r.contours = arrangement.result(setOp);
        if (arrangement.consistent())
            return r;
    }
    // No tolerance gave edges whose sides agree: rather than a shape that
    // may have lost parts, no result (the document stays as it was).
    return refused(dialogs);
}
