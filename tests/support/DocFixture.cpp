/*
 * Builds a DocFixture: the TestEnv first, then a 400 x 300 document on its workspace. line adds a
 * straight path whose control points sit on its ends. selectedPolyline chains such lines and
 * selects each one. Failures are reported through gtest, so they show in the calling test.
 */
#include "support/DocFixture.h"

#include <gtest/gtest.h>

namespace {
std::unique_ptr<frmDocument> makeDocument(Workspace& ws)
{
    auto doc = std::make_unique<frmDocument>(ws);
    doc->resize(400, 300);
    return doc;
}
} // namespace

// Members start in their declared order (env, m_doc, ws, doc), so the workspace exists before
// makeDocument uses it, and doc binds only after m_doc is set.
DocFixture::DocFixture() : m_doc(makeDocument(env.ws())), ws(env.ws()), doc(*m_doc) {}

DocFixture::~DocFixture() = default;

int DocFixture::line(PointF a, PointF b)
{
    PathRecord p;
    p.curve = {a, a, b, b};
    p.color = 0xFF000000u;
    p.width = 1.0f;
    p.pen = makeSegmentPen(p.color, p.width, 0);
    const std::optional<int> slot = doc.addPath(p);
    EXPECT_TRUE(slot.has_value()) << "path refused";
    // A refused path has already failed the test above and returns -1.
    return slot.value_or(-1);
}

std::vector<int> DocFixture::selectedPolyline(std::initializer_list<PointF> points)
{
    std::vector<int> out;
    const PointF* prev = nullptr;
    for (const PointF& p : points) {
        if (prev) {
            out.push_back(line(*prev, p));
            select(out.back());
        }
        // prev points into the initializer list, which lives for the whole loop. N points give N -
        // 1 segments, so three points give two slots.
        prev = &p;
    }
    return out;
}

void DocFixture::select(int pathIndex)
{
    EXPECT_TRUE(doc.appendSeledPath(pathIndex));
}
