// The Image menu and the image brushes from the main window, the way a user
// goes: rectangles drawn and selected with real drags, the menu's own
// actions, a brush stroke with real mouse events, and Ctrl+Z back.
#include "app/FrmMain.h"
#include "app/Workspace.h"
#include "document/Canvas.h"
#include "support/TestEnv.h"
#include "MainWindowSupport.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

QAction* imageEntry(FrmMain& main, const QString& caption)
{
    QMenu* menu = main.imageMenu();
    emit menu->aboutToShow();   // its enabling rules run as it opens
    return findEntry(menu->actions(), {caption});
}

} // namespace

TEST(ImageCommands, ConvertBlurAndBrushThenThreeUndosBringTheRectanglesBack)
{
    TestEnv env;
    env.dialogs().answerAllMessages(MsgAnswer::Ok);
    MainWithFiles main(env.ws());
    ASSERT_TRUE(showActive(main));
    main.newDocument();
    frmDocument& doc = *main.ActiveDocFrm();
    doc.RefreshAndDraw(true);
    QWidget* surface = doc.surface();
    const QPoint o(int(doc.viewOffset.X), int(doc.viewOffset.Y));
    const QPoint page(int(doc.pageRect.left), int(doc.pageRect.top));

    env.ws().tool().ToolForKey(Qt::Key_R);   // the rectangle tool
    dragOnSurface(surface, o + page + QPoint(4, 4), o + page + QPoint(24, 20));
    dragOnSurface(surface, o + page + QPoint(30, 10), o + page + QPoint(50, 30));
    ASSERT_EQ(liveRegions(doc), (std::vector<int>{0, 1}));
    // Filled as the flood fill will fill them (the canvas has no fill tool yet).
    doc.regions[0].fillColor = 0xFFFF0000u;
    doc.regions[1].fillColor = 0xFF0000FFu;
    doc.regions[0].dirty = doc.regions[1].dirty = true;
    doc.RefreshAndDraw();
    env.ws().tool().ToolForKey(Qt::Key_S);   // the selection tool
    dragOnSurface(surface, o + page + QPoint(-2, -2), o + page + QPoint(60, 40));
    ASSERT_EQ(doc.SeledRegions(), 2);

    QAction* blur = imageEntry(main, QStringLiteral("Blur..."));
    ASSERT_NE(blur, nullptr);
    EXPECT_FALSE(blur->isEnabled()) << "no picture selected";
    QAction* convert = imageEntry(main, QStringLiteral("&Convert to Image..."));
    ASSERT_NE(convert, nullptr);
    ASSERT_TRUE(convert->isEnabled());
    const int beforeConvert = doc.history().Pointer();
    convert->trigger();
    EXPECT_EQ(doc.history().Pointer(), beforeConvert + 1);
    ASSERT_EQ(liveRegions(doc), std::vector<int>{0});
    ASSERT_EQ(doc.regions[0].kind, kImageRegion);
    const QImage converted(doc.regions[0].imageFile);
    ASSERT_FALSE(converted.isNull());
    EXPECT_EQ(converted.pixelColor(15, 13).alpha(), 255) << "the first rectangle, filled, is in the picture";

    dragOnSurface(surface, o + page + QPoint(-3, -3), o + page + QPoint(70, 50));
    ASSERT_EQ(doc.SeledRegions(), 1);
    blur = imageEntry(main, QStringLiteral("Blur..."));
    ASSERT_TRUE(blur->isEnabled());
    const int pointer = doc.history().Pointer();
    blur->trigger();
    EXPECT_EQ(doc.history().Pointer(), pointer + 1) << env.dialogs().messageTexts().join(QStringLiteral(" | ")).toStdString();
    const QImage blurred(doc.regions[0].imageFile);
    EXPECT_NE(blurred, converted);

    doc.setTool(40);
    doc.setBrushSize(6);
    doc.setBrushExposure(255);
    dragOnSurface(surface, o + page + QPoint(6, 12), o + page + QPoint(45, 18));
    const QImage brushed(doc.regions[0].imageFile);
    EXPECT_NE(brushed, blurred);
    doc.setTool(0);

    // Undo: the stroke, the blur, the selection of the picture (conversion
    // leaves nothing selected), the conversion.
    QTest::keyClick(surface, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(QImage(doc.regions[0].imageFile), blurred);
    QTest::keyClick(surface, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(QImage(doc.regions[0].imageFile), converted);
    QTest::keyClick(surface, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(surface, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(liveRegions(doc), (std::vector<int>{0, 1}));
    EXPECT_NE(doc.regions[0].kind, kImageRegion);
}
