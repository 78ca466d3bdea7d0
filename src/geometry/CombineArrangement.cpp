// Building the arrangement: monotone pieces, their meetings, the vertices
// and the edges between them.

#include "geometry/CombineArrangement.h"

#include <algorithm>
#include <numeric>
#include <unordered_map>

namespace combine {

namespace {

// Edges whose middles lie this many tolerances apart are different curves.
constexpr double kSameCurve = 10;

Cubic cubicOf(const BLine& s) { return {{fromF(s.p0), fromF(s.p1), fromF(s.p2), fromF(s.p3)}}; }

Cubic straight(P2 a, P2 b) { return {{a, lerp(a, b, 1.0 / 3), lerp(a, b, 2.0 / 3), b}}; }

bool same(P2 a, P2 b) { return a.x == b.x && a.y == b.y; }

double figuresSize(const std::vector<Loop>& a, const std::vector<Loop>& b)
{
    double scale = 0, x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool first = true;
    for (const std::vector<Loop>* loops : {&a, &b})
        for (const Loop& l : *loops)
            for (const BLine& s : l)
                for (const PointF p : {s.p0, s.p1, s.p2, s.p3}) {
                    scale = std::max({scale, std::fabs(double(p.X)), std::fabs(double(p.Y))});
                    if (first) {
                        x0 = x1 = p.X;
                        y0 = y1 = p.Y;
                        first = false;
                    }
                    x0 = std::min(x0, double(p.X));
                    y0 = std::min(y0, double(p.Y));
                    x1 = std::max(x1, double(p.X));
                    y1 = std::max(y1, double(p.Y));
                }
    return std::max({scale, x1 - x0, y1 - y0});
}

} // namespace

// The figures' size is taken as their extent or their distance from the
// origin, whichever is larger: the latter bounds the 32-bit rounding of
// their coordinates.
Arrangement::Arrangement(const std::vector<Loop>& a, const std::vector<Loop>& b, double tolerance)
{
    m_tol = std::max(tolerance * figuresSize(a, b), 1e-30);
    addLoops(a, 0);
    addLoops(b, 1);
    findMeetings();
    mergeVertices();
    snapVertices();
    buildEdges();
    groupEdges();
}

int Arrangement::addPoint(P2 p)
{
    m_points.push_back(p);
    return int(m_points.size()) - 1;
}

void Arrangement::addLoops(const std::vector<Loop>& loops, int shape)
{
    for (const Loop& loop : loops) {
        if (loop.empty() || !(loop.back().p3 == loop.front().p0))
            continue;  // a loop that does not close takes no part
        std::vector<Cubic> cs;
        for (const BLine& s : loop) {
            const Cubic c = cubicOf(s);
            if (!(same(c.p[0], c.p[1]) && same(c.p[0], c.p[2]) && same(c.p[0], c.p[3])))
                cs.push_back(c);
        }
        if (cs.empty())
            continue;
        const int first = addPoint(cs.front().p[0]);
        int at = first;
        for (size_t i = 0; i < cs.size(); ++i) {
            const Cubic& c = cs[i];
            if (!same(m_points[size_t(at)], c.p[0])) {
                const int v = addPoint(c.p[0]);
                addSource(straight(m_points[size_t(at)], c.p[0]), shape, at, v);
                at = v;
            }
            const bool closes = i + 1 == cs.size() && same(c.p[3], cs.front().p[0]);
            const int end = closes ? first : addPoint(c.p[3]);
            addSource(c, shape, at, end);
            at = end;
        }
        if (at != first)
            addSource(straight(m_points[size_t(at)], cs.front().p[0]), shape, at, first);
    }
}

void Arrangement::addSource(const Cubic& c, int shape, int v0, int v1)
{
    const int source = int(m_sources.size());
    m_sources.push_back(c);
    std::vector<double> ts = turningParameters(c);
    ts.insert(ts.begin(), 0.0);
    ts.push_back(1.0);
    int at = v0;
    for (size_t k = 0; k + 1 < ts.size(); ++k) {
        const int next = k + 2 == ts.size() ? v1 : addPoint(c.at(ts[k + 1]));
        Piece p;
        p.c = c.sub(ts[k], ts[k + 1]);
        p.c.p[0] = m_points[size_t(at)];
        p.c.p[3] = m_points[size_t(next)];
        p.shape = shape;
        p.source = source;
        p.s0 = ts[k];
        p.s1 = ts[k + 1];
        p.splits = {{0.0, at}, {1.0, next}};
        m_pieces.push_back(std::move(p));
        at = next;
    }
}

void Arrangement::buildGrid()
{
    // A grid of cells over every piece: two pieces are searched only when
    // their boxes share a cell, so the work follows the pieces near one
    // another, not the product of the counts.
    Grid& g = m_grid;
    const int n = int(m_pieces.size());
    g.boxes.resize(size_t(n));
    g.all = m_pieces.front().c.box();
    for (int i = 0; i < n; ++i) {
        const Box b = m_pieces[size_t(i)].c.box();
        g.boxes[size_t(i)] = {b.x0 - m_tol, b.y0 - m_tol, b.x1 + m_tol, b.y1 + m_tol};
        g.all = {std::min(g.all.x0, b.x0), std::min(g.all.y0, b.y0), std::max(g.all.x1, b.x1),
                 std::max(g.all.y1, b.y1)};
    }
    g.side = std::clamp(int(std::sqrt(double(n))), 1, 512);
    g.sx = g.all.x1 > g.all.x0 ? g.side / (g.all.x1 - g.all.x0) : 0;
    g.sy = g.all.y1 > g.all.y0 ? g.side / (g.all.y1 - g.all.y0) : 0;
    g.range.resize(size_t(n));
    g.start.assign(size_t(g.side * g.side) + 1, 0);
    for (int i = 0; i < n; ++i) {
        const Box& b = g.boxes[size_t(i)];
        Grid::Range& r = g.range[size_t(i)];
        r = {g.column(b.x0), g.column(b.x1), g.row(b.y0), g.row(b.y1)};
        for (int y = r.r0; y <= r.r1; ++y)
            for (int x = r.c0; x <= r.c1; ++x)
                ++g.start[size_t(y * g.side + x) + 1];
    }
    std::partial_sum(g.start.begin(), g.start.end(), g.start.begin());
    g.members.resize(size_t(g.start.back()));
    std::vector<int> fill(g.start.begin(), g.start.end() - 1);
    for (int i = 0; i < n; ++i)
        for (int y = g.range[size_t(i)].r0; y <= g.range[size_t(i)].r1; ++y)
            for (int x = g.range[size_t(i)].c0; x <= g.range[size_t(i)].c1; ++x)
                g.members[size_t(fill[size_t(y * g.side + x)]++)] = i;
}

void Arrangement::findMeetings()
{
    m_firstCrossing = m_points.size();
    if (m_pieces.size() < 2)
        return;
    buildGrid();
    const Grid& g = m_grid;
    for (int c = 0; c < g.side * g.side; ++c) {
        for (int a = g.start[size_t(c)]; a < g.start[size_t(c) + 1]; ++a) {
            for (int b = a + 1; b < g.start[size_t(c) + 1]; ++b) {
                const int i = g.members[size_t(a)], j = g.members[size_t(b)];
                const Grid::Range &ri = g.range[size_t(i)], &rj = g.range[size_t(j)];
                // Each pair once: in the first cell the two ranges share.
                if (std::max(ri.r0, rj.r0) * g.side + std::max(ri.c0, rj.c0) != c)
                    continue;
                if (g.boxes[size_t(i)].meets(g.boxes[size_t(j)], 0))
                    meetPair(i, j);
            }
        }
    }
}

// A vertex where two curves cross may lie on a third (outlines that run
// together, one crossed by another): the third is cut there too, or the
// two that run together would be cut at two points a rounding apart and
// no longer be one edge between them.
void Arrangement::snapVertices()
{
    if (m_pieces.size() < 2)
        return;
    const Grid& g = m_grid;
    // The ends of pieces (anchors, turning points) were looked for on every
    // piece near them when the pieces met; the crossings were not.
    for (size_t v = m_firstCrossing; v < m_points.size(); ++v) {
        if (m_root[v] != int(v))
            continue;
        const P2 p = m_points[v];
        const int c = g.row(p.y) * g.side + g.column(p.x);
        for (int k = g.start[size_t(c)]; k < g.start[size_t(c) + 1]; ++k) {
            Piece& P = m_pieces[size_t(g.members[size_t(k)])];
            if (!g.boxes[size_t(g.members[size_t(k)])].meets({p.x, p.y, p.x, p.y}, 0)
                || besideBand(P.c, {{p, p, p, p}}, m_tol))
                continue;
            bool has = false;
            for (const Split& s : P.splits)
                has = has || m_root[size_t(s.vertex)] == int(v);
            if (has)
                continue;
            const Nearest n = nearestOn(P.c, p);
            if (n.distance <= m_tol)
                P.splits.push_back({n.t, int(v)});
        }
    }
}

std::vector<std::pair<double, double>> Arrangement::endsOnEachOther(Piece& P, Piece& Q)
{
    std::vector<std::pair<double, double>> matches;
    const Box boxP = P.c.box(), boxQ = Q.c.box();
    // An end of one piece on the other: where it lies on it, if it does. A
    // shared end lies at the other's end (pieces that follow each other).
    auto endOn = [&](const Piece& end, int e, const Piece& other, const Box& box) {
        const int v = end.splits[size_t(e)].vertex;
        if (v == other.splits[0].vertex || v == other.splits[1].vertex)
            return Nearest{v == other.splits[0].vertex ? 0.0 : 1.0, 0.0};
        const P2 p = end.c.p[e * 3];
        return box.meets({p.x, p.y, p.x, p.y}, m_tol) ? nearestOn(other.c, p) : Nearest{0, 2 * m_tol};
    };
    // A shared end is a cut of both already.
    auto shared = [](const Nearest& n) { return n.distance == 0 && (n.t == 0 || n.t == 1); };
    for (int e = 0; e < 2; ++e) {
        const Nearest onQ = endOn(P, e, Q, boxQ);
        if (onQ.distance <= m_tol) {
            if (!shared(onQ))
                Q.splits.push_back({onQ.t, P.splits[size_t(e)].vertex});
            matches.emplace_back(double(e), onQ.t);
        }
        const Nearest onP = endOn(Q, e, P, boxP);
        if (onP.distance <= m_tol) {
            if (!shared(onP))
                P.splits.push_back({onP.t, Q.splits[size_t(e)].vertex});
            matches.emplace_back(onP.t, double(e));
        }
    }
    return matches;
}

bool Arrangement::runTogether(const Piece& P, const Piece& Q, const std::vector<std::pair<double, double>>& matches) const
{
    for (size_t x = 0; x < matches.size(); ++x) {
        for (size_t y = x + 1; y < matches.size(); ++y) {
            const auto [s0, t0] = matches[x];
            const auto [s1, t1] = matches[y];
            if (std::fabs(s1 - s0) <= 1e-9 || std::fabs(t1 - t0) <= 1e-9)
                continue;
            bool together = true;
            for (const double f : {0.25, 0.5, 0.75})
                together = together && nearestOn(Q.c, P.c.at(s0 + f * (s1 - s0))).distance <= kSameCurve * m_tol;
            if (together)
                return true;
        }
    }
    return false;
}

void Arrangement::meetPair(int i, int j)
{
    Piece& P = m_pieces[size_t(i)];
    Piece& Q = m_pieces[size_t(j)];
    // Ends of one piece on the other (T-junctions, touching corners, the
    // ends of a stretch where the two run together); two of them with the
    // curves together between them make a shared stretch, which has no
    // crossings of its own.
    if (runTogether(P, Q, endsOnEachOther(P, Q)))
        return;
    // Pieces that follow each other meet elsewhere only where their boxes
    // (each with the shared point at a corner) overlap in an area.
    const Box boxP = P.c.box(), boxQ = Q.c.box();
    const bool follow = P.splits[1].vertex == Q.splits[0].vertex || Q.splits[1].vertex == P.splits[0].vertex;
    if (follow && (std::min(boxP.x1, boxQ.x1) - std::max(boxP.x0, boxQ.x0) <= m_tol
                   || std::min(boxP.y1, boxQ.y1) - std::max(boxP.y0, boxQ.y0) <= m_tol))
        return;
    std::vector<Meet> meets;
    crossingsOf(P.c, Q.c, m_tol, meets);
    for (const Meet& m : meets) {
        const int v = addPoint(m.point);
        P.splits.push_back({m.s, v});
        Q.splits.push_back({m.t, v});
    }
}

void Arrangement::mergeVertices()
{
    const size_t n = m_points.size();
    m_root.resize(n);
    std::iota(m_root.begin(), m_root.end(), 0);
    auto find = [&](int v) {
        while (m_root[size_t(v)] != v) {
            m_root[size_t(v)] = m_root[size_t(m_root[size_t(v)])];
            v = m_root[size_t(v)];
        }
        return v;
    };
    const double cellSize = 2 * m_tol;
    auto key = [](long long x, long long y) { return x * 0x9E3779B97F4A7C15LL ^ y; };
    std::unordered_map<long long, std::vector<int>> cells;
    cells.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        const P2 p = m_points[i];
        const long long cx = (long long)std::floor(p.x / cellSize), cy = (long long)std::floor(p.y / cellSize);
        for (long long dx = -1; dx <= 1; ++dx) {
            for (long long dy = -1; dy <= 1; ++dy) {
                const auto it = cells.find(key(cx + dx, cy + dy));
                if (it == cells.end())
                    continue;
                for (const int j : it->second) {
                    if (length(m_points[size_t(j)] - p) > m_tol)
                        continue;
                    // The earlier point stands for both: anchors of the
                    // input come first and keep their place.
                    const int a = find(int(i)), b = find(j);
                    if (a != b)
                        m_root[size_t(std::max(a, b))] = std::min(a, b);
                }
            }
        }
        cells[key(cx, cy)].push_back(int(i));
    }
    for (size_t i = 0; i < n; ++i)
        m_root[i] = find(int(i));
}

