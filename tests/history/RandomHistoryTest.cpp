// A long random sequence of edits, each recorded; then every state is walked
// back to the first and forward to the last, and each must match what the
// document was when it was recorded, field by field.
#include "history/HistoryFixture.h"

#include <cstdio>
#include <random>

namespace history_test {
namespace {

// Adds a seeded generator and edit helpers that change the document directly; nothing here
// records, so the test must call record() after each edit.
class RandomEdits : public HistoryFixture {
protected:
    // Default-seeded at construction; the test reseeds it before any use, so the edit sequence
    // depends only on the chosen seed.
    std::mt19937 rng;

    // Returns a value in [0, n-1], for example pick(9) gives 0 to 8; n must be at least 1, or the
    // distribution's range is empty.
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }
    float coord(float max) { return std::uniform_real_distribution<float>(0.0f, max)(rng); }

    // Region slots stay in the arrays after deletion, so live regions are found by their deleted
    // flag rather than by index range alone.
    std::vector<int> liveRegions() const
    {
        std::vector<int> out;
        for (int i = 0; i < doc.regionCount; ++i)
            if (!doc.regions[size_t(i)].deleted)
                out.push_back(i);
        return out;
    }

    void addShape()
    {
        // Alpha is forced to 0xFF and only the low 24 bits are random; width is 5 to 45 and height
        // 5 to 35, so a shape never has zero size.
        rect(coord(150), coord(80), 5 + coord(40), 5 + coord(30), 0xFF000000u | Argb(rng() & 0xFFFFFF));
    }
    void move(int r)
    {
        // Each offset lies in [-10, 10), so a move can go either way.
        const float dx = coord(20) - 10, dy = coord(20) - 10;
        for (qint32 e : doc.regions[size_t(r)].edges)
            for (PointF& p : doc.paths[size_t(e)].curve)
                p = PointF(p.X + dx, p.Y + dy);
        doc.regions[size_t(r)].dirty = true;
    }
    void remove(int r)
    {
        for (qint32 e : doc.regions[size_t(r)].edges)
            doc.DeletePathSlot(e);
        doc.DeleteRegionSlot(r);
    }
    void group(int a, int b)
    {
        // Each region lists only the other; when any() gave the same index twice, the region lists
        // itself.
        doc.regions[size_t(a)].groupMembers = {b};
        doc.regions[size_t(b)].groupMembers = {a};
        doc.regions[size_t(a)].groupCount = doc.regions[size_t(b)].groupCount = 1;
    }
    // Swaps whole records, so each index now holds the other region's data, edges included.
    void restack(int a, int b) { std::swap(doc.regions[size_t(a)], doc.regions[size_t(b)]); }
    void relayer(int r)
    {
        const qint32 id = panel.GetLayerID(pick(panel.LayerCount()));
        doc.regions[size_t(r)].layerId = id;
        for (qint32 e : doc.regions[size_t(r)].edges)
            doc.paths[size_t(e)].layerId = id;
    }
    void select(int r)
    {
        // Clearing first leaves exactly one selected region together with its own edges.
        doc.ClearSeled();
        doc.appendSeledRegion(r);
        for (qint32 e : doc.regions[size_t(r)].edges)
            f.select(e);
    }

    void randomEdit()
    {
        const std::vector<int> live = liveRegions();
        // With fewer than two live regions only a shape is added, for example on the very first
        // edit; otherwise cases 0 and 1 both add, so adding is twice as likely as any other edit.
        const int op = live.size() < 2 ? 0 : pick(9);
        auto any = [&] { return live[size_t(pick(int(live.size())))]; };
        switch (op) {
        case 0: case 1: addShape(); break;
        case 2: move(any()); break;
        case 3: remove(any()); break;
        case 4: group(any(), any()); break;
        case 5: restack(any(), any()); break;
        case 6: relayer(any()); break;
        case 7: select(any()); break;
        default:
            // The layer list grows only up to five layers; after that this case just clears the
            // selection.
            if (panel.LayerCount() < 5)
                panel.NewLayer();
            else
                doc.ClearSeled();
            break;
        }
    }
};

TEST_F(RandomEdits, UndoEverythingThenRedoEverything)
{
    // One fixed sequence, so a failure comes back on every run;
    // $QC_RANDOM_SEED tries another.
    const unsigned seed = qEnvironmentVariableIsSet("QC_RANDOM_SEED")
                              ? unsigned(qEnvironmentVariableIntValue("QC_RANDOM_SEED"))
                              : 20261213u;
    // The seed is printed and traced so a failing run can be repeated by setting QC_RANDOM_SEED to
    // it.
    std::printf("random history seed %u\n", seed);
    rng.seed(seed);
    SCOPED_TRACE("seed " + std::to_string(seed));
    constexpr int kEdits = 300;
    // With the default depth of 100 the oldest states would be dropped and the walk back to state
    // 0 would fail.
    history().setMax(kEdits);   // deep enough to keep every state
    std::vector<DocState> states;
    for (int i = 0; i < kEdits; ++i) {
        randomEdit();
        record();
        states.push_back(state());
    }
    // After the last record the document is at state 299, so the walk starts at 298 and 299 undo
    // steps reach state 0.
    for (int i = kEdits - 2; i >= 0; --i) {
        ASSERT_TRUE(doc.GetUndo()) << "state " << i;
        doc.SetUndo();
        ASSERT_EQ(difference(states[size_t(i)], state()), "") << "undo to state " << i;
    }
    EXPECT_FALSE(doc.GetUndo());
    // Redo walks forward from state 1 to state 299, retracing every recorded state.
    for (int i = 1; i < kEdits; ++i) {
        ASSERT_TRUE(doc.GetRedo()) << "state " << i;
        doc.setRedo();
        ASSERT_EQ(difference(states[size_t(i)], state()), "") << "redo to state " << i;
    }
    EXPECT_FALSE(doc.GetRedo());
}

} // namespace
} // namespace history_test
