#pragma once
// A headless workspace and one document window on it, in one line:
//     DocFixture f;  f.doc.CreateRegion();
// The document's surface is 400 x 300 pixels. Helpers add straight segments
// and select them as the canvas would.

#include "document/frmDocument.h"
#include "support/TestEnv.h"

#include <initializer_list>
#include <memory>
#include <vector>

class DocFixture {
public:
    DocFixture();
    ~DocFixture();

    TestEnv env;

private:
    std::unique_ptr<frmDocument> m_doc;   // made before the references below

public:
    Workspace& ws;
    frmDocument& doc;

    // A straight segment from a to b (controls on the end points), layer 0,
    // opaque black, 1 px; returns its slot (the test fails when it is refused).
    int line(PointF a, PointF b);
    // Straight segments through the points in order, each selected.
    std::vector<int> selectedPolyline(std::initializer_list<PointF> points);
    void select(int pathIndex);
};

// The slots of the document's regions that are not deleted, in order.
inline std::vector<int> liveRegions(const frmDocument& doc)
{
    std::vector<int> out;
    for (int i = 0; i < doc.regionCount; ++i)
        if (!doc.regions[size_t(i)].deleted)
            out.push_back(i);
    return out;
}
