#pragma once
// The boolean engine's records and routines: figures made of cubic Bezier
// segments, the point and chord tests, the crossing search that splits and
// labels two figures, the tracing of union / intersection / difference and
// the sequence of operations over many figures.
//
// Indexes in the comments count from 1 as the engine's tables do; the vectors
// below are 0-based (segment i of a figure is lines[i - 1]).

#include "geometry/PointF.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

class Dialogs;

// One cubic Bezier segment. SetBLine copies it byte for byte from the
// caller's memory, so the 36-byte layout is part of the interface.
struct BLine {
    int16_t figureNo = 0;  // carried, never read by the engine
    int16_t steps = 100;   // number of chords the segment is sampled into
    PointF p0, p1, p2, p3;
};
static_assert(sizeof(BLine) == 36, "BLine is copied as 36 bytes");
static_assert(offsetof(BLine, figureNo) == 0 && offsetof(BLine, steps) == 2
                  && offsetof(BLine, p0) == 4 && offsetof(BLine, p1) == 12
                  && offsetof(BLine, p2) == 20 && offsetof(BLine, p3) == 28,
              "BLine field offsets are part of the interface");

// One anchor of a closed contour.
struct BNode {
    PointF anchor;
    PointF ctlIn;   // p2 of the segment ending here
    PointF ctlOut;  // p1 of the segment starting here
    int16_t label = 0;    // 0 ordinary; 1 enters the other figure here, 2 leaves it
    int16_t visited = 0;  // 0 / -1, working mark of the tracing
    int16_t crossId = 0;  // crossing number shared with the node of the other figure
};

struct Contour {
    int16_t hole = 0;     // 0 outer, -1 hole
    int16_t reverse = 0;  // -1: walked against the node order while tracing
    std::vector<BNode> nodes;
    int nodeCount() const { return int(nodes.size()); }
};

// A figure: its segments and the contour of their anchors. For a closed
// figure segment i runs from node i to node i + 1 (the last back to node 1).
struct TuXing {
    std::vector<BLine> lines;
    Contour contour;
    int segCount() const { return int(lines.size()); }
};

// One operation per figure; entry i (i >= 1) combines figure i + 1 with the
// result of the figures before it: 1 union, 2 intersection, 3 difference.
using YunSuanBiao = std::vector<int32_t>;

// Raised when a node or segment list would pass the 16-bit limits; caught
// by the pairwise operations, which then yield nothing for that pair.
struct CombineOverflow : std::runtime_error {
    CombineOverflow() : std::runtime_error("overflow") {}
};

// Shared by one run of the engine: where its message goes and which crossing
// search is used. The reference search is the plain quadratic walk, kept to
// check the indexed one against; both give the same values.
struct CombineContext {
    Dialogs* dialogs = nullptr;
    bool reference = false;
    int failures = 0;  // pairs that ended with the engine's message
    // Stop the sequence at the first failed pair: a caller that discards a
    // failed run anyway need not compute the rest (nor see more messages).
    bool stopAtFailure = false;
};

// The engine's only message, shown when a pair cannot be computed.
extern const char* const kCombineFailedText;

// The outcome of one pairwise operation: its return code (0 when crossings
// were traced, 1..4 for the no-crossing cases) and its contours.
struct PairResult {
    int code = 0;
    std::vector<Contour> contours;
    bool failed = false;  // the pair ended with the engine's message
};

namespace ModCombinFun {

// ---- records and list edits (ModCombinFunRecords.cpp)
int AppendBLine(TuXing& figure, const BLine& line);  // 0 appended, 1 closed, 2 gap
void InsertBLine(TuXing& figure, const BLine& line, int after);
void RemoveBLine(TuXing& figure, int index);
void InsertBNode(Contour& contour, const BNode& node, int after);
void FigureFromContour(const Contour& contour, TuXing& figure);
std::vector<TuXing> ContoursToFigures(const std::vector<Contour>& contours);

// ---- Bezier evaluation and sampling (32-bit results)
PointF BezierPoint(const BLine& s, float t);
void SplitBezier(const BLine& s, float t, BLine& first, BLine& second);
void SampleSegment(const BLine& s, std::vector<PointF>& out);  // steps + 1 points

// ---- point and chord tests (ModCombinFunPoints.cpp)
double ArcCos(double x);
int ClassifyPoint(PointF p, const TuXing& figure);            // 0 out, 1 in, 2 on
// The same answer, by the indexed test unless the context asks for the plain one.
int ClassifyPoint(PointF p, const TuXing& figure, const CombineContext& ctx);
int PointInControlPolygon(PointF p, const BLine& segment);  // 0 out, 1 in, 2 on
bool ChordsCross(PointF p0, PointF p1, PointF q0, PointF q1);
bool ControlPolygonsCross(const BLine& s1, const BLine& s2);
int ClassifyChords(PointF p0, PointF p1, PointF q0, PointF q1);  // 0 or case 1..9

struct Refined {
    float tP = 0.0f;
    float tQ = 0.0f;
    PointF point;
    bool found = false;
};
Refined RefineCrossing(const BLine& P, float tP, float eP, const BLine& Q, float tQ, float eQ);

// ---- crossing search: splits A and B in place, labels the crossing nodes,
// returns the number of crossings.
int FindCrossings(TuXing& A, TuXing& B, const CombineContext& ctx);
int FindCrossingsReference(TuXing& A, TuXing& B);
int FindCrossingsIndexed(TuXing& A, TuXing& B);

// ---- tracing and the sequence (ModCombinFunTrace.cpp, ModCombinFunSequence.cpp)
PairResult UnionFigures(const TuXing& A, const TuXing& B, CombineContext& ctx);
PairResult IntersectFigures(const TuXing& A, const TuXing& B, CombineContext& ctx);
PairResult SubtractFigures(const TuXing& A, const TuXing& B, CombineContext& ctx);
std::vector<Contour> RunOperations(const std::vector<TuXing>& figures, const YunSuanBiao& table,
                                   CombineContext& ctx);
// The same sequence continued from a running result instead of figure 1;
// entry i of the table is the operation of figures[i] (entry 0 is read too).
std::vector<Contour> ContinueOperations(std::vector<Contour> result, const std::vector<TuXing>& figures,
                                        const std::vector<int32_t>& ops, CombineContext& ctx);

}  // namespace ModCombinFun
