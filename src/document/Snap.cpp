/*
 * Finds how far a dragged box has to shift for one of its edges to land on another item's line or
 * a margin, and which lines to draw there. SnapTargets gathers the lines once; FindSnap then takes
 * the dragged edges and treats the x and y axes apart through snapAxis, which asks nearest for the
 * shift and contains for the lines reached. Both lookups use binary search, so the lists must stay
 * sorted. Sums of places go through ClampedSum or long long because coordinates may lie near the
 * ends of int.
 */
#include "Snap.h"

#include "Editing.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace {

// The list of lines an edge looks among: x values, y values or baselines.
int linesOf(SnapEdge edge)
{
    // The result is an index into m_lines and must match the order in which the constructor fills
    // it.
    switch (edge) {
    case SnapEdge::Left:
    case SnapEdge::Right:
        return 0;
    case SnapEdge::Top:
    case SnapEdge::Bottom:
        return 1;
    case SnapEdge::Baseline:
        break;
    }
    return 2;
}

// The margin an edge catches on as well, by its index, or -1.
int marginOf(SnapEdge edge)
{
    // Takes the enum's order as the index: Left 0, Right 1, Top 2, Bottom 3, just as m_margins is
    // laid out. Reordering SnapEdge would pick the wrong margin.
    return edge == SnapEdge::Baseline ? -1 : int(edge);
}

} // namespace

SnapTargets::SnapTargets(const std::vector<SnapItem> &items, int surfaceWidth, int surfaceHeight)
    : m_margins{kFormMargin, ClampedSum(surfaceWidth, -kFormMargin), kFormMargin, ClampedSum(surfaceHeight, -kFormMargin)}
{
    std::vector<int> &xs = m_lines[0];
    std::vector<int> &ys = m_lines[1];
    std::vector<int> &baselines = m_lines[2];
    xs.reserve(2 * items.size());
    ys.reserve(2 * items.size());
    for (const SnapItem &item : items) {
        const Geometry &g = item.geometry;
        xs.push_back(g.left);
        xs.push_back(ClampedSum(g.left, g.width));
        ys.push_back(g.top);
        ys.push_back(ClampedSum(g.top, g.height));
        if (item.baseline)
            baselines.push_back(ClampedSum(g.top, *item.baseline));
    }
    for (std::vector<int> &lines : m_lines) {
        std::sort(lines.begin(), lines.end());
        // unique drops only equal neighbours, so it needs the sort before it.
        lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    }
}

std::optional<int> SnapTargets::nearest(SnapEdge edge, int value, int distance) const
{
    std::optional<int> best;
    long long bestDistance = std::numeric_limits<long long>::max();
    const auto consider = [&](int line) {
        // Widened before subtracting, since the difference of two ints can exceed an int.
        const long long d = std::abs(static_cast<long long>(line) - value);
        // best is read only on a tie, when it is already set. With lines at 10 and 16, value 13
        // and distance 3, both are 3 away and 10 wins.
        if (d <= distance && (d < bestDistance || (d == bestDistance && line < *best))) {
            best = line;
            bestDistance = d;
        }
    };
    // The nearest of the items' lines are the one at or above the value and the one below it.
    const std::vector<int> &lines = m_lines[linesOf(edge)];
    const auto above = std::lower_bound(lines.begin(), lines.end(), value);
    if (above != lines.begin())
        consider(*(above - 1));
    if (above != lines.end())
        consider(*above);
    if (const int margin = marginOf(edge); margin >= 0)
        consider(m_margins[margin]);
    return best;
}

bool SnapTargets::contains(SnapEdge edge, int value) const
{
    const std::vector<int> &lines = m_lines[linesOf(edge)];
    const int margin = marginOf(edge);
    return std::binary_search(lines.begin(), lines.end(), value) || (margin >= 0 && m_margins[margin] == value);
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
    // A reference, so the DraggedEdges it points into must outlive the list; FindSnap's argument
    // does.
    const std::optional<int> &value;
    SnapEdge edge;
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
        if (const std::optional<int> line = targets.nearest(edge.edge, *edge.value, distance)) {
            const int d = *line - *edge.value;
            // Strictly less, so the edge listed first wins a tie. With a left edge at 25 near the
            // margin 24 and a right edge at 125 near a line at 127, the shifts are -1 and 2; -1
            // wins, the right edge goes to 124, and only 24 is drawn.
            if (!shift || std::abs(d) < std::abs(*shift))
                shift = d;
        }
    }
    // Tests whether there is a shift, not its size: a shift of 0 means an edge already lies on a
    // line, which still has to be drawn.
    if (!shift)
        return shift;
    for (const AxisEdge &edge : edges) {
        if (!edge.value)
            continue;
        const int at = ClampedSum(*edge.value, *shift);
        std::vector<int> &drawn = lines.*edge.drawn;
        // A box of no width has both edges at one x; its line is added once.
        if (targets.contains(edge.edge, at) && std::find(drawn.begin(), drawn.end(), at) == drawn.end())
            drawn.push_back(at);
    }
    return shift;
}

} // namespace

Snap FindSnap(const DraggedEdges &edges, const SnapTargets &targets, int distance)
{
    Snap snap;
    snap.shift.dx = snapAxis({{edges.left, SnapEdge::Left, &SnapLines::x}, {edges.right, SnapEdge::Right, &SnapLines::x}},
                             targets, distance, snap.lines);
    snap.shift.dy = snapAxis({{edges.top, SnapEdge::Top, &SnapLines::y},
                              {edges.bottom, SnapEdge::Bottom, &SnapLines::y},
                              {edges.baseline, SnapEdge::Baseline, &SnapLines::baseline}},
                             targets, distance, snap.lines);
    return snap;
}

Geometry BoundingBox(const std::vector<Geometry> &boxes)
{
    if (boxes.empty())
        return {};
    // The starting values give way to the first box. Boxes at 10 with width 20 and at 25 with
    // width 30 give left 10, right 55 and so width 45.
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