void Arrangement::buildEdges()
{
    for (size_t p = 0; p < m_pieces.size(); ++p) {
        std::vector<Split>& s = m_pieces[p].splits;
        // A cut lies where its vertex is: a vertex stands for points up to a
        // tolerance apart, found on other curves too.
        for (size_t k = 2; k < s.size(); ++k)
            s[k].t = settleOn(m_pieces[p].c, m_points[size_t(m_root[size_t(s[k].vertex)])], s[k].t);
        std::stable_sort(s.begin(), s.end(), [](const Split& x, const Split& y) { return x.t < y.t; });
        int v = m_root[size_t(s.front().vertex)];
        double t = s.front().t;
        for (size_t k = 1; k < s.size(); ++k) {
            const int w = m_root[size_t(s[k].vertex)];
            if (w != v) {
                Edge e{int(p), t, s[k].t, v, w, m_pieces[p].c.sub(t, s[k].t)};
                e.c.p[0] = m_points[size_t(v)];
                e.c.p[3] = m_points[size_t(w)];
                m_edges.push_back(e);
                v = w;
            }
            t = s[k].t;
        }
    }
}

void Arrangement::groupEdges()
{
    std::unordered_map<long long, std::vector<int>> byEnds;
    const long long n = (long long)m_points.size();
    m_groupOf.resize(m_edges.size());
    for (size_t e = 0; e < m_edges.size(); ++e) {
        const Edge& E = m_edges[e];
        std::vector<int>& groups = byEnds[std::min(E.v0, E.v1) * n + std::max(E.v0, E.v1)];
        int g = -1;
        for (const int h : groups)
            if (nearestOn(m_edges[size_t(m_groups[size_t(h)].rep)].c, E.c.at(0.5)).distance <= kSameCurve * m_tol)
                g = h;
        if (g < 0) {
            g = int(m_groups.size());
            Group G;
            G.rep = int(e);
            G.v0 = E.v0;
            G.v1 = E.v1;
            m_groups.push_back(G);
            groups.push_back(g);
        }
        m_groupOf[e] = g;
        const bool a = m_pieces[size_t(E.piece)].shape == 0;
        m_groups[size_t(g)].togA ^= a;
        m_groups[size_t(g)].togB ^= !a;
    }
}

} // namespace combine
