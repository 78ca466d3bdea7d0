#pragma once
// Two shapes, each the even-odd fill of its closed loops, combined through
// the arrangement of all their segments:
//
// 1. Every segment is cut where it turns in x or y, so that each piece is
//    monotone (its box is that of its ends, and a piece cannot cross itself).
// 2. Every two pieces whose boxes meet are searched for crossings (refined on
//    the curves in 64-bit), for ends of one lying on the other, and for
//    stretches where they run together. Pieces of the same shape are searched
//    too: a figure's own crossings are resolved like any other.
// 3. Points closer than a tolerance relative to the figures' size are one
//    vertex; the pieces are cut at their vertices into edges, and edges that
//    join the same vertices along the same curve are one edge.
// 4. Round each vertex the edges are ordered by direction; which side of
//    each edge lies inside each shape is carried from edge to edge across the
//    vertices, starting from one ray test per connected part.
// 5. The edges with the result inside on one side only are kept, directed
//    with the inside on their left, and linked into contours by taking at
//    each vertex the first kept edge clockwise from the one arriving: the
//    contours bound the result's faces and never cross.
// 6. Consecutive edges that come from one input segment are joined again into
//    the piece of that segment they span, so a result's segments are pieces
//    of the input's (no control point overshoots the curve it comes from).

#include "geometry/CombineCurves.h"
#include "geometry/ModCombinFun.h"

#include <algorithm>
#include <vector>

namespace combine {

enum class SetOp { Union, Intersect, Subtract };

using Loop = std::vector<BLine>;

class Arrangement {
public:
    // Loops that do not close are left out; a gap between two segments of a
    // loop is bridged by a straight segment. Coordinates must be finite.
    // Points closer than `tolerance` times the figures' size are one.
    Arrangement(const std::vector<Loop>& a, const std::vector<Loop>& b, double tolerance = 1e-7);

    // The contours of the result, read with the even-odd rule.
    std::vector<Contour> result(SetOp op);

    // False when the sides of the edges did not agree round some vertex or
    // the result's edges did not link up: outlines closer than the
    // tolerance tells apart, cut differently on each. A larger tolerance
    // takes them as one.
    bool consistent() const { return m_consistent; }

private:
    struct Split {
        double t;
        int vertex;
    };
    struct Piece {
        Cubic c;
        int shape;      // 0 the first shape, 1 the second
        int source;     // the input segment it is a piece of
        double s0, s1;  // its range on that segment
        std::vector<Split> splits;
    };
    struct Edge {
        int piece;
        double t0, t1;  // range on the piece
        int v0, v1;     // vertices (merged) at its ends
        Cubic c;        // from v0 to v1, ends on the vertices
    };
    struct Group {
        int rep;  // the edge that stands for all of the group's
        int v0, v1;
        bool togA = false, togB = false;  // crossing it changes A's / B's side
        bool known = false;
        bool leftA = false, leftB = false;  // its left side lies inside A / B
        bool kept = false, forward = true;
        int at0 = 0, at1 = 0;  // positions of its ends round v0 and v1
    };
    struct End {
        int group;
        bool atStart;
        double angle, curvature;
    };
    // The pieces by cells of a grid over all of them.
    struct Grid {
        struct Range {
            int c0, c1, r0, r1;
        };
        Box all{};
        int side = 1;
        double sx = 0, sy = 0;
        std::vector<Box> boxes;  // each piece's, widened by the tolerance
        std::vector<Range> range;
        std::vector<int> start, members;  // the pieces of cell i: members[start[i] .. start[i + 1])
        int column(double x) const { return std::clamp(int((x - all.x0) * sx), 0, side - 1); }
        int row(double y) const { return std::clamp(int((y - all.y0) * sy), 0, side - 1); }
    };

    // Building (CombineArrangement.cpp).
    void addLoops(const std::vector<Loop>& loops, int shape);
    void addSource(const Cubic& c, int shape, int v0, int v1);
    int addPoint(P2 p);
    void buildGrid();
    void findMeetings();
    void meetPair(int i, int j);
    // Records each end of P lying on Q and of Q on P as a cut of the other;
    // returns the pairs of parameters (on P, on Q) of those places.
    std::vector<std::pair<double, double>> endsOnEachOther(Piece& P, Piece& Q);
    // Whether two of those places have the curves together between them.
    bool runTogether(const Piece& P, const Piece& Q, const std::vector<std::pair<double, double>>& matches) const;
    void mergeVertices();
    void snapVertices();
    void buildEdges();
    void groupEdges();

    // Sides, selection and contours (CombineArrangementFaces.cpp).
    void orderEnds();
    void classify();
    void seed(int g);
    void spread(int v, std::vector<int>& queue);
    std::vector<Contour> link(SetOp op);
    // A stretch of one input segment a contour runs along.
    struct Run {
        int source;
        double u0, u1;  // along the segment
        int from;       // the vertex it starts at
    };
    // The walk's edges, those that go on along one segment joined.
    std::vector<Run> runsOf(const std::vector<std::pair<int, bool>>& walk) const;
    Contour contourOf(const std::vector<std::pair<int, bool>>& walk) const;

    double m_tol = 0;
    bool m_consistent = true;
    std::vector<Cubic> m_sources;
    std::vector<Piece> m_pieces;
    Grid m_grid;
    std::vector<P2> m_points;  // every vertex as found, before merging
    size_t m_firstCrossing = 0;  // m_points from here on are crossings
    std::vector<int> m_root;   // its merged vertex (a number in m_points)
    std::vector<Edge> m_edges;
    std::vector<int> m_groupOf;
    std::vector<Group> m_groups;
    std::vector<std::vector<End>> m_ends;  // round each merged vertex, counter-clockwise
};

} // namespace combine
