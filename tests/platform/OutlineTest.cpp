// Outlines under the program's drawing rules: flattening within the
// flatness, odd-even fill, stroked hits, whole-pixel bounds.
#include "platform/Outline.h"

#include <QTransform>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <random>

namespace {

QPointF bezier(const QPointF c[4], double t)
{
    const double u = 1 - t;
    return u * u * u * c[0] + 3 * t * u * u * c[1] + 3 * t * t * u * c[2] + t * t * t * c[3];
}

double distanceToSegment(QPointF p, QPointF a, QPointF b)
{
    const QPointF d = b - a;
    const double len2 = QPointF::dotProduct(d, d);
    const double t = len2 > 0 ? std::clamp(QPointF::dotProduct(p - a, d) / len2, 0.0, 1.0) : 0.0;
    const QPointF f = a + t * d;
    return std::hypot(p.x() - f.x(), p.y() - f.y());
}

double distanceToPolyline(QPointF p, const std::vector<QPointF>& pts)
{
    double best = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i + 1 < pts.size(); ++i)
        best = std::min(best, distanceToSegment(p, pts[i], pts[i + 1]));
    return best;
}

// Every point of the curve lies within the flatness of the chords, and every
// chord end lies on the curve.
void expectWithinFlatness(const QPointF c[4], double flatness, const char* what)
{
    QPainterPath path;
    path.moveTo(c[0]);
    path.cubicTo(c[1], c[2], c[3]);
    const std::vector<QPointF> pts = flattenOutline(path, flatness);
    ASSERT_GE(pts.size(), 2u) << what;
    EXPECT_EQ(pts.front(), c[0]) << what;
    EXPECT_EQ(pts.back(), c[3]) << what;
    for (int k = 0; k <= 400; ++k) {
        const double d = distanceToPolyline(bezier(c, k / 400.0), pts);
        ASSERT_LE(d, flatness + 1e-9) << what << " at t = " << k / 400.0;
    }
}

TEST(FlattenOutline, EveryChordWithinTheFlatnessOfRandomCurves)
{
    std::mt19937 rng(20240611);
    std::uniform_real_distribution<double> coord(-500, 500);
    for (double flatness : {0.25, 2.0}) {
        for (int i = 0; i < 150; ++i) {
            const QPointF c[4] = {{coord(rng), coord(rng)}, {coord(rng), coord(rng)},
                                  {coord(rng), coord(rng)}, {coord(rng), coord(rng)}};
            expectWithinFlatness(c, flatness, "random curve");
        }
    }
}

TEST(FlattenOutline, CurvesThatFoolALineDistanceTest)
{
    // Control points on the chord's line but beyond its ends: the curve runs
    // out past the chord and must not be taken as flat.
    const QPointF overshoot[4] = {{0, 0}, {-50, 0}, {60, 0}, {10, 0}};
    expectWithinFlatness(overshoot, 0.25, "overshoot");
    // A loop that ends where it starts: a chord of zero length.
    const QPointF loop[4] = {{0, 0}, {100, 100}, {-100, 100}, {0, 0}};
    expectWithinFlatness(loop, 0.25, "loop");
}

TEST(FlattenOutline, PointsInOrderAndFiguresClosed)
{
    QPainterPath arch;
    arch.moveTo(0, 0);
    arch.cubicTo(30, 100, 70, 100, 100, 0);
    const std::vector<QPointF> pts = flattenOutline(arch, 0.25);
    for (std::size_t i = 1; i < pts.size(); ++i)
        ASSERT_GT(pts[i].x(), pts[i - 1].x()) << i;

    QPainterPath two;
    two.addEllipse(QRectF(0, 0, 40, 20));
    two.moveTo(100, 100);
    two.lineTo(120, 100);
    two.cubicTo(130, 110, 130, 130, 110, 130);
    two.closeSubpath();
    two.moveTo(200, 0);   // an open figure
    two.lineTo(210, 5);
    std::vector<std::size_t> starts;
    const std::vector<QPointF> all = flattenOutline(two, 0.25, &starts);
    ASSERT_EQ(starts.size(), 3u);
    EXPECT_EQ(starts[0], 0u);
    EXPECT_EQ(all[starts[1] - 1], all[0]);              // the ellipse ends at its start
    EXPECT_EQ(all[starts[2] - 1], all[starts[1]]);      // so does the closed curve figure
    EXPECT_EQ(all.back(), QPointF(210, 5));
}

