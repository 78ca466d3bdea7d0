#pragma once
// A document set up as a new one is (page set, one layer "Layer 1"), with
// helpers that edit it through the model as the commands do and record a
// history step with an ordinary redraw, and a field-by-field picture of the
// document's state to compare restored states against.

#include "history/ClsUnRedo.h"
#include "layers/FrmLayer.h"
#include "support/DocFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace history_test {

// What a restore must bring back, field by field. Slots recorded deleted
// carry only their mark (their other fields are stale by design).
struct DocState {
    qint32 pathCount = 0, regionCount = 0, seledPaths = 0, seledRegions = 0;
    std::vector<PathRecord> paths;
    std::vector<RegionRecord> regions;
    std::vector<qint32> seledRegionList;
    std::vector<SeledPathEntry> seledPathList;
    std::vector<LayerRecord> layers;
    qint32 layerIndex = 0;

    static DocState of(const frmDocument& doc, const FrmLayer& panel);
};

// Empty when equal; otherwise the first difference, named.
std::string difference(const DocState& want, const DocState& got);

class HistoryFixture : public ::testing::Test {
protected:
    DocFixture f;
    frmDocument& doc = f.doc;
    FrmLayer& panel = f.ws.layers();

    void SetUp() override;

    // A rectangle region from four new segments on the current layer,
    // filled with `fill`; nothing is left selected. Not yet recorded.
    int rect(float x, float y, float w, float h, Argb fill = 0xFF336699u);
    // An ordinary redraw: the step is recorded.
    void record() { doc.RefreshAndDraw(); }
    DocState state() const { return DocState::of(doc, panel); }
    ClsUnRedo& history() { return doc.history(); }
};

} // namespace history_test
