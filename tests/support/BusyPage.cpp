/*
 * Builds the benchmark page and calls the caller's add once per region, with boxes drawn from a
 * generator seeded with 7.
 */
#include "support/BusyPage.h"

std::unique_ptr<DocFixture> makeBusyPage(int regions, const AddBusyRegion& add)
{
    auto f = std::make_unique<DocFixture>();
    frmDocument& doc = f->doc;
    doc.resize(1100, 1100);
    doc.SettingPlane(1000, 1000);
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> pos(60.0f, 1000.0f), side(10.0f, 40.0f);
    for (int i = 0; i < regions; ++i) {
        const float x = pos(rng), y = pos(rng), w = side(rng), h = side(rng);
        // Cleared before each call, so every add starts with no selection.
        doc.seledPathCount = 0;
        add(*f, i, rng, x, y, w, h);
    }
    doc.seledPathCount = 0;
    return f;
}
