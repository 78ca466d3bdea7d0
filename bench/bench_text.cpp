// The text tool on a long text: 1,000 characters in 20 lines at 48 px.
// One keystroke's preview for a new text and for an existing one being
// edited, and a full redraw of a page holding that text.
#include "support/BenchMain.h"
#include "support/DocFixture.h"

#include "document/ToolCodes.h"
#include "tools/ClsText.h"

#include <QMouseEvent>

#include <memory>

namespace {

const QString kFont = QStringLiteral("DejaVu Sans");

QString longText()
{
    QString text;
    for (int line = 0; line < 20; ++line) {
        if (line > 0)
            text += QLatin1Char('\n');
        for (int i = 0; i < 49; ++i)
            text += QChar(u'a' + (line * 7 + i) % 26);
    }
    return text;   // 20 × 49 letters + 19 breaks + 1 more below = 1,000 characters
}

// Feeds a left click straight to the surface's press and release handlers; the point is shifted by
// viewOffset first, so callers give it without the view's offset.
void click(frmDocument& doc, QPointF view)
{
    const QPointF p = view + QPointF(doc.viewOffset.X, doc.viewOffset.Y);
    QMouseEvent press(QEvent::MouseButtonPress, p, p, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, p, p, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    doc.surfacePressed(&press);
    doc.surfaceReleased(&release);
}

std::unique_ptr<DocFixture> pageWithText(bool commit)
{
    auto f = std::make_unique<DocFixture>();
    f->doc.resize(1800, 1200);
    f->doc.SettingPlane(1700, 1100);
    f->ws.setActiveDocument(&f->doc);
    f->doc.setScreenSmooth(true);
    f->doc.RefreshAndDraw(true);
    // The text tool must be current before the click, which places the new text 10 px inside the
    // page's top-left corner.
    f->doc.setTool(tool_code::kText);
    click(f->doc, QPointF(f->doc.pageRect.left + 10, f->doc.pageRect.top + 10));
    f->doc.Set_ImportText(longText() + QLatin1Char('x'), kFont, 0xFF0000FFu, 48, 0, 2, 0);
    // With commit, switching to the selection tool leaves the text on the page, and the
    // existing-text benchmark then reads it as regions[0].
    if (commit)
        f->doc.setTool(tool_code::kSelection);
    return f;
}

void BM_PreviewKeystrokeNewText(benchmark::State& state)
{
    auto f = pageWithText(false);
    const QString text = longText();
    // odd alternates the text between 999 and 1,000 characters, so every call hands over a text
    // that differs from the one before, as a keystroke would.
    bool odd = false;
    for (auto _ : state) {
        f->doc.Set_ImportText(odd ? text + QLatin1Char('x') : text, kFont, 0xFF0000FFu, 48, 0, 2, 0);
        odd = !odd;
    }
}
BENCHMARK(BM_PreviewKeystrokeNewText)->Unit(benchmark::kMillisecond);

void BM_PreviewKeystrokeExistingText(benchmark::State& state)
{
    auto f = pageWithText(true);
    const RegionRecord& r = f->doc.regions[0];
    const QRectF b = r.outline.boundingRect();
    f->doc.setTool(tool_code::kText);
    // Clicking 20 px inside the text's bounding box with the text tool opens that text for
    // editing, so the loop below previews changes to it rather than to a new text.
    click(f->doc, QPointF(b.left() + 20, b.top() + 20));
    const QString text = longText();
    bool odd = false;
    for (auto _ : state) {
        f->doc.Set_ImportText(odd ? text + QLatin1Char('x') : text, kFont, 0xFF0000FFu, 48, 0, 2, 0);
        odd = !odd;
    }
}
BENCHMARK(BM_PreviewKeystrokeExistingText)->Unit(benchmark::kMillisecond);

void BM_FullRedrawWithText(benchmark::State& state)
{
    auto f = pageWithText(true);
    for (auto _ : state)
        f->doc.RefreshAndDraw(true);
}
BENCHMARK(BM_FullRedrawWithText)->Unit(benchmark::kMillisecond);

} // namespace

QC_BENCHMARK_MAIN();
