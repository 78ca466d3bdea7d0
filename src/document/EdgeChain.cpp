#include "document/EdgeChain.h"

#include "geometry/ModGeometry.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <set>
#include <unordered_map>

namespace {

// Below 2^-9 neighbouring floats are closer than the 1e-10 tolerance, so
// distinct values can still count as equal: all of them share one bucket and
// are compared with the tolerance. From 2^-9 up, floats 1e-10 apart are the
// same float, so exact bits are the key. (Values just below 2^-9 differ from
// 2^-9 by 2^-33, about 1.16e-10, which is not below the tolerance.)
constexpr float kSmall = 1.0f / 512.0f;
constexpr std::uint32_t kSmallKey = 0x7FC00001u;   // a NaN pattern no finite value has

std::uint32_t coordKey(float v)
{
    return std::fabs(v) < kSmall ? kSmallKey : std::bit_cast<std::uint32_t>(v);
}

std::uint64_t pointKey(const PointF& p)
{
    return (std::uint64_t(coordKey(p.X)) << 32) | coordKey(p.Y);
}

bool usable(const PathRecord& p)
{
    if (p.deleted)
        return false;
    for (const PointF& q : p.curve)
        if (!std::isfinite(q.X) || !std::isfinite(q.Y))
            return false;
    return true;
}

// Candidates by the key of one of their end points; each bucket holds list
// positions in ascending order, so the first match is the earliest candidate.
class EndIndex {
public:
    void add(const PointF& p, int pos) { m_buckets[pointKey(p)].insert(pos); }
    void remove(const PointF& p, int pos)
    {
        auto it = m_buckets.find(pointKey(p));
        if (it != m_buckets.end())
            it->second.erase(pos);
    }
    // Earliest position whose point (as `pointAt` gives it) equals p; -1 for none.
    template <class PointAt>
    int first(const PointF& p, PointAt pointAt) const
    {
        auto it = m_buckets.find(pointKey(p));
        if (it == m_buckets.end())
            return -1;
        for (int pos : it->second)
            if (PointsEqual(pointAt(pos), p))
                return pos;
        return -1;
    }

private:
    std::unordered_map<std::uint64_t, std::set<int>> m_buckets;
};

} // namespace

ChainPlan planEdgeChains(const std::vector<int>& candidates, const std::vector<PathRecord>& paths,
                         int pathCount)
{
    const int limit = std::min<int>(pathCount, int(paths.size()));
    // Usable candidates in list order. A path named twice is taken once: two
    // entries would put one segment twice into the outline.
    std::vector<int> list;
    list.reserve(candidates.size());
    std::vector<char> listed(size_t(std::max(limit, 0)), 0);
    for (int c : candidates)
        if (c >= 0 && c < limit && !listed[size_t(c)] && usable(paths[size_t(c)])) {
            listed[size_t(c)] = 1;
            list.push_back(c);
        }

    const int n = int(list.size());
    auto startOf = [&](int pos) { return paths[size_t(list[size_t(pos)])].curve[0]; };
    auto endOf = [&](int pos) { return paths[size_t(list[size_t(pos)])].curve[3]; };
    EndIndex starts, ends;
    for (int pos = 0; pos < n; ++pos) {
        starts.add(startOf(pos), pos);
        ends.add(endOf(pos), pos);
    }
    std::vector<char> used(size_t(n), 0);
    auto take = [&](int pos) {
        used[size_t(pos)] = 1;
        starts.remove(startOf(pos), pos);
        ends.remove(endOf(pos), pos);
    };

    ChainPlan plan;
    int remaining = n;
    int head = 0;   // no unused candidate lies before it
    while (remaining > 0) {
        while (used[size_t(head)])
            ++head;
        std::vector<ChainStep> chain{{list[size_t(head)], false}};
        take(head);
        --remaining;
        const PointF chainStart = startOf(head);
        PointF current = endOf(head);
        for (;;) {
            int pos = starts.first(current, startOf);
            bool reversed = false;
            if (pos < 0) {
                pos = ends.first(current, endOf);
                reversed = true;
            }
            if (pos < 0)
                break;   // every further pass would find nothing too
            const PointF next = reversed ? startOf(pos) : endOf(pos);
            take(pos);
            --remaining;
            chain.push_back({list[size_t(pos)], reversed});
            current = next;
        }
        plan.first = chainStart;
        plan.last = current;
        plan.closed = PointsEqual(chainStart, current);
        plan.chains.push_back(std::move(chain));
        if (remaining < 2)
            break;
    }
    for (int pos = 0; pos < n; ++pos)
        if (!used[size_t(pos)])
            plan.leftover.push_back(list[size_t(pos)]);
    return plan;
}
