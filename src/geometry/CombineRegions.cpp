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

} // namespace

RegionResult combineRegions(const Region& a, const Region& b, RegionOp op, Dialogs* dialogs)
{
    RegionResult r;
    if (!finite(a) || !finite(b)) {
        r.ok = false;
        r.failedPairs = 1;
        if (dialogs)
            dialogs->say(QString::fromUtf8(kCombineFailedText), MsgIcon::Warning);
        return r;
    }
    // Shapes whose boxes are apart have nothing in common.
    const Bounds ba = boundsOf(a);
    if (op != RegionOp::Union && (ba.empty || (op == RegionOp::Intersect && apart(ba, boundsOf(b)))))
        return r;
    const combine::SetOp setOp = op == RegionOp::Union       ? combine::SetOp::Union
                                 : op == RegionOp::Intersect ? combine::SetOp::Intersect
                                                             : combine::SetOp::Subtract;
    r.contours = combine::Arrangement(a, b).result(setOp);
    return r;
}
