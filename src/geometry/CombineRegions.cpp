#include "geometry/CombineRegions.h"

namespace {

using namespace ModCombinFun;

struct Parts {
    std::vector<TuXing> outers;
    std::vector<TuXing> holes;
};

TuXing figureOf(const RegionLoop& loop)
{
    TuXing f;
    for (BLine s : loop) {
        s.steps = 100;
        AppendBLine(f, s);
    }
    return f;
}

Parts partsOf(const Region& region, const CombineContext& ctx)
{
    std::vector<TuXing> loops;
    for (const RegionLoop& l : region) {
        TuXing f = figureOf(l);
        if (f.segCount() > 0 && f.contour.nodeCount() == f.segCount())
            loops.push_back(std::move(f));  // an unclosed loop takes no part
    }
    Parts parts;
    for (size_t i = 0; i < loops.size(); ++i) {
        int depth = 0;
        for (size_t j = 0; j < loops.size(); ++j)
            if (j != i && ClassifyPoint(loops[i].lines.front().p0, loops[j], ctx) == 1)
                ++depth;
        (depth % 2 == 0 ? parts.outers : parts.holes).push_back(loops[i]);
    }
    return parts;
}

// One engine run: `first`, then each figure with its operation.
class Run {
public:
    explicit Run(const TuXing& first) : m_start{first.contour} { m_start.front().reverse = 0; }
    Run& with(const std::vector<TuXing>& figures, int op)
    {
        for (const TuXing& f : figures)
            with(f, op);
        return *this;
    }
    Run& with(const TuXing& f, int op)
    {
        m_figures.push_back(f);
        m_ops.push_back(op);
        return *this;
    }
    std::vector<Contour> go(CombineContext& ctx) const
    {
        return ContinueOperations(m_start, m_figures, m_ops, ctx);
    }

private:
    std::vector<Contour> m_start;
    std::vector<TuXing> m_figures;
    std::vector<int32_t> m_ops;
};

void append(std::vector<Contour>& to, const std::vector<Contour>& from)
{
    to.insert(to.end(), from.begin(), from.end());
}

std::vector<TuXing> tail(const std::vector<TuXing>& v)
{
    return std::vector<TuXing>(v.begin() + (v.empty() ? 0 : 1), v.end());
}

// A ∩ B: over B's outer loops b, (A's outer loops united) ∩ b, minus every hole.
std::vector<Contour> intersectParts(const Parts& A, const Parts& B, CombineContext& ctx)
{
    std::vector<Contour> out;
    if (A.outers.empty())
        return out;
    for (const TuXing& b : B.outers)
        append(out, Run(A.outers.front()).with(tail(A.outers), 1).with(b, 2)
                        .with(A.holes, 3).with(B.holes, 3).go(ctx));
    return out;
}

// A − B = (A minus B's outer loops) and, inside each hole of B, A ∩ that hole.
// The two kinds of pieces are apart, so their contours simply add up.
std::vector<Contour> subtractParts(const Parts& A, const Parts& B, CombineContext& ctx)
{
    std::vector<Contour> out;
    if (A.outers.empty())
        return out;
    out = Run(A.outers.front()).with(tail(A.outers), 1).with(A.holes, 3).with(B.outers, 3).go(ctx);
    for (const TuXing& hole : B.holes)
        for (const TuXing& a : A.outers)
            append(out, Run(a).with(hole, 2).with(A.holes, 3).go(ctx));
    return out;
}

// The figures that take a hole h of one region minus the other region X out
// of a running result that holds every outer loop: (h − X's outer loops) is
// cut out, the outer loops of X it enclosed come back, and the parts of h
// inside X's holes are cut out again.
void holeMinusOther(const TuXing& h, const Parts& X, std::vector<TuXing>& figures,
                    std::vector<int32_t>& ops, CombineContext& ctx)
{
    const std::vector<Contour> d = Run(h).with(X.outers, 3).go(ctx);
    for (int pass = 0; pass < 2; ++pass) {
        for (const Contour& c : d) {
            if ((c.hole == 0) != (pass == 0))
                continue;
            TuXing f;
            FigureFromContour(c, f);
            f.contour.hole = 0;
            figures.push_back(f);
            ops.push_back(pass == 0 ? 3 : 1);
        }
    }
    for (const TuXing& xh : X.holes) {
        for (const Contour& c : Run(xh).with(h, 2).go(ctx)) {
            TuXing f;
            FigureFromContour(c, f);
            figures.push_back(f);
            ops.push_back(3);
        }
    }
}

// A ∪ B = (all outer loops united) − (A's holes − B) − (B's holes − A).
std::vector<Contour> uniteParts(const Parts& A, const Parts& B, CombineContext& ctx)
{
    std::vector<TuXing> outers = A.outers;
    outers.insert(outers.end(), B.outers.begin(), B.outers.end());
    if (outers.empty())
        return {};
    std::vector<Contour> all = Run(outers.front()).with(tail(outers), 1).go(ctx);
    std::vector<TuXing> figures;
    std::vector<int32_t> ops;
    for (const TuXing& h : A.holes)
        holeMinusOther(h, B, figures, ops, ctx);
    for (const TuXing& h : B.holes)
        holeMinusOther(h, A, figures, ops, ctx);
    return ContinueOperations(std::move(all), figures, ops, ctx);
}

} // namespace

RegionResult combineRegions(const Region& a, const Region& b, RegionOp op, Dialogs* dialogs,
                            bool referenceSearch)
{
    CombineContext ctx;
    ctx.dialogs = dialogs;
    ctx.reference = referenceSearch;
    ctx.stopAtFailure = true;
    const Parts A = partsOf(a, ctx), B = partsOf(b, ctx);
    RegionResult r;
    switch (op) {
    case RegionOp::Union: r.contours = uniteParts(A, B, ctx); break;
    case RegionOp::Intersect: r.contours = intersectParts(A, B, ctx); break;
    case RegionOp::Exclude: r.contours = subtractParts(A, B, ctx); break;
    }
    r.failedPairs = ctx.failures;
    if (ctx.failures > 0) {
        r.ok = false;
        r.contours.clear();
    }
    return r;
}
