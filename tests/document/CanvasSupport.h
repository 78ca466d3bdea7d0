#pragma once
// Shared set-up of the drawing tests: a 200 x 100 page centred in the
// 400 x 300 surface (page pixels 100..299 across, 100..199 down), white,
// with filled squares made the way the tools make regions.

#include "support/DocFixture.h"
#include "support/SquareRegion.h"

#include <QImage>
#include <QResizeEvent>
#include <QCoreApplication>
#include <gtest/gtest.h>

#include <cstdlib>

namespace canvas_test {

constexpr Argb kRed = 0xFFFF0000u;
constexpr Argb kBlue = 0xFF0000FFu;
constexpr Argb kGreen = 0xFF00C000u;
constexpr Argb kWhite = 0xFFFFFFFFu;
constexpr Argb kBlack = 0xFF000000u;
constexpr Argb kWorkGrey = 0xFFABABABu;

inline void setUpPage(DocFixture& f)
{
    f.doc.setBackgroundColor(sysRgb(255, 255, 255));
    f.doc.SettingPlane(200, 100);
}

// A square region of four straight edges, filled solid, border black 1 px;
// its brush is built by the next redraw. Returns the region's slot.
inline int square(DocFixture& f, float x, float y, float side, Argb fill)
{
    const int r = squareRegion(f.doc, x, y, side);
    f.doc.regions[size_t(r)].fillColor = fill;
    f.doc.regions[size_t(r)].dirty = true;
    return r;
}

// True when the pixel is within `tol` of the colour in every channel.
inline bool near(const QImage& img, int x, int y, Argb want, int tol = 24)
{
    const QRgb got = img.pixel(x, y);
    return std::abs(qAlpha(got) - int(alphaOf(want))) <= tol && std::abs(qRed(got) - int(redOf(want))) <= tol
           && std::abs(qGreen(got) - int(greenOf(want))) <= tol
           && std::abs(qBlue(got) - int(blueOf(want))) <= tol;
}

inline ::testing::AssertionResult pixelIs(const QImage& img, int x, int y, Argb want, int tol = 24)
{
    if (near(img, x, y, want, tol))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "pixel (" << x << ", " << y << ") is " << std::hex << img.pixel(x, y) << ", expected "
           << want;
}

// Resizes the window and delivers the resize as the window system would,
// visible or not.
inline void resizeWindow(frmDocument& doc, QSize size)
{
    const QSize old = doc.size();
    doc.resize(size);
    QResizeEvent event(size, old);
    QCoreApplication::sendEvent(&doc, &event);
}

} // namespace canvas_test
