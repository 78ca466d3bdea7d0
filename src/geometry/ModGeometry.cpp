#include "geometry/ModGeometry.h"

#include "geometry/LineIntserct.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// Nearest integer, halves to even (the default rounding mode of the FPU).
double roundHalfEven(double v)
{
    return std::nearbyint(v);
}

bool finite(PointF p)
{
    return std::isfinite(p.X) && std::isfinite(p.Y);
}

// Start angle of the relative measurement and the last absolute angle.
// Process-wide on purpose: one relative measurement runs at a time.
float g_angleStart = 0.0f;
double g_angleLast = 0.0;

} // namespace

// ---- distances and equality

double PointDistance(PointF p, PointF q)
{
    const float dx = p.X - q.X;
    const float dy = p.Y - q.Y;
    return std::sqrt(double(dx) * dx + double(dy) * dy);
}

int32_t PointDistanceInt(PointF p, PointF q)
{
    const double d = roundHalfEven(PointDistance(p, q));
    if (!(d <= double(INT32_MAX)))
        return INT32_MAX;
    return int32_t(d);
}

bool PointsEqual(PointF p, PointF q)
{
    constexpr float kThreshold = 1e-10f;
    return std::abs(p.X - q.X) < kThreshold && std::abs(p.Y - q.Y) < kThreshold;
}

float PointsEqualSingle(PointF p, PointF q)
{
    return PointsEqual(p, q) ? -1.0f : 0.0f;
}

// ---- lines, reflection, rotation

LineCoef LineThroughPoints(PointF p, PointF q)
{
    const double px = p.X, py = p.Y, qx = q.X, qy = q.Y;
    const double s = (qy - py >= 0) ? 1.0 : -1.0;
    return LineCoef{s * (qy - py), s * (px - qx), s * (py * qx - px * qy)};
}

PointF ReflectPoint(const LineCoef& line, PointF pt)
{
    const double a = line.A, b = line.B, c = line.C;
    const double n = a * a + b * b;
    if (!(n > 0.0) || !std::isfinite(n) || !std::isfinite(c))
        return pt;
    const double x = pt.X, y = pt.Y;
    const double rx = ((b * b - a * a) * x - 2 * a * b * y - 2 * a * c) / n;
    const double ry = ((a * a - b * b) * y - 2 * a * b * x - 2 * b * c) / n;
    return PointF(float(rx), float(ry));
}

PointF RotatePoint(PointF c, double angle, PointF pt)
{
    const float ox = pt.X - c.X;
    const float oy = pt.Y - c.Y;
    const double cs = std::cos(angle), sn = std::sin(angle);
    return PointF(float(ox * cs - oy * sn + c.X), float(oy * cs + ox * sn + c.Y));
}

// ---- screen angle

float PointAngle(PointF p, PointF q, bool& started, bool relative)
{
    if (!finite(p) || !finite(q))
        return 0.0f;
    float dx = p.X - q.X;
    float dy = p.Y - q.Y;
    if (dx == 0.0f)
        dx = 0.00001f;
    if (dy == 0.0f)
        dy = 0.00001f;
    if (!std::isfinite(dx) || !std::isfinite(dy))   // overflow of the difference
        return 0.0f;
    const double a = std::atan(double(dy) / double(dx));
    // The quadrant constants are 6.283 and 3.142, not 2π and π: every angle
    // the program measures (and the rotation snapping built on them) follows
    // these exact values, so they stay.
    double theta = a;
    if (dx > 0 && dy < 0)
        theta = a + 6.283;
    else if (dx < 0)
        theta = a + 3.142;
    const double deg = 360.0 - theta * 180.0 / 3.14159265;
    g_angleLast = deg;
    if (!relative)
        return float(deg);
    if (!started) {
        started = true;
        g_angleStart = float(std::trunc(deg));
    }
    const float d = float(std::trunc(deg)) - g_angleStart;
    return d >= 0 ? d : d + 360.0f;
}

float PointAngleStart()
{
    return g_angleStart;
}

void setPointAngleStart(float degrees)
{
    g_angleStart = degrees;
}

double PointAngleLast()
{
    return g_angleLast;
}

// ---- Bezier segments

