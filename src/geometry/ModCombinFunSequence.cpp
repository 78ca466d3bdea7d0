// The sequence over many figures: the running result is a list of contours
// marked outer or hole, and each new figure is merged into, cut by, or cut
// out of it pair by pair. A pair that ends with the engine's message leaves
// the running result's contour as it was (nothing is dropped); the failure
// is counted so that the caller can discard the whole run.

#include "geometry/ModCombinFun.h"

namespace ModCombinFun {

namespace {

bool isUsable(const TuXing& f)
{
    return f.segCount() > 0 && f.contour.nodeCount() == f.segCount();
}

// Appends what a difference left, by its return code. A pair that failed
// is handled by the caller, which keeps the contour it had.
void appendDifference(std::vector<Contour>& to, const PairResult& r)
{
    if (r.code == 2 || r.code == 0)
        to.insert(to.end(), r.contours.begin(), r.contours.end());
    else if (r.code == 1 && !r.contours.empty())
        to.push_back(r.contours.front());
}

// Merges the running figure M with a union's contours: the outer one becomes
// M, the holes go to the result.
void takeUnion(const PairResult& r, TuXing& M, Contour& mc, std::vector<Contour>& result)
{
    if (r.contours.size() == 1) {
        mc = r.contours.front();
        FigureFromContour(mc, M);
        return;
    }
    for (const Contour& c : r.contours) {
        if (c.hole != 0) {
            result.push_back(c);
        } else {
            mc = c;
            FigureFromContour(mc, M);
        }
    }
}

// Unites g with the running figure M (its contour mc); a failed pair keeps
// g as it was, so nothing is lost.
void uniteWithRunning(const TuXing& g, TuXing& M, Contour& mc, std::vector<Contour>& result,
                      CombineContext& ctx)
{
    const PairResult r = UnionFigures(g, M, ctx);
    if (r.failed)
        result.push_back(g.contour);
    else if (r.code == 1)
        result.push_back(r.contours.front());
    else
        takeUnion(r, M, mc, result);
}

void unionStep(const std::vector<TuXing>& G, const TuXing& N, std::vector<Contour>& result,
               CombineContext& ctx)
{
    TuXing M = N;
    Contour mc = N.contour;
    for (const TuXing& g : G) {
        if (g.contour.hole != 0) {
            const PairResult r = SubtractFigures(g, N, ctx);
            if (r.failed)
                result.push_back(g.contour);  // a failed pair loses nothing
            else
                appendDifference(result, r);
            continue;
        }
        uniteWithRunning(g, M, mc, result, ctx);
    }
    result.push_back(mc);
}

void intersectStep(const std::vector<TuXing>& G, const TuXing& N, std::vector<Contour>& result,
                   CombineContext& ctx)
{
    std::vector<TuXing> pieces = {N};
    for (const TuXing& g : G) {
        if (g.contour.hole == 0)
            continue;
        std::vector<Contour> kept;
        for (const TuXing& p : pieces) {
            const PairResult r = SubtractFigures(p, g, ctx);
            if (r.failed)
                kept.push_back(p.contour);
            else
                appendDifference(kept, r);
        }
        pieces = ContoursToFigures(kept);
    }
    for (const TuXing& g : G) {
        if (g.contour.hole != 0)
            continue;
        for (const TuXing& p : pieces) {
            const PairResult r = IntersectFigures(p, g, ctx);
            if (!r.failed && r.code != 1)
                result.insert(result.end(), r.contours.begin(), r.contours.end());
        }
    }
}

void subtractStep(const std::vector<TuXing>& G, const TuXing& N, std::vector<Contour>& result,
                  CombineContext& ctx)
{
    TuXing M = N;
    Contour mc = N.contour;
    for (const TuXing& g : G) {
        if (g.contour.hole == 0)
            continue;
        uniteWithRunning(g, M, mc, result, ctx);
    }
    FigureFromContour(mc, M);
    for (const TuXing& g : G) {
        if (g.contour.hole != 0)
            continue;
        const PairResult r = SubtractFigures(g, M, ctx);
        if (r.failed)
            result.push_back(g.contour);
        else if (r.code != 3 && r.code != 4)
            result.insert(result.end(), r.contours.begin(), r.contours.end());
    }
}

} // namespace

std::vector<Contour> ContinueOperations(std::vector<Contour> result, const std::vector<TuXing>& figures,
                                        const std::vector<int32_t>& ops, CombineContext& ctx)
{
    for (size_t i = 0; i < figures.size(); ++i) {
        if (ctx.stopAtFailure && ctx.failures > 0)
            return {};
        const TuXing& N = figures[i];
        if (!isUsable(N))
            continue;  // empty or unclosed figures take no part
        const int op = i < ops.size() ? ops[i] : 0;
        const std::vector<TuXing> G = ContoursToFigures(result);
        result.clear();
        if (op == 1)
            unionStep(G, N, result, ctx);
        else if (op == 2)
            intersectStep(G, N, result, ctx);
        else if (op == 3)
            subtractStep(G, N, result, ctx);
    }
    if (ctx.stopAtFailure && ctx.failures > 0)
        return {};
    return result;
}

std::vector<Contour> RunOperations(const std::vector<TuXing>& figures, const YunSuanBiao& table,
                                   CombineContext& ctx)
{
    size_t first = 0;
    while (first < figures.size() && !isUsable(figures[first]))
        ++first;
    if (first == figures.size())
        return {};
    std::vector<Contour> start = {figures[first].contour};
    start.back().reverse = 0;
    const std::vector<TuXing> rest(figures.begin() + long(first) + 1, figures.end());
    std::vector<int32_t> ops;
    for (size_t i = first + 1; i < figures.size(); ++i)
        ops.push_back(i < table.size() ? table[i] : 0);
    return ContinueOperations(std::move(start), rest, ops, ctx);
}

} // namespace ModCombinFun
