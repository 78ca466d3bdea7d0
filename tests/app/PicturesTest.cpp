// Every picture the program names is compiled in, decodes, has the pixel size
// its users draw it at and is not blank; every cursor points at its drawing.

#include "app/Pictures.h"
#include "platform/Cursors.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <gtest/gtest.h>

#include <map>

namespace {

bool hasInk(const QImage& img)
{
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(img.pixel(x, y)) > 0)
                return true;
    return false;
}

void expectPicture(const QString& path, QSize size)
{
    const QImage img(path);
    ASSERT_FALSE(img.isNull()) << path.toStdString();
    EXPECT_EQ(img.size(), size) << path.toStdString();
    EXPECT_TRUE(hasInk(img)) << path.toStdString();
}

TEST(Pictures, EveryNamedPictureIsCompiledInAtItsSize)
{
    const QSize icon(16, 16);
    // Sizes other than 16 x 16: the name dialog and new-document dialog draw
    // their pictures 100 x 100; the slider track is 102 x 7; the command
    // toolbar's button faces are one icon-only button (24 + 9 by 44 - 7).
    const std::map<QString, QSize> special = {
        {"NEW", {100, 100}},       {"EXPORT", {100, 100}},          {"SHAPE", {100, 100}},
        {"LAYERRENBIG", {100, 100}}, {"TOOLBARBG", {16, 44}},       {"SCROLLA", {102, 7}},
        {"STYLENORMAL", {33, 37}}, {"STYLENORMALDOWN", {33, 37}},   {"STYLEVISTA", {33, 37}},
        {"STYLEVISTADOWN", {33, 37}},
    };
    QStringList resources;
    for (const auto& [resource, file] : startupPictures())
        resources << resource;
    for (int n = 102; n <= 117; ++n)   // tool palette buttons and the two brush strip tools
        resources << QString::number(n);
    resources << "LAYER" << "STYLENORMAL" << "STYLENORMALDOWN" << "STYLEVISTA" << "STYLEVISTADOWN"
              << "SCROLLA";
    for (const QString& r : resources) {
        const auto it = special.find(r);
        expectPicture(QStringLiteral(":/resources/pictures/") + r + QStringLiteral(".png"),
                      it == special.end() ? icon : it->second);
    }
}

TEST(Pictures, EveryCommandToolbarIconIsCompiledInAt24Pixels)
{
    // The toolbar's button list ("1" marks a separator) and the two icons
    // that give Help and Forward One pictures of their own.
    const QStringList list = QStringLiteral(
        "new.png,open.png,save.png,1,copy.png,paste.png,1,union.png,intersect.png,exclude.png,1,"
        "ntop.png,nb.png,nleft.png,nright.png,nh.png,nv.png,1,totop.png,todi.png,sendone.png,"
        "0182.png,1,0182.png,sites.png,help.png,forwardone.png").split(',');
    for (const QString& file : list) {
        if (file != QLatin1String("1"))
            expectPicture(QStringLiteral(":/resources/toolbar/") + file, QSize(24, 24));
    }
}

// A hot spot away from the drawing would make presses land beside the point
// the user sees; the blank cursor is the one that shows nothing.
TEST(Cursors, EveryHotSpotLiesOnItsDrawing)
{
    for (const QString& name : cursorNames()) {
        const QImage img(QStringLiteral(":/resources/cursors/") + name + QStringLiteral(".png"));
        ASSERT_EQ(img.size(), QSize(32, 32)) << name.toStdString();
        if (name == QLatin1String("BLANK"))
            continue;
        const QPoint hot = cursorHotSpot(name);
        int strongest = 0;
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                if (img.rect().contains(hot + QPoint(dx, dy)))
                    strongest = std::max(strongest, qAlpha(img.pixel(hot + QPoint(dx, dy))));
        EXPECT_GT(strongest, 128) << name.toStdString();
    }
}

} // namespace