PointF BezierPoint(std::span<const PointF, 4> seg, float t)
{
    const double u = 1.0 - t, td = t;
    const double b0 = u * u * u, b1 = 3 * td * u * u, b2 = 3 * td * td * u, b3 = td * td * td;
    return PointF(float(b0 * seg[0].X + b1 * seg[1].X + b2 * seg[2].X + b3 * seg[3].X),
                  float(b0 * seg[0].Y + b1 * seg[1].Y + b2 * seg[2].Y + b3 * seg[3].Y));
}

void SplitBezier(std::span<const PointF, 4> seg, float t,
                 std::span<PointF, 4> first, std::span<PointF, 4> second)
{
    PointF table[4][4];
    for (int k = 0; k < 4; ++k)
        table[k][0] = seg[k];
    const float u = 1.0f - t;
    for (int col = 1; col < 4; ++col)
        for (int row = col; row < 4; ++row) {
            const PointF a = table[row - 1][col - 1], b = table[row][col - 1];
            table[row][col] = PointF(u * a.X + t * b.X, u * a.Y + t * b.Y);
        }
    for (int k = 0; k < 4; ++k) {
        first[k] = table[k][k];
        second[k] = table[3][3 - k];
    }
}

void SplitBezierAt(std::span<const PointF, 4> points, double t,
                   std::span<PointF, 4> secondHalf, std::span<PointF, 4> firstHalfReversed)
{
    const BezierPoints in{points[0], points[1], points[2], points[3]};
    BezierPoints fwd = in;
    BezierPoints rev{in[3], in[2], in[1], in[0]};
    const double u = 1.0 - t;
    for (int level = 3; level >= 1; --level)
        for (int j = 0; j < level; ++j) {
            fwd[j] = PointF(float(u * fwd[j].X + t * fwd[j + 1].X),
                            float(u * fwd[j].Y + t * fwd[j + 1].Y));
            rev[j] = PointF(float(u * rev[j + 1].X + t * rev[j].X),
                            float(u * rev[j + 1].Y + t * rev[j].Y));
        }
    std::copy(fwd.begin(), fwd.end(), secondHalf.begin());
    std::copy(rev.begin(), rev.end(), firstHalfReversed.begin());
}

// ---- straight control points

namespace {

// Walks the whole-unit grid lines the segment p-q crosses, along x or along
// y, and takes the crossings that lie about `a` units (a - 1, a or a + 1,
// whole units) from the last point taken, starting at p: the first becomes
// r, the second s, the third ends the walk. A crossing at another distance
// leaves the last point where it was. Returns the number taken.
int walkForThirds(PointF p, PointF q, int a, bool alongX, PointF& r, PointF& s)
{
    const float from = alongX ? p.X : p.Y;
    const float to = alongX ? q.X : q.Y;
    const float step = to > from ? 1.0f : -1.0f;
    PointF last = p;
    int hits = 0;
    // A 32-bit loop variable: the crossings lie on the grid p.x, p.x ± 1, …
    // as a float counter reaches them.
    for (float v = from; step > 0 ? v <= to : v >= to; v += step) {
        float hx = 0, hy = 0;
        const int met = alongX ? LineIntserct(p.X, p.Y, q.X, q.Y, v, p.Y, v, q.Y, hx, hy)
                               : LineIntserct(p.X, p.Y, q.X, q.Y, p.X, v, q.X, v, hx, hy);
        if (!met)
            continue;
        const PointF hit(hx, hy);
        const int32_t d = PointDistanceInt(last, hit);
        if (d != a && d != a + 1 && d + 1 != a)
            continue;
        if (hits == 0)
            r = hit;
        else if (hits == 1)
            s = hit;
        if (++hits == 3)
            break;
        last = hit;
    }
    return hits;
}

} // namespace

