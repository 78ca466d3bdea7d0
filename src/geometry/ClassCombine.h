#pragma once
// The boolean engine's front: figures are added one segment at a time, an
// operation is given per figure, and one run combines them into a flat list
// of cubic Bezier segments. One instance serves one combination.

#include "geometry/ModCombinFun.h"

#include <vector>

class Dialogs;

class ClassCombine {
public:
    // Messages of the run ("当前图形无法完成计算") go to dialogs when given;
    // without one the failure is only counted (see failedPairs()).
    explicit ClassCombine(Dialogs* dialogs = nullptr) : m_dialogs(dialogs) {}

    // Adds an empty figure; returns its number (1 for the first).
    int16_t ApplyNewTuXing();
    // Appends the 36-byte segment at lpInsBLine to figure TuXingIndex.
    // 0 appended, 1 figure already closed, 2 gap (or no such figure); a
    // dropped segment leaves the figure as it was.
    int16_t SetBLine(int16_t TuXingIndex, const void* lpInsBLine);
    // Copies one 32-bit operation per figure from lpYunSuanBiao.
    void SetYunSuanBiao(const int32_t* lpYunSuanBiao);
    // Runs the operations; OutPoint[0] = N segments, then 8 floats per segment.
    void YunSuan(std::vector<float>& OutPoint);

    const std::vector<Contour>& result() const { return m_result; }
    int failedPairs() const { return m_ctx.failures; }
    // The plain crossing search instead of the indexed one (same values).
    void useReferenceSearch(bool on) { m_ctx.reference = on; }

private:
    Dialogs* m_dialogs;
    std::vector<TuXing> m_figures;
    YunSuanBiao m_table;
    std::vector<Contour> m_result;
    CombineContext m_ctx;
};

// The output array of a result: element 0 holds the number of segments N,
// then per contour and per node j: node j's anchor, its ctlOut, the next
// node's ctlIn and the next node's anchor (node 1 after the last).
std::vector<float> flattenContours(const std::vector<Contour>& contours);
