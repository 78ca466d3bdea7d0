#pragma once
// Helpers for the control tests: pictures of a single colour written into a
// temporary "Images" folder, pixel reads with tolerance and waiting for a
// condition without a fixed sleep.

#include "controls/ToolbarImg.h"

#include <QColor>
#include <QFontMetrics>
#include <QImage>
#include <QString>
#include <QTest>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

namespace controls_test {

inline void writePicture(const QString& folder, const QString& name, QColor color, QSize size = {16, 16})
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    ASSERT_TRUE(image.save(folder + name, "PNG")) << name.toStdString();
}

inline QImage grabbed(QWidget& w) { return w.grab().toImage().convertToFormat(QImage::Format_ARGB32); }

// Colour over a background, as drawing a colour of alpha a/255 gives.
inline QColor over(QColor background, QColor color, double alpha)
{
    auto mix = [&](int b, int c) { return int(std::lround(b + (c - b) * alpha)); };
    return QColor(mix(background.red(), color.red()), mix(background.green(), color.green()),
                  mix(background.blue(), color.blue()));
}

inline ::testing::AssertionResult colorNear(const QImage& image, int x, int y, QColor expected, int tolerance = 3)
{
    const QColor got = image.pixelColor(x, y);
    if (std::abs(got.red() - expected.red()) <= tolerance && std::abs(got.green() - expected.green()) <= tolerance
        && std::abs(got.blue() - expected.blue()) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << got.name().toStdString()
                                         << ", expected " << expected.name().toStdString();
}

// Processes events until `done` holds or `ms` milliseconds have passed.
inline bool waitUntil(const std::function<bool()>& done, int ms = 1000)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > ms)
            return false;
        QTest::qWait(5);
    }
    return true;
}

inline void showAndWait(QWidget& w)
{
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
}

// A click on button `index` of a strip, where a user would put the pointer.
inline void clickStrip(ToolbarImg* strip, int index)
{
    const QFontMetrics metrics(strip->captionFont());
    int left = 8;
    for (int i = 0; i < index; ++i)
        left += 16 + metrics.horizontalAdvance(strip->button(i).caption) + strip->ButtonInterval();
    const QPoint at(left + 8, (strip->height() - 16) / 2 + 1 + 6);
    // Strips share places on the bar: the pointer comes from elsewhere, so
    // that the move is not dropped as a move to where it already is.
    QTest::mouseMove(strip, QPoint(1, 1));
    QTest::mouseMove(strip, at);
    QTest::mousePress(strip, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(strip, Qt::LeftButton, Qt::NoModifier, at);
}

} // namespace controls_test
