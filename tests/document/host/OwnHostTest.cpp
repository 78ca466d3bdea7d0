// A document needs no main window and no panels: on a host of its own (a
// layer list, colours and tool options held here) it draws two rectangles
// from real pointer events, selects them and unites them, reading the
// current layer, colours and line width from the host and telling it what a
// main window would show. This program is linked with the document library
// and nothing above it.
#include "document/Canvas.h"
#include "document/DocumentHost.h"
#include "files/ClipboardStore.h"
#include "document/ToolCodes.h"
#include "document/frmDocument.h"
#include "model/LayerTable.h"
#include "platform/Folders.h"
#include "platform/Settings.h"
#include "support/ScriptedDialogs.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

namespace {

// An in-memory layer list. Every getter that takes an index checks it with valid first and answers
// 0, an empty name or false outside the list, so the document can ask about any index. SelLayerID
// goes through GetLayerID: with the test's list and current 1, it gives 5.
class OwnLayers final : public LayerTable {
public:
    std::vector<LayerRecord> layers;
    // An index into layers, not a layer id. setSelLayerIndex stores it without a check, so it can
    // point past the list, and then SelLayerID gives 0.
    qint32 current = 0;

    qint32 LayerCount() const override { return qint32(layers.size()); }
    qint32 SelLayerIndex() const override { return current; }
    qint32 SelLayerID() const override { return GetLayerID(current); }
    qint32 GetLayerID(int i) const override { return valid(i) ? layers[size_t(i)].layerId : 0; }
    // A linear scan where the first matching id wins if two layers share one; nullopt when no
    // layer has the id.
    std::optional<int> indexOfId(qint32 id) const override
    {
        for (size_t i = 0; i < layers.size(); ++i)
            if (layers[i].layerId == id)
                return int(i);
        return std::nullopt;
    }
    QString LayerName(int i) const override { return valid(i) ? layers[size_t(i)].name : QString(); }
    bool LayerSelect(int i) const override { return valid(i) && layers[size_t(i)].selected; }
    bool isHideLayer(int i) const override { return valid(i) && layers[size_t(i)].hidden; }
    bool isLockLayer(int i) const override { return valid(i) && layers[size_t(i)].locked; }
    bool isLinkLayerCheck(int i) const override { return valid(i) && layers[size_t(i)].linked; }
    void reSet() override { layers.clear(); }
    // A negative count is clamped to zero; growing the list appends default records, which
    // LoadLayers then fills in by index.
    void setLayerCount(qint32 count) override { layers.resize(size_t(std::max(count, 0))); }
    void setSelLayerIndex(qint32 index) override { current = index; }
    void LoadLayers(const QString& name, bool selected, bool hidden, bool locked, bool linked, qint32 id,
                    int i) override
    {
        // Writes only into slots that already exist, so setLayerCount must come first; a call with
        // an index outside the list is dropped without a word.
        if (valid(i))
            layers[size_t(i)] = LayerRecord{name, selected, hidden, locked, linked, id, {}};
    }
    void Refreshs() override {}

private:
    bool valid(int i) const { return i >= 0 && i < int(layers.size()); }
};

// Stands in for everything above the document: colours and tool options are plain fields the test
// sets before drawing, showPosition keeps the last text, menus and keys do nothing, and every
// document counts as active.
class OwnHost final : public DocumentHost {
public:
    // Members are built in declaration order, so m_home's temporary folder exists before m_folders
    // and m_settings take paths inside it, and m_clipboard then takes its folder from m_folders;
    // reordering the private fields breaks this.
    OwnHost()
        : m_folders(m_home.path() + QLatin1Char('/')), m_settings(m_home.path() + QStringLiteral("/s.ini")),
          m_clipboard(m_folders.clipboard())
    {
    }

    OwnLayers layers;
    // The border colour is the one drawn segments are expected to carry; pickColors overwrites all
    // three at once.
    Argb front = 0xFF000000u, back = 0xFFFFFFFFu, border = 0xFF2040C0u;
    ToolOptions options;
    ScriptedDialogs script;
    QString position;                       // the last position shown