TEST(FlattenOutline, BadInputEndsWithoutHanging)
{
    QPainterPath curve;
    curve.moveTo(0, 0);
    curve.cubicTo(1e9, 1e9, -1e9, 1e9, 5, 5);
    EXPECT_LE(flattenOutline(curve, 1e-12).size(), 65537u);   // bounded subdivision
    EXPECT_EQ(flattenOutline(curve, std::nan("")).size(), flattenOutline(curve, 0.25).size());

    QPainterPath broken = curve;
    broken.setElementPositionAt(1, std::nan(""), 0);
    const std::vector<QPointF> pts = flattenOutline(broken, 0.25);
    ASSERT_EQ(pts.size(), 2u);                    // passed through, not subdivided
    EXPECT_EQ(pts.back(), QPointF(5, 5));
    EXPECT_EQ(itemBounds(broken), QRectF());
    EXPECT_FALSE(pointOnStroke(broken, QPointF(0, 0), 2));
    EXPECT_TRUE(flattenOutline(QPainterPath(), 0.25).empty());
}

TEST(HitTests, OddEvenFillAndStrokedLine)
{
    QPainterPath frame;
    frame.addRect(0, 0, 100, 100);
    frame.addRect(25, 25, 50, 50);   // same direction: a hole only under odd-even
    frame.setFillRule(Qt::WindingFill);
    EXPECT_TRUE(pointInFill(frame, QPointF(10, 10)));
    EXPECT_FALSE(pointInFill(frame, QPointF(50, 50)));
    EXPECT_FALSE(pointInFill(frame, QPointF(150, 50)));
    EXPECT_FALSE(pointInFill(frame, QPointF(qQNaN(), 50)));

    EXPECT_TRUE(pointOnStroke(frame, QPointF(101.9, 50), 4));
    EXPECT_FALSE(pointOnStroke(frame, QPointF(102.1, 50), 4));
    EXPECT_FALSE(pointOnStroke(frame, QPointF(50, 50), 4));
    EXPECT_TRUE(pointOnStroke(frame, QPointF(100.4, 50), qQNaN()));   // one unit wide
    EXPECT_FALSE(pointOnStroke(QPainterPath(), QPointF(0, 0), 4));
}

QPainterPath rectPath(const QRectF& r)
{
    QPainterPath p;
    p.addRect(r);
    return p;
}

TEST(ItemBounds, PixelsWhoseCentresLieInTheShape)
{
    struct Case { const char* name; QPainterPath outline; QRectF bounds; };
    QPainterPath arch;   // control points reach y = 100, the curve only 75
    arch.moveTo(0, 0);
    arch.cubicTo(0, 100, 100, 100, 100, 0);
    arch.closeSubpath();
    QPainterPath line;   // no height: no pixel centre inside
    line.moveTo(0, 10);
    line.lineTo(50, 10);
    const Case cases[] = {
        {"whole coordinates", rectPath({10, 10, 100, 50}), {10, 10, 100, 50}},
        {"shifted by 0.3", rectPath({10.3, 10.3, 100, 50}), {10, 10, 100, 50}},
        {"shifted by 0.7", rectPath({10.7, 10.7, 100, 50}), {11, 11, 100, 50}},
        {"centres on the edges count", rectPath({0.5, 0.5, 2, 2}), {0, 0, 3, 3}},
        {"curve, not control points", arch, {0, 0, 100, 75}},
        {"line", line, {0, 10, 50, 0}},
        {"empty", QPainterPath(), QRectF()},
    };
    for (const Case& c : cases) {
        const QRectF b = itemBounds(c.outline);
        EXPECT_EQ(b, c.bounds) << c.name;
        EXPECT_GE(b.width(), 0) << c.name;
        // Measured again on its own rectangle, a box stays the same box.
        if (!b.isNull()) {
            EXPECT_EQ(itemBounds(rectPath(b)), b) << c.name;
        }
    }
}

TEST(ItemBounds, ScaledSelectionMeasuresItsNewSize)
{
    // Dragging the bottom-right handle of a 100 x 50 selection by (+10, +20)
    // scales it about its top-left corner by 110/100 and 70/50.
    const QPainterPath selection = rectPath({40, 30, 100, 50});
    const QRectF b = itemBounds(selection);
    ASSERT_EQ(b, QRectF(40, 30, 100, 50));
    QTransform m;
    m.translate(b.x(), b.y());
    m.scale((b.width() + 10) / b.width(), (b.height() + 20) / b.height());
    m.translate(-b.x(), -b.y());
    EXPECT_EQ(itemBounds(m.map(selection)), QRectF(40, 30, 110, 70));
}

} // namespace
