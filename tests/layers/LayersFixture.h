#pragma once
// A document made active on a headless workspace, its layers panel shown
// and started as a new document starts it (one layer, "Layer 1", id 0), and
// helpers that press on the panel's list and buttons with real mouse events.

#include "controls/ToolbarImg.h"
#include "layers/FrmLayer.h"
#include "support/DocFixture.h"
#include "support/SquareRegion.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace layers_test {

class LayersFixture : public ::testing::Test {
protected:
    DocFixture f;
    FrmLayer& panel = f.ws.layers();

    void SetUp() override
    {
        f.ws.setActiveDocument(&f.doc);
        panel.reSet();
        panel.NewLayer();
        f.doc.InitionalLayerSet();
        panel.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    }

    QWidget* list() { return panel.listWidget(); }

    // A point in row `index` (list pixels): the row's free part by default,
    // or x of one of the boxes (eye 25, lock 48, link 73) plus a little.
    QPoint rowPoint(int index, int x = 150) const
    {
        return QPoint(x, (panel.LayerCount() - 1 - index) * FrmLayer::kRowHeight + 10);
    }
    QPoint eyeOf(int index) const { return rowPoint(index, 30); }
    QPoint lockOf(int index) const { return rowPoint(index, 53); }
    QPoint linkOf(int index) const { return rowPoint(index, 78); }

    void press(QPoint p, Qt::KeyboardModifiers mods = {})
    {
        QTest::mousePress(list(), Qt::LeftButton, mods, p);
        QTest::mouseRelease(list(), Qt::LeftButton, mods, p);
    }
    // Moves off the point first, so the next press there is a new click.
    void pressAfterMove(QPoint p, Qt::KeyboardModifiers mods = {})
    {
        QTest::mouseMove(list(), p + QPoint(1, 1));
        QTest::mouseMove(list(), p);
        press(p, mods);
    }
    void drag(QPoint from, QPoint to, Qt::KeyboardModifiers mods = {})
    {
        QTest::mouseMove(list(), from + QPoint(1, 1));
        QTest::mousePress(list(), Qt::LeftButton, mods, from);
        QMouseEvent move(QEvent::MouseMove, QPointF(to), list()->mapToGlobal(QPointF(to)), Qt::NoButton,
                         Qt::LeftButton, mods);
        QApplication::sendEvent(list(), &move);
        QTest::mouseRelease(list(), Qt::LeftButton, mods, to);
    }
    // Button 0 add, 1 delete, 2 rename: hover, then press.
    void pressButton(int i)
    {
        ToolbarImg* strip = panel.buttonStrip();
        const QPoint p(8 + 26 * i + 6, 10);
        QTest::mouseMove(strip, p + QPoint(1, 1));
        QTest::mouseMove(strip, p);
        QTest::mousePress(strip, Qt::LeftButton, {}, p);
        QTest::mouseRelease(strip, Qt::LeftButton, {}, p);
    }

    // The layer names from index 0 up, and their ids.
    QStringList names() const
    {
        QStringList out;
        for (int i = 0; i < panel.LayerCount(); ++i)
            out << panel.LayerName(i);
        return out;
    }
    std::vector<qint32> ids() const
    {
        std::vector<qint32> out;
        for (int i = 0; i < panel.LayerCount(); ++i)
            out.push_back(panel.GetLayerID(i));
        return out;
    }

    // A closed square region of four straight edges on the layer, 10 px a side.
    int square(float x, float y, qint32 layerId) { return squareRegion(f.doc, x, y, 10, layerId); }
};

} // namespace layers_test
