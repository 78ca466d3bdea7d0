// Figures as records: appending segments, the list edits, conversions
// between contours and figures, and the Bezier evaluation the engine samples
// with (the shared routines, on the engine's records).

#include "geometry/ModCombinFun.h"
#include "geometry/ModGeometry.h"

#include <algorithm>

const char* const kCombineFailedText = "当前图形无法完成计算";

namespace ModCombinFun {

namespace {

// Node and segment lists are counted with 16-bit integers.
constexpr int kListLimit = 32767;

bool samePoint(PointF a, PointF b) { return a.X == b.X && a.Y == b.Y; }

} // namespace

int AppendBLine(TuXing& figure, const BLine& line)
{
    const int k = figure.segCount();
    std::vector<BNode>& nodes = figure.contour.nodes;
    if (k == 0) {
        figure.lines.push_back(line);
        nodes.clear();
        BNode first;
        first.anchor = line.p0;
        first.ctlOut = line.p1;
        if (samePoint(line.p3, line.p0)) {
            // A segment that closes on itself is a whole figure of one node;
            // two nodes would break "one node per segment".
            first.ctlIn = line.p2;
            nodes.push_back(first);
            return 0;
        }
        BNode second;
        second.anchor = line.p3;
        second.ctlIn = line.p2;
        nodes.push_back(first);
        nodes.push_back(second);
        return 0;
    }
    const BLine& firstLine = figure.lines.front();
    const BLine& lastLine = figure.lines.back();
    if (samePoint(firstLine.p0, lastLine.p3))
        return 1;
    // A start that differs from the last end in only one coordinate is accepted.
    if (lastLine.p3.X != line.p0.X && lastLine.p3.Y != line.p0.Y)
        return 2;
    if (k >= kListLimit - 1)
        return 2;  // no room in the 16-bit lists: dropped like a gap
    const PointF start = firstLine.p0;
    figure.lines.push_back(line);
    nodes.back().ctlOut = line.p1;
    if (!samePoint(line.p3, start)) {
        BNode next;
        next.anchor = line.p3;
        next.ctlIn = line.p2;
        nodes.push_back(next);
    } else {
        nodes.front().ctlIn = line.p2;
    }
    return 0;
}

void InsertBLine(TuXing& figure, const BLine& line, int after)
{
    if (figure.segCount() >= kListLimit)
        throw CombineOverflow();
    after = std::clamp(after, 0, figure.segCount());
    figure.lines.insert(figure.lines.begin() + after, line);
}

void RemoveBLine(TuXing& figure, int index)
{
    if (index >= 1 && index <= figure.segCount())
        figure.lines.erase(figure.lines.begin() + (index - 1));
}

void InsertBNode(Contour& contour, const BNode& node, int after)
{
    if (contour.nodeCount() >= kListLimit)
        throw CombineOverflow();
    after = std::clamp(after, 0, contour.nodeCount());
    contour.nodes.insert(contour.nodes.begin() + after, node);
}

void FigureFromContour(const Contour& contour, TuXing& figure)
{
    const int n = contour.nodeCount();
    figure.lines.clear();
    figure.lines.reserve(size_t(n));
    for (int i = 0; i < n; ++i) {
        const BNode& a = contour.nodes[size_t(i)];
        const BNode& b = contour.nodes[size_t((i + 1) % n)];
        BLine s;
        s.figureNo = 0;
        s.steps = 100;
        s.p0 = a.anchor;
        s.p1 = a.ctlOut;
        s.p2 = b.ctlIn;
        s.p3 = b.anchor;
        figure.lines.push_back(s);
    }
    figure.contour = contour;
}

std::vector<TuXing> ContoursToFigures(const std::vector<Contour>& contours)
{
    std::vector<TuXing> out(contours.size());
    for (size_t i = 0; i < contours.size(); ++i)
        FigureFromContour(contours[i], out[i]);
    return out;
}

// The shared evaluation and de Casteljau split (ModGeometry) use the
// engine's arithmetic exactly: Bernstein weights in 64-bit with a 32-bit
// result, and the split table in 32-bit.
PointF BezierPoint(const BLine& s, float t)
{
    const PointF pts[4] = {s.p0, s.p1, s.p2, s.p3};
    return ::BezierPoint(std::span<const PointF, 4>(pts), t);
}

void SplitBezier(const BLine& s, float t, BLine& first, BLine& second)
{
    const PointF pts[4] = {s.p0, s.p1, s.p2, s.p3};
    PointF a[4], b[4];
    ::SplitBezier(std::span<const PointF, 4>(pts), t, std::span<PointF, 4>(a), std::span<PointF, 4>(b));
    first.p0 = a[0];
    first.p1 = a[1];
    first.p2 = a[2];
    first.p3 = a[3];
    second.p0 = b[0];
    second.p1 = b[1];
    second.p2 = b[2];
    second.p3 = b[3];
}

void SampleSegment(const BLine& s, std::vector<PointF>& out)
{
    const int n = std::max<int>(1, s.steps);
    out.resize(size_t(n) + 1);
    for (int k = 0; k <= n; ++k)
        out[size_t(k)] = BezierPoint(s, float(k) / float(n));
}

} // namespace ModCombinFun
