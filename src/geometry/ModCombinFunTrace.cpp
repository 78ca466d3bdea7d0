// The pairwise operations: crossings found and labelled, the result contours
// traced by switching figures at the crossings, or, without crossings, the
// answer decided by containment.

#include "geometry/ModCombinFun.h"

#include "platform/Dialogs.h"

#include <QString>

#include <algorithm>

namespace ModCombinFun {

namespace {

enum class Op { Union, Intersect, Subtract };

// Raised when a traced contour passes its node limit or a crossing has lost
// its partner; ends the pair like an overflow.
struct TraceFailed {};

// Whether a figure that does not cross the other lies inside it (1) or
// outside (0). The first anchor alone would do for figures apart or nested,
// but it may be the very point where the figures touch (a square standing on
// another's corner would count as inside and vanish from a union), or a corner
// poking through the other by less than a chord, which the search treats as
// a touch. So up to nine anchors spread round the figure vote; anchors on the
// other's boundary abstain. When they all abstain or tie (outlines that share
// every anchor and part of their segments), the middles of up to nine
// segments vote; when those abstain too (the same outline twice) the figure
// counts as inside.
int startClass(const TuXing& of, const TuXing& against, const CombineContext& ctx)
{
    const int n = of.segCount();
    const int probes = std::min(n, 9);
    for (const float t : {0.0f, 0.5f}) {
        int in = 0, out = 0;
        for (int i = 0; i < probes; ++i) {
            const BLine& s = of.lines[size_t(i * n / probes)];
            const int c = ClassifyPoint(t == 0.0f ? s.p0 : BezierPoint(s, t), against, ctx);
            in += c == 1;
            out += c == 0;
        }
        if (in != out)
            return out > in ? 0 : 1;
    }
    return 1;
}

PairResult withoutCrossings(Op op, const TuXing& A, const TuXing& B, const CombineContext& ctx)
{
    const bool aIn = startClass(A, B, ctx) != 0;
    const bool bIn = startClass(B, A, ctx) != 0;
    const int code = aIn ? (bIn ? 4 : 3) : (bIn ? 2 : 1);
    PairResult r;
    r.code = code;
    switch (op) {
    case Op::Union:
        if (code == 1)
            r.contours = {A.contour, B.contour};
        else
            r.contours = {code == 2 ? A.contour : B.contour};
        break;
    case Op::Intersect:
        if (code == 4)
            r.code = 0;
        if (code == 2)
            r.contours = {B.contour};
        else if (code != 1)
            r.contours = {A.contour};
        break;
    case Op::Subtract:
        if (code == 1) {
            r.contours = {A.contour};
        } else if (code == 2) {
            Contour hole = B.contour;
            hole.hole = -1;
            r.contours = {A.contour, hole};
        }
        break;
    }
    for (Contour& c : r.contours)
        for (BNode& n : c.nodes)
            n.label = n.visited = n.crossId = 0;
    return r;
}

int firstWithCrossId(const Contour& c, int crossId)
{
    for (int i = 0; i < c.nodeCount(); ++i)
        if (c.nodes[size_t(i)].crossId == crossId)
            return i;
    throw TraceFailed();
}

BNode fresh(PointF anchor, PointF ctlIn, PointF ctlOut)
{
    BNode n;
    n.anchor = anchor;
    n.ctlIn = ctlIn;
    n.ctlOut = ctlOut;
    return n;
}

// Traces every contour of the result; indexes are 0-based here.
std::vector<Contour> trace(TuXing& A, TuXing& B, int sA, int sB, int keepA, int limit)
{
    std::vector<BNode>& na = A.contour.nodes;
    std::vector<BNode>& nb = B.contour.nodes;
    const int nA = int(na.size()), nB = int(nb.size());
    const bool rev = B.contour.reverse != 0;
    auto nextA = [nA](int d) { return (d + 1) % nA; };
    auto nextB = [nB, rev](int d) { return rev ? (d + nB - 1) % nB : (d + 1) % nB; };
    std::vector<Contour> out;
    for (int j = 0; j < nA; ++j) {
        if (na[size_t(j)].label == 0 || na[size_t(j)].visited != 0)
            continue;
        Contour C;
        na[size_t(j)].visited = -1;
        const PointF start = na[size_t(j)].anchor;
        bool onA = true;
        int d = j;
        for (;;) {
            if (C.nodeCount() > limit)
                throw TraceFailed();
            if (onA) {
                BNode& node = na[size_t(d)];
                node.visited = -1;
                if (node.label == sA) {
                    const int b = firstWithCrossId(B.contour, node.crossId);
                    BNode& nbb = nb[size_t(b)];
                    nbb.visited = -1;
                    C.nodes.push_back(fresh(nbb.anchor, node.ctlIn, rev ? nbb.ctlIn : nbb.ctlOut));
                    onA = false;
                    d = nextB(b);
                } else {
                    if (C.nodes.empty() && node.label == keepA) {
                        const int b = firstWithCrossId(B.contour, node.crossId);
                        const BNode& nbb = nb[size_t(b)];
                        C.nodes.push_back(fresh(node.anchor, rev ? nbb.ctlOut : nbb.ctlIn, node.ctlOut));
                    } else {
                        C.nodes.push_back(fresh(node.anchor, node.ctlIn, node.ctlOut));
                    }
                    d = nextA(d);
                }
            } else {
                BNode& node = nb[size_t(d)];
                node.visited = -1;
                if (node.label == sB) {
                    const int b = firstWithCrossId(A.contour, node.crossId);
                    BNode& nab = na[size_t(b)];
                    nab.visited = -1;
                    C.nodes.push_back(fresh(nab.anchor, rev ? node.ctlOut : node.ctlIn, nab.ctlOut));
                    onA = true;
                    d = nextA(b);
                } else {
                    C.nodes.push_back(rev ? fresh(node.anchor, node.ctlOut, node.ctlIn)
                                          : fresh(node.anchor, node.ctlIn, node.ctlOut));
                    d = nextB(d);
                }
            }
            const PointF here = onA ? na[size_t(d)].anchor : nb[size_t(d)].anchor;
            if (here == start) {
                out.push_back(std::move(C));
                break;
            }
        }
    }
    return out;
}

// The crossing nodes of a figure (0-based), in node order.
std::vector<int> crossingNodes(const Contour& c)
{
    std::vector<int> out;
    for (int i = 0; i < c.nodeCount(); ++i)
        if (c.nodes[size_t(i)].crossId != 0)
            out.push_back(i);
    return out;
}

// The side (0 outside, 1 inside G) of F just before each of its crossing
// nodes, from one probe on the longest stretch between two crossings (the
// least likely to be a sliver) and alternation for the others. Empty when
// the probe lies on G's boundary.
std::vector<int> sidesBefore(const TuXing& F, const std::vector<int>& at, const TuXing& G,
                             const CombineContext& ctx)
{
    const int n = F.contour.nodeCount(), count = int(at.size());
    int best = 0, bestLength = -1;
    for (int i = 0; i < count; ++i) {
        const int length = (at[size_t(i)] - at[size_t((i + count - 1) % count)] + n - 1) % n + 1;
        if (length > bestLength) {
            best = i;
            bestLength = length;
        }
    }
    const int from = at[size_t((best + count - 1) % count)];
    const BLine& probeSeg = F.lines[size_t((from + bestLength / 2) % n)];
    int side = 2;
    for (const float t : {0.5f, 0.25f, 0.75f})
        if (side == 2)
            side = ClassifyPoint(BezierPoint(probeSeg, t), G, ctx);
    if (side == 2)
        return {};
    std::vector<int> sides(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        sides[size_t(i)] = ((i - best) % 2 == 0) ? side : 1 - side;
    return sides;
}

// Labels set along A as the search from A's side would set them: 1 where A
// enters B, 2 where it leaves; B's label the other one; B walked backwards
// when both arrive at a crossing from the same side. False when a side
// cannot be told.
bool labelAlongA(TuXing& A, TuXing& B, const CombineContext& ctx)
{
    const std::vector<int> atA = crossingNodes(A.contour), atB = crossingNodes(B.contour);
    if (atA.size() != atB.size() || atA.empty())
        return false;
    const std::vector<int> sideA = sidesBefore(A, atA, B, ctx), sideB = sidesBefore(B, atB, A, ctx);
    if (sideA.empty() || sideB.empty())
        return false;
    for (size_t i = 0; i < atA.size(); ++i) {
        BNode& node = A.contour.nodes[size_t(atA[i])];
        node.label = int16_t(sideA[i] == 0 ? 1 : 2);
        B.contour.nodes[size_t(firstWithCrossId(B.contour, node.crossId))].label = int16_t(3 - node.label);
    }
    const int id = B.contour.nodes[size_t(atB[0])].crossId;
    size_t i = 0;
    while (A.contour.nodes[size_t(atA[i])].crossId != id)
        ++i;
    B.contour.reverse = sideA[i] == sideB[0] ? -1 : 0;
    return true;
}

// A union that traced several contours: the first contour k that holds the
// start of the next one is the outline, every other contour is a hole.
void markUnionHoles(std::vector<Contour>& contours, const CombineContext& ctx)
{
    if (contours.size() < 2)
        return;
    const std::vector<TuXing> figures = ContoursToFigures(contours);
    const size_t count = contours.size();
    for (size_t k = 0; k < count; ++k) {
        const PointF probe = contours[(k + 1) % count].nodes.front().anchor;
        if (ClassifyPoint(probe, figures[k], ctx) == 1) {
            for (size_t i = 0; i < count; ++i)
                if (i != k)
                    contours[i].hole = -1;
            return;
        }
    }
}

PairResult pairwise(Op op, const TuXing& inA, const TuXing& inB, CombineContext& ctx)
{
    PairResult result;
    try {
        const long limit = 10L * (inA.segCount() + inB.segCount());
        if (limit > 32767)
            throw CombineOverflow();
        if (inA.segCount() == 0 || inB.segCount() == 0)
            throw CombineOverflow();
        TuXing A = inA, B = inB;
        A.contour.reverse = B.contour.reverse = 0;
        int n = FindCrossings(A, B, ctx);
        if (n < 0 || n % 2 != 0) {
            // Two closed outlines cross an even number of times, entering and
            // leaving in turn; a search whose crossings do not alternate saw
            // a meeting closer than the sampling resolves on one side only,
            // and the labels would trace the wrong set. The search led from
            // B's side may resolve it; its labels are then set again along A.
            TuXing A2 = inA, B2 = inB;
            A2.contour.reverse = B2.contour.reverse = 0;
            const int n2 = FindCrossings(B2, A2, ctx);
            if (n2 == 0)
                return withoutCrossings(op, inA, inB, ctx);
            if (n2 > 0 && n2 % 2 == 0 && labelAlongA(A2, B2, ctx)) {
                A = std::move(A2);
                B = std::move(B2);
                n = n2;
            }
        }
        if (n < 0 || n % 2 != 0)
            throw TraceFailed();
        if (n == 0)
            return withoutCrossings(op, inA, inB, ctx);
        if (op == Op::Subtract)
            B.contour.reverse = B.contour.reverse != 0 ? 0 : -1;
        const int s = op == Op::Intersect ? 2 : 1;
        const int keep = 3 - s;
        result.contours = trace(A, B, s, s, keep, int(limit));
        if (op == Op::Union)
            markUnionHoles(result.contours, ctx);
        result.code = 0;
        return result;
    } catch (const CombineOverflow&) {
    } catch (const TraceFailed&) {
    }
    ++ctx.failures;
    if (ctx.dialogs)
        ctx.dialogs->say(QString::fromUtf8(kCombineFailedText), MsgIcon::Warning);
    PairResult failed;
    failed.failed = true;
    return failed;
}

} // namespace

PairResult UnionFigures(const TuXing& A, const TuXing& B, CombineContext& ctx)
{
    return pairwise(Op::Union, A, B, ctx);
}

PairResult IntersectFigures(const TuXing& A, const TuXing& B, CombineContext& ctx)
{
    return pairwise(Op::Intersect, A, B, ctx);
}

PairResult SubtractFigures(const TuXing& A, const TuXing& B, CombineContext& ctx)
{
    return pairwise(Op::Subtract, A, B, ctx);
}

} // namespace ModCombinFun
