// What the panel hands the tool palette: a push that changes a colour may
// restyle the selection; a push that changes none (a swatch press or
// release, a slider let go unchanged), the selection's colours and the
// canvas pick are reloads (dontRefresh), which never restyle anything.
#include "app/Workspace.h"
#include "colour/ColorsHost.h"
#include "colour/FrmColor.h"
#include "controls/CtlScroll.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

struct Push {
    Argb front, back, border;
    int slot;
    bool dontRefresh;
};

// The program's own settings, folders and dialogs; the palette's update recorded.
class RecordingHost final : public ColorsHost {
public:
    explicit RecordingHost(Workspace& ws) : m_ws(ws) {}
    std::vector<Push> pushes;

    void GetColor(Argb front, Argb back, Argb border, int slot, bool dontRefresh) override
    {
        pushes.push_back({front, back, border, slot, dontRefresh});
    }
    frmDocument* activeDocument() const override { return nullptr; }
    void activateMainWindow() override {}
    void ToolForKey(int) override {}
    Dialogs& dialogs() override { return m_ws.dialogs(); }
    Folders& folders() override { return m_ws.folders(); }
    Settings& settings() override { return m_ws.settings(); }

private:
    Workspace& m_ws;
};

void moveHeld(QWidget* w, QPoint p)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(p), w->mapToGlobal(QPointF(p)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(w, &move);
}

} // namespace

TEST(ColourPushes, OnlyPushesThatChangeAColourMayRestyleTheSelection)
{
    TestEnv env;
    RecordingHost host(env.ws());
    FrmColor panel(host);
    panel.show();
    ASSERT_EQ(host.pushes.size(), 1u);   // the load: a reload
    EXPECT_TRUE(host.pushes.back().dontRefresh);
    EXPECT_EQ(host.pushes.back().slot, FrmColor::kBack);

    struct Step { const char* name; std::function<void()> act; bool dontRefresh; };
    QWidget* rTrack = panel.slider(0)->ScrollBG();
    const Step steps[] = {
        {"swatch press and release", [&] { QTest::mouseClick(&panel, Qt::LeftButton, {}, FrmColor::swatchRect(0).center()); }, true},
        {"slider let go unchanged", [&] { QTest::mouseClick(rTrack, Qt::LeftButton, {}, QPoint(60, 8)); }, true},
        {"slider dragged", [&] {
             QTest::mousePress(rTrack, Qt::LeftButton, {}, QPoint(1, 8));
             moveHeld(rTrack, QPoint(50, 8));
             QTest::mouseRelease(rTrack, Qt::LeftButton, {}, QPoint(50, 8));
         }, false},
        {"hue field press", [&] { QTest::mouseClick(&panel, Qt::LeftButton, {}, FrmColor::kHueField.center()); }, false},
        {"the selection's colours", [&] { panel.showColors(0xFF010203u, 0xFF040506u, 0xFF070809u); }, true},
        {"a colour set by the program", [&] { panel.setColorLine(0xFFAABBCCu); }, false},
        {"the same colour again", [&] { panel.setColorLine(0xFFAABBCCu); }, true},
    };
    for (const Step& s : steps) {
        const size_t before = host.pushes.size();
        s.act();
        ASSERT_EQ(host.pushes.size(), before + 1) << s.name;
        EXPECT_EQ(host.pushes.back().dontRefresh, s.dontRefresh) << s.name;
        EXPECT_EQ(host.pushes.back().front, panel.ColorFront()) << s.name;
        EXPECT_EQ(host.pushes.back().back, panel.ColorBottom()) << s.name;
        EXPECT_EQ(host.pushes.back().border, panel.ColorLine()) << s.name;
        EXPECT_EQ(host.pushes.back().slot, panel.colorType()) << s.name;
    }
    // The selection's colours keep the active slot (front, from the swatch press).
    EXPECT_EQ(host.pushes[host.pushes.size() - 3].slot, FrmColor::kFront);
}
