/*
 * Replays a text region's stored transform steps on a new outline, scaling each step's pixel
 * deltas to the box the new outline has at that step. applyStep turns one step into a matrix
 * around the anchor and maps an outline through it. replayTextSteps moves the old and new outlines
 * forward together, so each step is measured against bounds both outlines had after the steps
 * before it.
 */
#include "tools/TextSteps.h"

#include "model/DocRoutines.h"
#include "tools/ClsTrans.h"

namespace {

QPainterPath applyStep(const QPainterPath& outline, const TextTransform& t, PointF anchor)
{
    return ClsTrans::BuildTransformMatrix(outline, t.angle, t.scaleWidth, t.scaleHeight, t.skewX,
                                          t.skewY, anchor)
        .map(outline);
}

} // namespace

ReplayedText replayTextSteps(const QPainterPath& oldOutline, const QPainterPath& newOutline,
                             const std::vector<TextTransform>& steps, PointF anchor)
{
    ReplayedText out;
    out.outline = newOutline;
    // The old outline is advanced by the unadjusted steps, so each later step sees the old box as
    // it stood when that step was made.
    QPainterPath old = oldOutline;
    for (const TextTransform& step : steps) {
        const RectF was = ItemBounds(old);
        const RectF now = ItemBounds(out.outline);
        TextTransform adjusted = step;
        // An axis the old string had no extent on gives no ratio: the step
        // is kept as it was there.
        if (was.Width > 0 && now.Width > 0) {
            const double w = was.Width, w2 = now.Width;
            // With w = 100, dw = 100 (width doubled) and w' = 50: dw' = 50 * 200 / 100 - 50 = 50,
            // so the new string doubles too.
            adjusted.scaleWidth = float(w2 * (w + double(step.scaleWidth)) / w - w2);
            adjusted.skewY = float(double(step.skewY) * w2 / w);
        }
        if (was.Height > 0 && now.Height > 0) {
            const double h = was.Height, h2 = now.Height;
            adjusted.scaleHeight = float(h2 * (h + double(step.scaleHeight)) / h - h2);
            adjusted.skewX = float(double(step.skewX) * h2 / h);
        }
        // Both bounds were read above, before either outline moves, so each step is measured
        // against the boxes as they stood before it.
        old = applyStep(old, step, anchor);
        out.outline = applyStep(out.outline, adjusted, anchor);
        out.steps.push_back(adjusted);
    }
    // Set after the loop, so the outline comes back odd-even filled even when steps is empty and
    // newOutline is returned unmapped.
    out.outline.setFillRule(Qt::OddEvenFill);
    return out;
}