    LayerTable& layerList() override { return layers; }
    void prepareRightMenu(const frmDocument&, QPointF) override {}
    void popUpRightMenu(QPoint) override {}
    Argb ColorFront() const override { return front; }
    Argb ColorBack() const override { return back; }
    Argb ColorBorder() const override { return border; }
    int activeColorSlot() const override { return 1; }
    // The comma operator assigns all three fields, left to right.
    void pickColors(Argb f, Argb b, Argb d) override { front = f, back = b, border = d; }
    void HotKey(int) override {}
    void ToolForKey(int) override {}
    ToolOptions toolOptions() const override { return options; }
    void setLineWidthValue(float width) override { options.lineWidth = width; }
    void showPosition(const frmDocument&, const QString& text) override { position = text; }
    void setHideBorderTick(const frmDocument&, bool) override {}
    bool isActiveDocument(const frmDocument&) const override { return true; }
    Dialogs& dialogs() override { return script; }
    Folders& folders() override { return m_folders; }
    Settings& settings() override { return m_settings; }
    ClipboardStore& clipboard() override { return m_clipboard; }

private:
    // Destroyed last, after the clipboard, settings and folders that use its path.
    QTemporaryDir m_home;
    Folders m_folders;
    Settings m_settings;
    ClipboardStore m_clipboard;
};

// Moves to the start first so the press lands on a hovered point, then passes a midpoint and the
// end before the release, so the tool sees at least one drag step.
void drag(QWidget* surface, QPoint from, QPoint to)
{
    QTest::mouseMove(surface, from);
    QTest::mousePress(surface, Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(surface, (from + to) / 2);
    QTest::mouseMove(surface, to);
    QTest::mouseRelease(surface, Qt::LeftButton, Qt::NoModifier, to);
}

// Moving before the click is what makes the host's shown position follow the click point.
void click(QWidget* surface, QPoint at, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QTest::mouseMove(surface, at);
    QTest::mouseClick(surface, Qt::LeftButton, mods, at);
}

} // namespace

TEST(OwnHost, DocumentDrawsAndUnitesTwoRectanglesWithoutTheProgram)
{
    OwnHost host;
    host.layers.layers = {{QStringLiteral("Layer 1"), false, false, false, false, 1, {}},
                          {QStringLiteral("Layer 2"), true, false, false, false, 5, {}}};
    host.layers.current = 1;
    host.options.lineWidth = 2.0f;

    // The document keeps a reference to host, which is declared first and so outlives it.
    frmDocument doc(host);
    doc.resize(400, 300);
    doc.setBackgroundColor(sysRgb(255, 255, 255));
    doc.SettingPlane(200, 100);
    doc.show();   // hover moves reach visible widgets only
    doc.RefreshAndDraw(true);
    QWidget* surface = doc.surface();
    QTest::mouseMove(surface, {399, 299});   // moves start from a corner no step uses
    // The rectangles and the containment checks use document coordinates; adding shift, truncated
    // to whole pixels, turns them into surface and back-buffer pixels.
    const QPoint shift(int(doc.viewOffset.X), int(doc.viewOffset.Y));

    // Two overlapping rectangles, 120..180 x 120..160 and 150..220 x 140..180.
    doc.setTool(tool_code::kRectangle);
    drag(surface, QPoint(120, 120) + shift, QPoint(180, 160) + shift);
    drag(surface, QPoint(150, 140) + shift, QPoint(220, 180) + shift);
    // Each drag yields one closed region.
    ASSERT_EQ(doc.regionCount, 2);
    // Every segment takes the current layer's id (index 1, id 5), the host's border colour and the
    // option width of 2.
    for (int i = 0; i < doc.pathCount; ++i) {
        EXPECT_EQ(doc.paths[size_t(i)].layerId, 5);
        EXPECT_EQ(doc.paths[size_t(i)].color, 0xFF2040C0u);
        EXPECT_FLOAT_EQ(doc.paths[size_t(i)].width, 2.0f);
    }

    doc.setTool(tool_code::kSelection);
    // Made before the clicks so it records any command-state change that selecting causes.
    QSignalSpy commandsLookAgain(&doc, &frmDocument::commandStateChanged);
    click(surface, QPoint(130, 125) + shift);
    // (130, 125) lies only in the first rectangle and (210, 175) only in the second; Shift adds
    // the second to the selection rather than replacing it.
    click(surface, QPoint(210, 175) + shift, Qt::ShiftModifier);
    EXPECT_EQ(host.position, QStringLiteral("%1, %2").arg(210 + shift.x()).arg(175 + shift.y()));
    ASSERT_EQ(doc.SeledRegions(), 2);
    EXPECT_FALSE(commandsLookAgain.isEmpty());

    // The loop below only requires that exactly one region is left not deleted, whichever slot it
    // is in.
    doc.CombinRegion(0);
    int live = -1;
    for (int i = 0; i < doc.regionCount; ++i)
        if (!doc.regions[size_t(i)].deleted) {
            EXPECT_EQ(live, -1) << "more than one region after the union";
            live = i;
        }
    ASSERT_GE(live, 0);
    const RegionRecord& united = doc.regions[size_t(live)];
    EXPECT_EQ(united.layerId, 5);
    // One point from each rectangle and one from their overlap. The two outside points are the
    // empty corners: below the first and left of the second, and right of the first and above the
    // second.
    for (QPointF in : {QPointF(130, 125), QPointF(165, 150), QPointF(210, 175)})
        EXPECT_TRUE(united.outline.contains(in)) << in.x() << ", " << in.y();
    for (QPointF out : {QPointF(130, 175), QPointF(210, 125)})
        EXPECT_FALSE(united.outline.contains(out)) << out.x() << ", " << out.y();

    // Drawn: the outer border in the host's colour, no border left where the
    // first rectangle's right side crossed the second.
    doc.RefreshAndDraw();
    const QImage& shown = doc.backBuffer();
    // (120, 140) is on the first rectangle's left border; (180, 150) lies inside the second, where
    // the first's right side used to cross it.
    EXPECT_EQ(shown.pixelColor(QPoint(120, 140) + shift), QColor(0x2040C0));
    EXPECT_EQ(shown.pixelColor(QPoint(180, 150) + shift), QColor(Qt::white));
    EXPECT_TRUE(host.script.messages().empty());
}
