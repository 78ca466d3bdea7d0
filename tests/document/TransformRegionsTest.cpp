// The Transfer tool's commit on text and image regions: a text keeps its
// transform as steps the file replays on its own outline, so a saved and
// reopened text lands where the drag left it, alone or beside other shapes
// and at any zoom; an image region's picture is drawn anew through the drag.
#include "CanvasSupport.h"

#include "model/DocRoutines.h"
#include "support/ScriptedDialogs.h"
#include "tools/ClsText.h"

#include <QMouseEvent>
#include <QTemporaryDir>

#include <cmath>

using namespace canvas_test;

namespace {

// A text region as the file reader makes one: its outline built at (x, y),
// the replay anchor at (0, 0) in its block.
int addText(DocFixture& f, float x, float y)
{
    RegionRecord r;
    r.kind = kTextRegion;
    r.fillColor2 = 0xFF112233u;
    r.text = ClonePtr<ClsText>::make();
    r.text->setTextString(QStringLiteral("Turn"));
    r.text->setfontname(QStringLiteral("DejaVu Sans"));
    r.text->setFontSize(14);
    r.text->setFontColor(0xFF112233u);
    r.outline = r.text->buildOutline(QPointF(x, y));
    r.edges = {f.line({x, y}, {x + 1, y})};
    r.edgeCount = 1;
    return f.doc.addRegion(r).value_or(-1);
}

// Press, one move and release as pointer events at view coordinates.
void dragView(frmDocument& doc, QPointF from, QPointF to)
{
    const QPointF off(doc.viewOffset.X, doc.viewOffset.Y);
    QMouseEvent press(QEvent::MouseButtonPress, from + off, from + off, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent move(QEvent::MouseMove, to + off, to + off, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, to + off, to + off, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    doc.surfacePressed(&press);
    doc.surfaceMoved(&move);
    doc.surfaceReleased(&release);
}

enum class Gesture { Scale, Rotate, Skew };

// The gesture on the current frame (view coordinates), sized by the frame.
void perform(frmDocument& doc, Gesture g)
{
    const RectF b = doc.transController().bounds();
    const double r = b.X + b.Width, bottom = b.Y + b.Height;
    switch (g) {
    case Gesture::Scale: dragView(doc, {r, bottom}, {r + b.Width * 0.3, bottom + b.Height * 0.5}); break;
    case Gesture::Rotate: dragView(doc, {r + 5, bottom + 5}, {b.X + b.Width / 2, bottom + b.Height}); break;
    case Gesture::Skew: dragView(doc, {b.X + b.Width / 2, bottom + 10}, {b.X + b.Width * 0.8, bottom + 10}); break;
    }
}

RectF onPage(const frmDocument& doc, int region)
{
    const RectF b = ItemBounds(doc.regions[size_t(region)].outline);
    return RectF{b.X - doc.pageRect.left, b.Y - doc.pageRect.top, b.Width, b.Height};
}

} // namespace

TEST(TransformRegions, TextReopensWhereTheDragLeftItAloneOrBesideAShapeAtAnyZoom)
{
    for (Gesture g : {Gesture::Scale, Gesture::Rotate, Gesture::Skew})
        for (bool beside : {false, true})
            for (int level : {0, 2}) {
                SCOPED_TRACE(testing::Message() << "gesture " << int(g) << (beside ? " beside" : " alone")
                                                << " zoom " << level);
                DocFixture a;
                a.doc.SettingPlane(200, 100);
                const int text = addText(a, 120, 120);
                const RectF t = ItemBounds(a.doc.regions[size_t(text)].outline);
                a.doc.appendSeledRegion(text);
                if (beside)   // a rectangle twice the text's size to its right
                    a.doc.appendSeledRegion(rectRegion(a.doc, t.X + t.Width + 5, t.Y, 2 * t.Width, 2 * t.Height));
                a.doc.RefreshAndDraw(true);
                for (int i = 0; i < level; ++i)
                    a.doc.ZoomIn();
                a.doc.setTool(7);
                perform(a.doc, g);
                for (int i = 0; i < level; ++i)
                    a.doc.ZoomOut();
                QTemporaryDir dir;
                const QString file = dir.filePath(QStringLiteral("t.qcd"));
                ASSERT_TRUE(a.doc.StoreFile(file));

                DocFixture b;
                b.doc.SettingPlane(200, 100);
                ASSERT_TRUE(b.doc.LoadFiles(file));
                const RectF want = onPage(a.doc, text), got = onPage(b.doc, text);
                EXPECT_NE(want, (RectF{t.X - a.doc.pageRect.left, t.Y - a.doc.pageRect.top, t.Width, t.Height}));
                EXPECT_NEAR(got.X, want.X, 1.01);
                EXPECT_NEAR(got.Y, want.Y, 1.01);
                EXPECT_NEAR(got.Width, want.Width, 1.01);
                EXPECT_NEAR(got.Height, want.Height, 1.01);
            }
}

namespace {

int addImage(DocFixture& f, const QString& file, RectF place)
{
    RegionRecord r;
    r.kind = kImageRegion;
    r.imageFile = file;
    r.outline.addRect(place.toQRectF());
    r.imageRect = r.imageBounds = place;
    const int index = f.doc.addRegion(r).value_or(0);
    BuildRegionBrush(f.doc.regions[size_t(index)]);
    return index;
}

} // namespace

TEST(TransformRegions, AnImageTurnedAQuarterSwapsItsSidesAndKeepsItsPixels)
{
    DocFixture f;
    f.doc.SettingPlane(200, 100);
    // 40 x 20: red left half, blue right half.
    QImage picture(40, 20, QImage::Format_ARGB32);
    picture.fill(0xFFFF0000u);
    for (int y = 0; y < 20; ++y)
        for (int x = 20; x < 40; ++x)
            picture.setPixel(x, y, 0xFF0000FFu);
    const QString versioned = f.ws.folders().temps() + QStringLiteral("0_1_2.png");
    ASSERT_TRUE(picture.save(versioned));
    const int image = addImage(f, versioned, {150, 130, 40, 20});
    f.doc.appendSeledRegion(image);
    f.doc.RefreshAndDraw(true);
    f.doc.SaveUndo();   // the undo point the picture's import leaves
    f.doc.setTool(7);
    // A quarter turn: 45 angle units from the bottom-right zone.
    const RectF b = f.doc.transController().bounds();
    const QPointF centre(b.X + b.Width / 2, b.Y + b.Height / 2), from(b.X + b.Width + 5, b.Y + b.Height + 5);
    const QLineF arm(centre, from);
    QLineF turned = arm;
    turned.setAngle(std::floor(arm.angle()) + 45.5);   // whole degrees count
    dragView(f.doc, from, turned.p2());
    const RegionRecord& r = f.doc.regions[size_t(image)];
    EXPECT_TRUE(f.env.dialogs().messages().empty());
    EXPECT_NE(r.imageFile, versioned);   // the undo copy is left alone
    EXPECT_EQ(QImage(versioned), picture.convertToFormat(QImage(versioned).format()));
    const QImage now(r.imageFile);
    ASSERT_FALSE(now.isNull());
    EXPECT_NEAR(now.width(), 20, 1);
    EXPECT_NEAR(now.height(), 40, 1);
    EXPECT_NEAR(r.imageRect.Width, 20, 1.01);
    EXPECT_NEAR(r.imageRect.Height, 40, 1.01);
    // Turned anticlockwise on screen: the red half is now at the bottom.
    EXPECT_TRUE(near(now, 10, 35, kRed, 40));
    EXPECT_TRUE(near(now, 10, 5, kBlue, 40));
    // One Undo brings back the region as it was, picture and all.
    f.doc.SetUndo();
    const RegionRecord& back = f.doc.regions[size_t(image)];
    EXPECT_EQ(ItemBounds(back.outline), (RectF{150, 130, 40, 20}));
    EXPECT_EQ(back.imageRect, (RectF{150, 130, 40, 20}));
    const QImage restored(back.imageFile);
    ASSERT_EQ(restored.size(), QSize(40, 20));
    EXPECT_TRUE(near(restored, 5, 10, kRed, 0));
    EXPECT_TRUE(near(restored, 35, 10, kBlue, 0));
}

TEST(TransformRegions, AnImageWithoutItsPictureFileIsLeftAsItWasWithAMessage)
{
    DocFixture f;
    f.doc.SettingPlane(200, 100);
    const QString missing = f.ws.folders().temps() + QStringLiteral("0_9.png");
    const int image = addImage(f, missing, {150, 130, 40, 20});
    f.doc.appendSeledRegion(image);
    f.doc.RefreshAndDraw(true);
    f.doc.setTool(7);
    f.env.dialogs().answerMessage(MsgAnswer::Ok);
    dragView(f.doc, {190, 150}, {200, 170});
    const RegionRecord& r = f.doc.regions[size_t(image)];
    EXPECT_EQ(ItemBounds(r.outline), (RectF{150, 130, 40, 20}));
    ASSERT_EQ(f.env.dialogs().messages().size(), 1u);
    EXPECT_TRUE(f.env.dialogs().messages()[0].text.contains(QStringLiteral("0_9.png")));
}

TEST(TransformRegions, APictureOverTheSizeLimitIsRefusedAndChangesNothing)
{
    DocFixture f;
    f.doc.SettingPlane(200, 100);
    QImage picture(40, 20, QImage::Format_ARGB32);
    picture.fill(0xFFFF0000u);
    const QString file = f.ws.folders().temps() + QStringLiteral("0_3.png");
    ASSERT_TRUE(picture.save(file));
    const int image = addImage(f, file, {150, 130, 40, 20});
    f.doc.appendSeledRegion(image);
    f.doc.RefreshAndDraw(true);
    f.doc.setTool(7);
    f.env.dialogs().answerMessage(MsgAnswer::Ok);
    dragView(f.doc, {190, 150}, {190 + 20000, 160});   // the bottom-right handle, far out
    const RegionRecord& r = f.doc.regions[size_t(image)];
    EXPECT_EQ(ItemBounds(r.outline), (RectF{150, 130, 40, 20}));
    EXPECT_EQ(QImage(file).size(), QSize(40, 20));
    EXPECT_EQ(f.env.dialogs().messages().size(), 1u);
}

// Two squares sharing a side, both selected: the shared segment is moved
// once, and an edge naming a deleted segment is passed over.
TEST(TransformRegions, ASharedSegmentMovesOnceAndDeletedEdgesAreSkipped)
{
    DocFixture f;
    f.doc.SettingPlane(200, 100);
    const int a = rectRegion(f.doc, 120, 120, 20, 20);
    const int b = rectRegion(f.doc, 140, 120, 20, 20);
    RegionRecord& rb = f.doc.regions[size_t(b)];
    // b's left side becomes a's right side (both run from (140,120) to (140,140)).
    int shared = -1, own = -1;
    for (int e : f.doc.regions[size_t(a)].edges)
        if (f.doc.paths[size_t(e)].curve[0].X == 140 && f.doc.paths[size_t(e)].curve[3].X == 140)
            shared = e;
    for (int& e : rb.edges)
        if (f.doc.paths[size_t(e)].curve[0].X == 140 && f.doc.paths[size_t(e)].curve[3].X == 140) {
            own = e;
            e = shared;
        }
    ASSERT_GE(shared, 0);
    ASSERT_GE(own, 0);
    f.doc.paths[size_t(own)].deleted = true;
    rb.edges.push_back(own);   // a stale edge naming the deleted segment
    rb.edgeCount = qint32(rb.edges.size());
    f.doc.appendSeledRegion(a);
    f.doc.appendSeledRegion(b);
    f.doc.RefreshAndDraw(true);
    f.doc.setTool(7);
    const BezierPoints deletedBefore = f.doc.paths[size_t(own)].curve;
    dragView(f.doc, {125, 125}, {135, 130});   // a move by (10, 5)
    EXPECT_EQ(f.doc.paths[size_t(shared)].curve[0].X, 150.0f);
    EXPECT_EQ(f.doc.paths[size_t(shared)].curve[3].X, 150.0f);
    EXPECT_EQ(f.doc.paths[size_t(own)].curve, deletedBefore);
    EXPECT_EQ(ItemBounds(f.doc.regions[size_t(b)].outline), (RectF{150, 125, 20, 20}));
}
