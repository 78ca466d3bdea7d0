/*
 * Implements the ClassCombine front: figures are numbered from 1 as they are added and filled
 * segment by segment, then SetYunSuanBiao sizes the operation table to the figures that exist at
 * that moment, so every figure must be added before it is called. YunSuan hands figures, table and
 * context to ModCombinFun::RunOperations and flattens the contours it keeps.
 */
#include "geometry/ClassCombine.h"

#include <cstring>

int16_t ClassCombine::ApplyNewTuXing()
{
    if (m_figures.size() >= 32767)
        return 0;  // the figure numbers are 16-bit; 0 is no figure
    m_figures.emplace_back();
    return int16_t(m_figures.size());
}

int16_t ClassCombine::SetBLine(int16_t TuXingIndex, const void* lpInsBLine)
{
    if (TuXingIndex < 1 || size_t(TuXingIndex) > m_figures.size() || lpInsBLine == nullptr)
        return 2;
    BLine line;
    std::memcpy(&line, lpInsBLine, sizeof(BLine));
    // Figure numbers are 1-based; figure 1 sits in slot 0.
    return int16_t(ModCombinFun::AppendBLine(m_figures[size_t(TuXingIndex - 1)], line));
}

void ClassCombine::SetYunSuanBiao(const int32_t* lpYunSuanBiao)
{
    // Without a table every figure's operation is 0.
    m_table.assign(m_figures.size(), 0);
    if (lpYunSuanBiao)
        std::memcpy(m_table.data(), lpYunSuanBiao, m_table.size() * sizeof(int32_t));
}

void ClassCombine::YunSuan(std::vector<float>& OutPoint)
{
    m_ctx.dialogs = m_dialogs;
    m_result = ModCombinFun::RunOperations(m_figures, m_table, m_ctx);
    OutPoint = flattenContours(m_result);
}

std::vector<float> flattenContours(const std::vector<Contour>& contours)
{
    size_t n = 0;
    for (const Contour& c : contours)
        n += c.nodes.size();
    std::vector<float> out;
    // One count plus 8 floats per node, each node starting one segment.
    out.reserve(1 + 8 * n);
    out.push_back(float(n));
    for (const Contour& c : contours) {
        const size_t count = c.nodes.size();
        for (size_t j = 0; j < count; ++j) {
            const BNode& a = c.nodes[j];
            // The modulo closes the contour: with 3 nodes, j = 2 pairs node 2 with node 0.
            const BNode& b = c.nodes[(j + 1) % count];
            for (const PointF p : {a.anchor, a.ctlOut, b.ctlIn, b.anchor}) {
                out.push_back(p.X);
                out.push_back(p.Y);
            }
        }
    }
    return out;
}
