#include "Snap.h"

#include "Editing.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

SnapTargets::SnapTargets(const std::vector<SnapItem> &items, int surfaceWidth, int surfaceHeight)
{
    std::vector<int> &xs = m_lines[int(SnapAxis::X)];
    std::vector<int> &ys = m_lines[int(SnapAxis::Y)];
    std::vector<int> &baselines = m_lines[int(SnapAxis::Baseline)];
    xs.reserve(2 * items.size() + 2);
    ys.reserve(2 * items.size() + 2);
    for (const SnapItem &item : items) {
        const Geometry &g = item.geometry;
        xs.push_back(g.left);
        xs.push_back(ClampedSum(g.left, g.width));
        ys.push_back(g.top);
        ys.push_back(ClampedSum(g.top, g.height));
        if (item.baseline)
            baselines.push_back(ClampedSum(g.top, *item.baseline));
    }
    xs.push_back(kFormMargin);
    xs.push_back(ClampedSum(surfaceWidth, -kFormMargin));
    ys.push_back(kFormMargin);
    ys.push_back(ClampedSum(surfaceHeight, -kFormMargin));
    for (std::vector<int> &lines : m_lines) {
        std::sort(lines.begin(), lines.end());
        lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    }
}

std::optional<int> SnapTargets::nearest(SnapAxis axis, int value, int distance) const
{
    const std::vector<int> &lines = m_lines[int(axis)];
    const auto above = std::lower_bound(lines.begin(), lines.end(), value);
    std::optional<int> best;
    long long bestDistance = std::numeric_limits<long long>::max();
    // The nearest lines are the one at or above the value and the one below it.
    if (above != lines.begin()) {
        const long long d = static_cast<long long>(value) - *(above - 1);
        if (d <= distance) {
            best = *(above - 1);
            bestDistance = d;
        }
    }
    if (above != lines.end()) {
        const long long d = static_cast<long long>(*above) - value;
        if (d <= distance && d < bestDistance)
            best = *above;
    }
    return best;
}

bool SnapTargets::contains(SnapAxis axis, int value) const
{
    const std::vector<int> &lines = m_lines[int(axis)];
    return std::binary_search(lines.begin(), lines.end(), value);
}

DraggedEdges DraggedEdges::of(const Geometry &box, std::optional<int> baseline)
{
    DraggedEdges edges;
    edges.left = box.left;
    edges.right = ClampedSum(box.left, box.width);
    edges.top = box.top;
    edges.bottom = ClampedSum(box.top, box.height);
    if (baseline)
        edges.baseline = ClampedSum(box.top, *baseline);
    return edges;
}

namespace {

struct AxisEdge
{
    const std::optional<int> &value;
    SnapAxis lines;
    std::vector<int> SnapLines::*drawn;
};

// The shift of one axis: that of the edge nearest to a line; and the lines its edges then lie on.
std::optional<int> snapAxis(std::initializer_list<AxisEdge> edges, const SnapTargets &targets, int distance,
                            SnapLines &lines)
{
    std::optional<int> shift;
    for (const AxisEdge &edge : edges) {
        if (!edge.value)
            continue;
        if (const std::optional<int> line = targets.nearest(edge.lines, *edge.value, distance)) {
            const int d = *line - *edge.value;
            if (!shift || std::abs(d) < std::abs(*shift))
                shift = d;
        }
    }
    if (!shift)
        return shift;
    for (const AxisEdge &edge : edges) {
        if (!edge.value)
            continue;
        const int at = ClampedSum(*edge.value, *shift);
        std::vector<int> &drawn = lines.*edge.drawn;
        if (targets.contains(edge.lines, at) && std::find(drawn.begin(), drawn.end(), at) == drawn.end())
            drawn.push_back(at);
    }
    return shift;
}

} // namespace

Snap FindSnap(const DraggedEdges &edges, const SnapTargets &targets, int distance)
{
    Snap snap;
    snap.shift.dx = snapAxis({{edges.left, SnapAxis::X, &SnapLines::x}, {edges.right, SnapAxis::X, &SnapLines::x}},
                             targets, distance, snap.lines);
    snap.shift.dy = snapAxis({{edges.top, SnapAxis::Y, &SnapLines::y},
                              {edges.bottom, SnapAxis::Y, &SnapLines::y},
                              {edges.baseline, SnapAxis::Baseline, &SnapLines::baseline}},
                             targets, distance, snap.lines);
    return snap;
}

Geometry BoundingBox(const std::vector<Geometry> &boxes)
{
    if (boxes.empty())
        return {};
    long long left = std::numeric_limits<long long>::max();
    long long top = left;
    long long right = std::numeric_limits<long long>::min();
    long long bottom = right;
    for (const Geometry &g : boxes) {
        left = std::min<long long>(left, g.left);
        top = std::min<long long>(top, g.top);
        right = std::max<long long>(right, static_cast<long long>(g.left) + g.width);
        bottom = std::max<long long>(bottom, static_cast<long long>(g.top) + g.height);
    }
    return {int(left), int(top), ClampedSum(right, -left), ClampedSum(bottom, -top)};
}
