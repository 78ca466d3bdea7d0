/*
 * Builds the shared test document and its pieces. fillEveryKind sets the page and layers, adds two
 * squares and groups the second into the first before deleting it, adds and deletes a stray
 * segment, then calls addText and addImage and sets guides. text gives each text property a fixed
 * value that a saved file has to carry, and textRegion wraps it with colours and one real edge.
 * tinyPng makes the picture addImage writes to disk, and readAll and writeAll report file failures
 * through gtest.
 */
#include "DocFileSupport.h"

#include "files/DocumentRecords.h"
#include "support/SquareRegion.h"
#include "tools/ClsText.h"
#include "tools/ClsTrans.h"

#include <QBuffer>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

namespace docfile_test {

namespace {

ClonePtr<ClsText> text(const QString& s, qint32 align)
{
    ClonePtr<ClsText> t = ClonePtr<ClsText>::make();
    t->setTextString(s);
    t->setfontname(QStringLiteral("DejaVu Sans"));
    t->setFontSize(14);
    t->setFontStyle(1);
    t->setFontAlign(align);
    t->setFontRender(2);
    t->setFontColor(0xFF102030u);
    t->setDemoLeft(50);
    t->setDemoTop(60);
    return t;
}

RegionRecord textRegion(DocFixture& f, ClonePtr<ClsText> t)
{
    RegionRecord r;
    r.kind = kTextRegion;
    r.layerId = 1;
    r.fillColor2 = 0xFF112233u;
    r.fillColor = 0xFF445566u;
    r.text = std::move(t);
    // A one-segment line is added to the document so that edgeCount 1 names a segment that exists.
    r.edges = {f.line({0, 0}, {1, 0})};
    r.edgeCount = 1;
    return r;
}

void addText(DocFixture& f)
{
    RegionRecord plain = textRegion(f, text(QStringLiteral("Top\nline two"), 1));
    plain.outline = plain.text->buildOutline(QPointF(50, 60));
    f.doc.addRegion(plain);

    // Turned by one transform step about its centre, then placed at (150, 40).
    RegionRecord turned = textRegion(f, text(QStringLiteral("Turn"), 0));
    turned.textTransforms = {{5, 3, 0, 0, 20}};
    turned.textTransformCount = 1;
    QPainterPath o = turned.text->buildOutline();
    // The fractions 0.5, 0.5 turn the outline about its centre; the translate then puts its
    // bounding box corner at (150, 40).
    o = ClsTrans::BuildTransformMatrix(o, 20, 5, 3, 0, 0, PointF(0.5f, 0.5f)).map(o);
    const RectF b = ItemBounds(o);
    o.translate(150 - b.X, 40 - b.Y);
    turned.outline = o;
    // The first two floats of the text block are set to the same 0.5 centre that was used to turn
    // the outline.
    std::array<quint8, 40> block = docfile::blockBytes(turned.textBlock);
    docfile::setBlockFloat(block, 0, 0.5f);
    docfile::setBlockFloat(block, 4, 0.5f);
    turned.textBlock = docfile::blockLongs(block);
    f.doc.addRegion(turned);
}

void addImage(DocFixture& f)
{
    const QString file = f.ws.folders().temps() + QStringLiteral("3_5.png");
    writeAll(file, tinyPng());
    RegionRecord r;
    r.kind = kImageRegion;
    r.layerId = 1;
    r.imageFile = file;
    r.hideBorder = true;
    r.outline.addRect(120, 40, 3, 2);
    r.imageRect = r.imageBounds = {120, 40, 3, 2};
    f.doc.addRegion(r);
    f.doc.imageCounter = 6;
}

} // namespace

QByteArray tinyPng()
{
    QImage img(3, 2, QImage::Format_ARGB32);
    img.fill(0xFF00FF00u);
    // A single half-transparent pixel makes alpha part of what a round trip must keep.
    img.setPixel(0, 0, 0x80FF0000u);
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    img.save(&out, "PNG");
    return out.data();
}

void fillEveryKind(DocFixture& f)
{
    f.doc.setDocID(3);
    f.doc.SettingPlane(64, 48);
    LayerRecord a, b;
    a.name = QStringLiteral("Layer 1");
    a.layerId = 0;
    b.name = QStringLiteral("Ébauche");   // fits the 8-bit code page
    b.layerId = 1;
    b.hidden = b.locked = true;
    // The second argument makes the hidden, locked layer the current one.
    f.doc.store().setLayerSet({a, b}, 1);

    const int first = squareRegion(f.doc, 10, 10, 20);
    const int second = squareRegion(f.doc, 40, 10, 20);
    RegionRecord& r = f.doc.regions[size_t(first)];
    r.fillColor = 0xFF3366CCu;
    r.locked = true;
    // The group still names second after it is deleted below, so a saved file carries a group
    // member that points to a deleted slot.
    r.groupMembers = {second};
    r.groupCount = 1;
    f.doc.appendSeledRegion(first);
    // Each of the first three segments gets one property changed from its default: lock, save
    // flag, and dash with a matching pen and width.
    f.doc.paths[0].locked = true;
    f.doc.paths[1].saveFlag = 7;
    f.doc.paths[2].dashStyle = kDashDot;
    f.doc.paths[2].pen = makeSegmentPen(f.doc.paths[2].color, 2.5f, kDashDot);
    f.doc.paths[2].width = 2.5f;
    f.doc.DeleteRegionSlot(second);
    // The line is added and deleted at once, leaving a deleted segment slot.
    f.doc.DeletePathSlot(f.line({0, 0}, {5, 5}));
    f.doc.appendSeledPath(1);

    addText(f);
    addImage(f);
    f.doc.alignLines = {{0, 30, 0, 30, false}, {25, 0, 25, 0, true}};
    f.doc.alignLineCount = 2;
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    // EXPECT rather than ASSERT, since this function returns a value; when the open fails, the
    // caller gets empty bytes.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return f.readAll();
}

void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
}

} // namespace docfile_test
