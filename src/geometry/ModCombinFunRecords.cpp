// Figures as records: appending segments, the list edits, conversions
// between contours and figures, and the Bezier evaluation the engine samples
// with. The evaluation and splitting are kept private to the engine so that
// its 32-bit results stay fixed whatever the shared geometry routines do.

#include "geometry/ModCombinFun.h"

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

PointF BezierPoint(const BLine& s, float t)
{
    const double u = 1.0 - double(t);
    const double td = t;
    const double a = u * u * u, b = 3.0 * td * u * u, c = 3.0 * td * td * u, d = td * td * td;
    return PointF(float(a * s.p0.X + b * s.p1.X + c * s.p2.X + d * s.p3.X),
                  float(a * s.p0.Y + b * s.p1.Y + c * s.p2.Y + d * s.p3.Y));
}

void SplitBezier(const BLine& s, float t, BLine& first, BLine& second)
{
    // de Casteljau in 32-bit: row r, column c of the usual triangle.
    PointF T[4][4];
    T[0][0] = s.p0;
    T[1][0] = s.p1;
    T[2][0] = s.p2;
    T[3][0] = s.p3;
    const float u = 1.0f - t;
    for (int col = 1; col <= 3; ++col) {
        for (int row = col; row <= 3; ++row) {
            T[row][col].X = u * T[row - 1][col - 1].X + t * T[row][col - 1].X;
            T[row][col].Y = u * T[row - 1][col - 1].Y + t * T[row][col - 1].Y;
        }
    }
    first.p0 = T[0][0];
    first.p1 = T[1][1];
    first.p2 = T[2][2];
    first.p3 = T[3][3];
    second.p0 = T[3][3];
    second.p1 = T[3][2];
    second.p2 = T[3][1];
    second.p3 = T[3][0];
}

void SampleSegment(const BLine& s, std::vector<PointF>& out)
{
    const int n = std::max<int>(1, s.steps);
    out.resize(size_t(n) + 1);
    for (int k = 0; k <= n; ++k)
        out[size_t(k)] = BezierPoint(s, float(k) / float(n));
}

} // namespace ModCombinFun
