#include "geometry/CombineRegions.h"

#include "geometry/CombineArrangement.h"
#include "platform/Dialogs.h"

#include <QString>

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

bool anyLoop(const Region& r)
{
    for (const RegionLoop& l : r)
        if (!l.empty())
            return true;
    return false;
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
    // Nothing to cut from or to meet: the answer needs no arrangement.
    if (!anyLoop(a) && op != RegionOp::Union)
        return r;
    const combine::SetOp setOp = op == RegionOp::Union       ? combine::SetOp::Union
                                 : op == RegionOp::Intersect ? combine::SetOp::Intersect
                                                             : combine::SetOp::Subtract;
    r.contours = combine::Arrangement(a, b).result(setOp);
    return r;
}
