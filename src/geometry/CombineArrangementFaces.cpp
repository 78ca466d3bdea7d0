// The sides of the arrangement's edges, the edges of the result and the
// contours they link into.

#include "geometry/CombineArrangement.h"

#include <algorithm>
#include <cmath>

namespace combine {

namespace {

// Directions closer than this (radians) are one direction: the edges are
// then told apart by how they bend.
constexpr double kSameDirection = 1e-9;

bool inside(SetOp op, bool a, bool b)
{
    switch (op) {
    case SetOp::Union: return a || b;
    case SetOp::Intersect: return a && b;
    case SetOp::Subtract: return a && !b;
    }
    return false;
}

} // namespace

std::vector<Contour> Arrangement::result(SetOp op)
{
    orderEnds();
    classify();
    return link(op);
}

void Arrangement::orderEnds()
{
    m_ends.assign(m_points.size(), {});
    for (size_t g = 0; g < m_groups.size(); ++g) {
        const Group& G = m_groups[g];
        const Cubic& c = m_edges[size_t(G.rep)].c;
        const Cubic r = c.reversed();
        const P2 d0 = c.startDirection(), d1 = r.startDirection();
        m_ends[size_t(G.v0)].push_back({int(g), true, std::atan2(d0.y, d0.x), c.startCurvature()});
        m_ends[size_t(G.v1)].push_back({int(g), false, std::atan2(d1.y, d1.x), r.startCurvature()});
    }
    for (std::vector<End>& ends : m_ends) {
        // A direction along -x may come out as -pi or pi: it is one
        // direction, at the end of the turn.
        for (End& e : ends)
            if (e.angle < -M_PI + kSameDirection)
                e.angle += 2 * M_PI;
        std::sort(ends.begin(), ends.end(), [](const End& x, const End& y) { return x.angle < y.angle; });
        // Edges leaving in one direction: the one bending more to the left
        // comes later counter-clockwise.
        for (size_t i = 0; i < ends.size();) {
            size_t j = i + 1;
            while (j < ends.size() && ends[j].angle - ends[j - 1].angle < kSameDirection)
                ++j;
            std::sort(ends.begin() + long(i), ends.begin() + long(j),
                      [](const End& x, const End& y) { return x.curvature < y.curvature; });
            i = j;
        }
        for (size_t i = 0; i < ends.size(); ++i) {
            Group& G = m_groups[size_t(ends[i].group)];
            (ends[i].atStart ? G.at0 : G.at1) = int(i);
        }
    }
}

void Arrangement::classify()
{
    std::vector<char> done(m_points.size(), 0);
    std::vector<int> queue;
    for (size_t g = 0; g < m_groups.size(); ++g) {
        if (m_groups[g].known)
            continue;
        seed(int(g));
        queue = {m_groups[g].v0, m_groups[g].v1};
        while (!queue.empty()) {
            const int v = queue.back();
            queue.pop_back();
            if (!done[size_t(v)]) {
                done[size_t(v)] = 1;
                spread(v, queue);
            }
        }
    }
}

// The sides of one edge from a ray: from its middle, along x or y (whichever
// leaves the edge more steeply), counting the crossings of every other edge
// of each shape. An edge is monotone, so where the ray's line passes its
// ends' span it crosses the edge once, found by bisection.
void Arrangement::seed(int g)
{
    Group& G = m_groups[size_t(g)];
    const Cubic& c = m_edges[size_t(G.rep)].c;
    const P2 m = c.at(0.5);
    P2 d = c.derivative(0.5);
    if (length(d) == 0)
        d = c.p[3] - c.p[0];
    const bool alongX = std::fabs(d.y) >= std::fabs(d.x);
    auto across = [alongX](P2 p) { return alongX ? p.y : p.x; };
    auto along = [alongX](P2 p) { return alongX ? p.x : p.y; };
    bool a = false, b = false;
    for (size_t e = 0; e < m_edges.size(); ++e) {
        if (m_groupOf[e] == g)
            continue;
        const Cubic& k = m_edges[e].c;
        const double y0 = across(k.p[0]), y3 = across(k.p[3]);
        if ((y0 <= across(m)) == (y3 <= across(m)))
            continue;
        const double lo = std::min({along(k.p[0]), along(k.p[1]), along(k.p[2]), along(k.p[3])});
        const double hi = std::max({along(k.p[0]), along(k.p[1]), along(k.p[2]), along(k.p[3])});
        bool hit = lo > along(m);
        if (!hit && hi > along(m)) {
            double t0 = 0, t1 = 1;
            const bool rising = y3 > y0;
            for (int i = 0; i < 60; ++i) {
                const double t = 0.5 * (t0 + t1);
                ((across(k.at(t)) < across(m)) == rising ? t0 : t1) = t;
            }
            hit = along(k.at(0.5 * (t0 + t1))) > along(m);
        }
        if (hit)
            (m_pieces[size_t(m_edges[e].piece)].shape == 0 ? a : b) ^= true;
    }
    // The ray runs on the edge's left when it points to the left of the
    // edge's direction.
    const bool rayOnLeft = alongX ? d.y < 0 : d.x > 0;
    G.leftA = rayOnLeft ? a : a != G.togA;
    G.leftB = rayOnLeft ? b : b != G.togB;
    G.known = true;
}

// Round a vertex the sides change only where an edge is passed: from one
// known edge every other edge's sides follow.
void Arrangement::spread(int v, std::vector<int>& queue)
{
    const std::vector<End>& ends = m_ends[size_t(v)];
    const size_t n = ends.size();
    size_t from = 0;
    while (from < n && !m_groups[size_t(ends[from].group)].known)
        ++from;
    if (from == n)
        return;
    // The sides in the sector after (counter-clockwise of) an end: its
    // edge's left side when the edge leaves here, its right side otherwise.
    const Group& F = m_groups[size_t(ends[from].group)];
    bool a = ends[from].atStart ? F.leftA : F.leftA != F.togA;
    bool b = ends[from].atStart ? F.leftB : F.leftB != F.togB;
    for (size_t k = 1; k < n; ++k) {
        const End& e = ends[(from + k) % n];
        Group& G = m_groups[size_t(e.group)];
        a = a != G.togA;
        b = b != G.togB;
        if (G.known) {
            m_consistent = m_consistent && G.leftA == (e.atStart ? a : a != G.togA)
                           && G.leftB == (e.atStart ? b : b != G.togB);
            continue;
        }
        G.leftA = e.atStart ? a : a != G.togA;
        G.leftB = e.atStart ? b : b != G.togB;
        G.known = true;
        queue.push_back(e.atStart ? G.v1 : G.v0);
    }
}

std::vector<Contour> Arrangement::link(SetOp op)
{
    for (Group& G : m_groups) {
        const bool left = inside(op, G.leftA, G.leftB);
        const bool right = inside(op, G.leftA != G.togA, G.leftB != G.togB);
        G.kept = left != right;
        G.forward = left;
    }
    std::vector<char> used(m_groups.size(), 0);
    std::vector<Contour> out;
    for (size_t first = 0; first < m_groups.size(); ++first) {
        if (!m_groups[first].kept || used[first])
            continue;
        std::vector<std::pair<int, bool>> walk;
        int cur = int(first);
        for (;;) {
            const Group& G = m_groups[size_t(cur)];
            used[size_t(cur)] = 1;
            walk.emplace_back(G.rep, G.forward);
            // At the vertex it arrives at, the first kept edge clockwise
            // that leaves: the face on the left stays on the left.
            const std::vector<End>& ends = m_ends[size_t(G.forward ? G.v1 : G.v0)];
            const int n = int(ends.size());
            const int at = G.forward ? G.at1 : G.at0;
            int next = -1;
            for (int k = 1; k < n && next < 0; ++k) {
                const End& e = ends[size_t((at - k + n) % n)];
                const Group& H = m_groups[size_t(e.group)];
                if (H.kept && e.atStart == H.forward)
                    next = e.group;
            }
            if (next < 0 || used[size_t(next)]) {
                m_consistent = m_consistent && next == int(first);
                break;
            }
            cur = next;
        }
        Contour c = contourOf(walk);
        if (c.nodeCount() > 0)
            out.push_back(std::move(c));
    }
    return out;
}

std::vector<Arrangement::Run> Arrangement::runsOf(const std::vector<std::pair<int, bool>>& walk) const
{
    std::vector<Run> steps;
    for (const auto& [e, forward] : walk) {
        const Edge& E = m_edges[size_t(e)];
        const Piece& P = m_pieces[size_t(E.piece)];
        const double u0 = P.s0 + E.t0 * (P.s1 - P.s0), u1 = P.s0 + E.t1 * (P.s1 - P.s0);
        steps.push_back(forward ? Run{P.source, u0, u1, E.v0} : Run{P.source, u1, u0, E.v1});
    }
    const size_t n = steps.size();
    // Whether step i goes on along the same segment as the step before it.
    auto continues = [&](size_t i) {
        const Run &p = steps[(i + n - 1) % n], &s = steps[i];
        return p.source == s.source && std::fabs(p.u1 - s.u0) <= 1e-9 && (p.u1 > p.u0) == (s.u1 > s.u0);
    };
    size_t start = 0;
    while (start < n && continues(start))
        ++start;
    start %= n;
    std::vector<Run> runs;
    for (size_t k = 0; k < n; ++k) {
        const size_t i = (start + k) % n;
        if (k > 0 && continues(i))
            runs.back().u1 = steps[i].u1;
        else
            runs.push_back(steps[i]);
    }
    return runs;
}

Contour Arrangement::contourOf(const std::vector<std::pair<int, bool>>& walk) const
{
    const std::vector<Run> runs = runsOf(walk);
    std::vector<Cubic> curves;
    double area = 0, perimeter = 0;
    for (size_t r = 0; r < runs.size(); ++r) {
        Cubic c = m_sources[size_t(runs[r].source)].sub(runs[r].u0, runs[r].u1);
        c.p[0] = m_points[size_t(runs[r].from)];
        c.p[3] = m_points[size_t(runs[(r + 1) % runs.size()].from)];
        for (int k = 0; k < 4; ++k) {
            const P2 a = c.at(k / 4.0), b = c.at((k + 1) / 4.0);
            area += cross(a, b) / 2;
            perimeter += length(b - a);
        }
        curves.push_back(c);
    }
    Contour out;
    // A contour narrower than the tolerance is what is left of two outlines
    // that run together: nothing.
    if (2 * std::fabs(area) <= m_tol * perimeter)
        return out;
    out.hole = area < 0 ? -1 : 0;
    for (size_t r = 0; r < curves.size(); ++r) {
        BNode node;
        node.anchor = toF(curves[r].p[0]);
        node.ctlOut = toF(curves[r].p[1]);
        node.ctlIn = toF(curves[(r + curves.size() - 1) % curves.size()].p[2]);
        out.nodes.push_back(node);
    }
    return out;
}

} // namespace combine
