// Point and chord tests of the boolean engine. The arithmetic widths are part
// of the engine's behaviour: chords and their crossing parameters are 32-bit,
// distances and angles 64-bit, the angle sum 32-bit.

#include "geometry/ModCombinFun.h"
#include "geometry/ModCombinFunCrossingStep.h"
#include "geometry/ModCombinFunIndex.h"

#include <algorithm>
#include <cmath>

namespace ModCombinFun {

namespace {

// Slightly below pi, so that a full turn (2 pi) clears it with a wide margin
// and half a turn from rounding never does.
constexpr float kHalfTurn = 3.1415925f;

int signOf(double x) { return x > 0 ? 1 : (x < 0 ? -1 : 0); }

// One edge of an angle sum. Returns the angle subtended at p by the edge,
// signed, or nothing when p is on the edge by the given test.
struct EdgeAngle {
    bool onEdge = false;
    float angle = 0.0f;  // signed
};

EdgeAngle edgeAngle(PointF p, PointF a, PointF b, bool withMargin)
{
    const double ax = double(a.X) - p.X, ay = double(a.Y) - p.Y;
    const double bx = double(b.X) - p.X, by = double(b.Y) - p.Y;
    const double abx = double(a.X) - b.X, aby = double(a.Y) - b.Y;
    const double d1 = ax * ax + ay * ay;
    const double d2 = bx * bx + by * by;
    const double d3 = abx * abx + aby * aby;
    EdgeAngle out;
    if (d1 == 0 || d2 == 0) {
        out.onEdge = true;
        return out;
    }
    const int sign = signOf(ax * by - ay * bx);
    const double den = 2.0 * std::sqrt(d1) * std::sqrt(d2);
    const float w = den != 0 ? float(ArcCos((d1 + d2 - d3) / den)) : 0.0f;
    if (withMargin ? (kHalfTurn - w < 0.001f) : (kHalfTurn - w == 0.0f)) {
        out.onEdge = true;
        return out;
    }
    out.angle = float(sign) * w;
    return out;
}

} // namespace

double ArcCos(double x)
{
    // Rounding puts the cosine of a point lying on a chord just outside
    // [-1, 1] (-1.0000000000000002); clamping keeps that point "on the chord".
    x = std::clamp(x, -1.0, 1.0);
    if (x < -0.5)
        return std::atan(std::sqrt(1.0 - x * x) / x) + 4.0 * std::atan(1.0);
    if (x <= 0.5)
        return 2.0 * std::atan(1.0) - std::atan(x / std::sqrt(1.0 - x * x));
    return std::atan(std::sqrt(1.0 - x * x) / x);
}

int ClassifyPoint(PointF p, const TuXing& figure)
{
    float sum = 0.0f;
    std::vector<PointF> samples;
    for (const BLine& s : figure.lines) {
        SampleSegment(s, samples);
        for (size_t k = 0; k + 1 < samples.size(); ++k) {
            const EdgeAngle e = edgeAngle(p, samples[k], samples[k + 1], true);
            if (e.onEdge)
                return 2;
            sum += e.angle;
        }
    }
    return std::fabs(sum) > kHalfTurn ? 1 : 0;
}

namespace detail {

bool chordAnswers(PointF p, PointF a, PointF b, int& winding)
{
    // The angle sum of the plain test is 2 pi times the winding number; only
    // a chord whose box (widened by a hundredth of its size, far more than
    // the 0.001 rad on-chord lens needs) holds p can answer "on the chord".
    const float m = chordLens(a, b);
    if (p.X >= std::min(a.X, b.X) - m && p.X <= std::max(a.X, b.X) + m && p.Y >= std::min(a.Y, b.Y) - m
        && p.Y <= std::max(a.Y, b.Y) + m && edgeAngle(p, a, b, true).onEdge)
        return true;
    if ((a.Y <= p.Y) != (b.Y <= p.Y)) {
        const double x = a.X + (double(p.Y) - a.Y) * (double(b.X) - a.X) / (double(b.Y) - a.Y);
        if (x > p.X)
            winding += b.Y > a.Y ? 1 : -1;
    }
    return false;
}

int classifyPointSampled(PointF p, const std::vector<std::vector<PointF>>& segments)
{
    int winding = 0;
    for (const std::vector<PointF>& s : segments)
        for (size_t k = 0; k + 1 < s.size(); ++k)
            if (chordAnswers(p, s[k], s[k + 1], winding))
                return 2;
    return winding != 0 ? 1 : 0;
}

} // namespace detail

int ClassifyPoint(PointF p, const TuXing& figure, const CombineContext& ctx)
{
    if (ctx.reference)
        return ClassifyPoint(p, figure);
    std::vector<std::vector<PointF>> samples(figure.lines.size());
    for (size_t i = 0; i < samples.size(); ++i)
        SampleSegment(figure.lines[i], samples[i]);
    return detail::classifyPointSampled(p, samples);
}

int PointInControlPolygon(PointF p, const BLine& s)
{
    const PointF v[4] = {s.p0, s.p1, s.p2, s.p3};
    float sum = 0.0f;
    for (int i = 0; i < 4; ++i) {
        const EdgeAngle e = edgeAngle(p, v[i], v[(i + 1) % 4], false);
        if (e.onEdge)
            return 2;
        sum += e.angle;
    }
    return std::fabs(sum) > kHalfTurn ? 1 : 0;
}

namespace detail {

// The positions s (on P0->P1) and u (on Q0->Q1) of the meeting of the two
// lines, in 32-bit; false for parallel or collinear chords.
bool chordParameters(PointF p0, PointF p1, PointF q0, PointF q1, float& s, float& u)
{
    const float den = (p1.Y - p0.Y) * (q0.X - q1.X) - (p1.X - p0.X) * (q0.Y - q1.Y);
    if (den == 0.0f)
        return false;
    s = ((q0.X - p0.X) * (q1.Y - q0.Y) - (q0.Y - p0.Y) * (q1.X - q0.X)) / den;
    u = ((q0.X - p0.X) * (p1.Y - p0.Y) - (q0.Y - p0.Y) * (p1.X - p0.X)) / den;
    return true;
}

int classifyChords(PointF p0, PointF p1, PointF q0, PointF q1, float& s, float& u)
{
    s = u = 0;
    if (!chordParameters(p0, p1, q0, q1, s, u))
        return 0;
    if (!(s >= 0.0f && s <= 1.0f && u >= 0.0f && u <= 1.0f))
        return 0;
    // Within a ten-thousandth of a chord end counts as "at the end".
    constexpr float lo = 0.0001f, hi = 0.9999f;
    const bool sMid = s > lo && s < hi, uMid = u > lo && u < hi;
    const bool sEnd = s > hi, uEnd = u > hi, sStart = s < lo, uStart = u < lo;
    if (sMid && uMid) return 1;
    if (sEnd && uMid) return 2;
    if (sMid && uEnd) return 3;
    if (sEnd && uEnd) return 4;
    if (sStart && uMid) return 5;
    if (sMid && uStart) return 6;
    if (sStart && uStart) return 7;
    if (sStart && uEnd) return 8;
    if (sEnd && uStart) return 9;
    return 0;
}

} // namespace detail

using detail::chordParameters;

bool ChordsCross(PointF p0, PointF p1, PointF q0, PointF q1)
{
    float s = 0, u = 0;
    if (!chordParameters(p0, p1, q0, q1, s, u))
        return false;
    return s >= 0.0f && s <= 1.0f && u >= 0.0f && u <= 1.0f;
}

bool ControlPolygonsCross(const BLine& a, const BLine& b)
{
    const PointF va[4] = {a.p0, a.p1, a.p2, a.p3};
    const PointF vb[4] = {b.p0, b.p1, b.p2, b.p3};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            if (ChordsCross(va[i], va[(i + 1) % 4], vb[j], vb[(j + 1) % 4]))
                return true;
    return false;
}

int ClassifyChords(PointF p0, PointF p1, PointF q0, PointF q1)
{
    float s = 0, u = 0;
    return detail::classifyChords(p0, p1, q0, q1, s, u);
}

namespace {

// The fine parameters of one coarse chord: t0 + d, t0 + 2d, ... t1, with d
// a hundredth of the chord. Each is t0 + i * d rather than an accumulated
// sum, and the last is t1 itself: accumulated rounding would otherwise stop
// the walk just short of the chord's end and miss a crossing sitting exactly
// on a sample point.
void fineParameters(float t0, float t1, int steps, std::vector<float>& out)
{
    const float d = 1.0f / (100.0f * float(std::max(1, steps)));
    const int count = std::max(1, int(std::lround((double(t1) - t0) / d)));
    out.resize(size_t(count));
    for (int i = 1; i < count; ++i)
        out[size_t(i - 1)] = t0 + float(i) * d;
    out[size_t(count - 1)] = t1;
}

} // namespace

Refined RefineCrossing(const BLine& P, float tP, float eP, const BLine& Q, float tQ, float eQ)
{
    const float dP = 1.0f / (100.0f * float(std::max<int>(1, P.steps)));
    const float dQ = 1.0f / (100.0f * float(std::max<int>(1, Q.steps)));
    // Buffers kept between calls: a search refines hundreds of crossings.
    thread_local std::vector<float> tps, tqs;
    thread_local std::vector<PointF> qs;
    thread_local std::vector<detail::ChordBox> boxesQ;
    fineParameters(tP, eP, P.steps, tps);
    fineParameters(tQ, eQ, Q.steps, tqs);
    // Q's fine points do not depend on P's step: evaluate them once.
    qs.resize(tqs.size() + 1);
    qs[0] = BezierPoint(Q, tQ);
    for (size_t j = 0; j < tqs.size(); ++j)
        qs[j + 1] = BezierPoint(Q, tqs[j]);
    boxesQ.resize(tqs.size());
    // Q's fine chords in blocks of ten with a box round each block: a fine
    // chord of P is compared with the chords of the blocks it comes near,
    // still in Q's order, so the first meeting found is the same.
    constexpr size_t kBlock = 10;
    const size_t blocks = (tqs.size() + kBlock - 1) / kBlock;
    thread_local std::vector<detail::ChordBox> blockBoxes;
    blockBoxes.resize(blocks);
    for (size_t j = 0; j < tqs.size(); ++j) {
        const detail::ChordBox b = detail::chordBox(qs[j], qs[j + 1]);
        boxesQ[j] = b;
        detail::ChordBox& round = blockBoxes[j / kBlock];
        round = j % kBlock == 0 ? b
                                : detail::ChordBox{std::min(round.x0, b.x0), std::min(round.y0, b.y0),
                                                   std::max(round.x1, b.x1), std::max(round.y1, b.y1)};
    }
    detail::ChordBox all = blockBoxes[0];
    for (const detail::ChordBox& b : blockBoxes)
        all = {std::min(all.x0, b.x0), std::min(all.y0, b.y0), std::max(all.x1, b.x1), std::max(all.y1, b.y1)};

    Refined out;
    PointF prevP = BezierPoint(P, tP);
    for (const float tp : tps) {
        const PointF curP = BezierPoint(P, tp);
        const detail::ChordBox boxP = detail::chordBox(prevP, curP);
        if (!boxP.meets(all)) {
            prevP = curP;  // no fine chord of Q comes near this one
            continue;
        }
        for (size_t j = 0; j < tqs.size(); ++j) {
            if (j % kBlock == 0 && !boxP.meets(blockBoxes[j / kBlock])) {
                j += kBlock - 1;  // the whole block is apart
                continue;
            }
            const float tq = tqs[j];
            // Fine chords whose boxes are apart cannot meet: skip the arithmetic.
            if (!boxP.meets(boxesQ[j]))
                continue;
            const int r = ClassifyChords(prevP, curP, qs[j], qs[j + 1]);
            if (r == 0)
                continue;
            out.found = true;
            switch (r) {
            case 1: out = {tp, tq, qs[j + 1], true}; break;
            case 2: case 5: case 8: out = {tp - dP, tq, qs[j + 1], true}; break;
            case 3: case 6: out = {tp, tq - dQ, qs[j + 1], true}; break;
            case 4: case 7: out = {tp - dP, tq - dQ, qs[j], true}; break;
            default: out = {tp, tq - dQ, qs[j], true}; break;  // 9
            }
            return out;
        }
        prevP = curP;
    }
    return out;
}

} // namespace ModCombinFun