void StraightBezierControls(PointF p, PointF q, PointF& r, PointF& s)
{
    if (!finite(p) || !finite(q))
        return;
    const double third = roundHalfEven(PointDistanceInt(p, q) / 3.0);
    // The unit walk needs a third that fits 16 bits and coordinates where a
    // 32-bit counter still steps by whole units (below 2^24); beyond that the
    // points go to exact thirds instead of an endless or overlong walk.
    constexpr float kUnitLimit = 16777216.0f;
    const float extent = std::max({std::abs(p.X), std::abs(p.Y), std::abs(q.X), std::abs(q.Y)});
    if (third > 32767.0 || extent >= kUnitLimit) {
        const double dx = (double(q.X) - p.X) / 3.0, dy = (double(q.Y) - p.Y) / 3.0;
        r = PointF(float(p.X + dx), float(p.Y + dy));
        s = PointF(float(q.X - dx), float(q.Y - dy));
        return;
    }
    const int a = int(third);
    if (q.X == p.X) {
        const bool down = q.Y > p.Y;
        r = PointF(p.X, down ? p.Y + a : p.Y - a);
        s = PointF(q.X, down ? q.Y - a : q.Y + a);
        return;
    }
    if (q.Y == p.Y) {
        const bool right = q.X > p.X;
        r = PointF(right ? p.X + a : p.X - a, p.Y);
        s = PointF(right ? q.X - a : q.X + a, q.Y);
        return;
    }
    if (walkForThirds(p, q, a, true, r, s) == 0)
        walkForThirds(p, q, a, false, r, s);
}

// ---- hit boxes

int HitEndpoint(PointF p, PointF q, float x, float y, float& ox, float& oy)
{
    auto inside = [x, y](PointF c) {
        return c.X - 5.0f < x && x < c.X + 5.0f && c.Y - 5.0f < y && y < c.Y + 5.0f;
    };
    if (inside(p)) {
        ox = p.X;
        oy = p.Y;
        return 2;
    }
    if (inside(q)) {
        ox = q.X;
        oy = q.Y;
        return 3;
    }
    return 0;
}

// ---- array helpers

bool SortLongs(std::span<int32_t> a, int n)
{
    if (n <= 0)
        return true;
    if (std::size_t(n) > a.size())
        return false;
    // Any exchange sort of integers ends in the same order.
    std::sort(a.begin(), a.begin() + n);
    return true;
}

int DropMarkedPoints(std::vector<MarkedPoint>& points, int n)
{
    const std::size_t count = std::min(std::size_t(std::max(n, 0)), points.size());
    std::vector<MarkedPoint> kept;
    kept.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        if (points[i].mark == 0)
            kept.push_back(points[i]);
    if (kept.size() < 2)
        return 0;
    points = std::move(kept);
    return int(points.size());
}

// ---- matrices

QTransform MirrorMatrix(const QRectF& rect, int axis, LineCoef& line)
{
    const float x = float(rect.x()), y = float(rect.y());
    const float w = float(rect.width()), h = float(rect.height());
    const PointF c(x + w / 2, y + h / 2);
    if (!finite(c)) {
        line = LineCoef{};
        return QTransform();
    }
    const bool leftRight = axis == 1;
    line = LineThroughPoints(c, leftRight ? PointF(c.X, c.Y + 100) : PointF(c.X + 100, c.Y));
    // Reflection across the centre line: the three rectangle corners mapped
    // onto their mirror images, which is x' = 2·c.x - x (or y' = 2·c.y - y).
    // The centre is used exactly; shifting by a rounded half size would move
    // an odd-sized item by half a pixel on every flip.
    if (leftRight)
        return QTransform(-1, 0, 0, 1, 2.0 * c.X, 0);
    return QTransform(1, 0, 0, -1, 0, 2.0 * c.Y);
}

QTransform AnchorScaleMatrix(const QRectF& rect, double sx, double sy, PointF offset,
                             double fx, double fy)
{
    const double kx = std::pow(10.0, (sx - 100.0) / 100.0);
    const double ky = std::pow(10.0, (sy - 100.0) / 100.0);
    const double x = float(rect.x()), y = float(rect.y());
    const double w = float(rect.width()), h = float(rect.height());
    // The rectangle's top-left corner goes to P0; the other two corners to
    // P0 + (w·kx, 0) and P0 + (0, h·ky). Built directly rather than from three
    // point pairs, so a rectangle of zero width or height still scales.
    const PointF p0(float(-fx * w * kx + roundHalfEven(w * fx) + offset.X),
                    float(-fy * h * ky + roundHalfEven(h * fy) + offset.Y));
    const double m[] = {kx, ky, x, y, p0.X, p0.Y};
    for (double v : m)
        if (!std::isfinite(v))
            return QTransform();
    return QTransform(kx, 0, 0, ky, p0.X - kx * x, p0.Y - ky * y);
}
