#pragma once
// Snapping to the neighbours while dragging: the edges of what is dragged (and its text's
// baseline) catch on the edges and baselines of the other items and on the form's margins when
// they come near, and a thin line shows where. The raster rules wherever nothing is near.
#include "Document.h"

#include <optional>
#include <vector>

// How near, in screen pixels, an edge must come to a line to catch on it: a distance a hand
// covers without meaning to, the side of a sizing pad, and more than a whole step of the default
// raster, so that a line between two raster points is caught from either of them.
constexpr int kSnapDistance = 5;
// The form's margins lie this far inside each edge of the surface (12 dialog units): far enough
// in that the places near the edge the raster and the drag limits give stay within reach.
constexpr int kFormMargin = 24;

// The kinds of line something can catch on: x values (left and right edges), y values (top and
// bottom edges) and the baselines of text (labels' and fields').
enum class SnapAxis { X = 0, Y = 1, Baseline = 2 };

// An item that others catch on: its place and, for one that shows text, the baseline of its
// first line as a distance below its top.
struct SnapItem
{
    Geometry geometry;
    std::optional<int> baseline;
};

// The lines of a drag, gathered once when it starts: each kind sorted and without repeats, so
// that a step looks them up by binary search however many items there are.
class SnapTargets
{
public:
    SnapTargets() = default;
    // The items' edges and baselines, and the form's margins inside a surface of the given size.
    SnapTargets(const std::vector<SnapItem> &items, int surfaceWidth, int surfaceHeight);

    // The line of a kind nearest to value, no farther than distance (the lower one of two as
    // near), or none.
    std::optional<int> nearest(SnapAxis axis, int value, int distance) const;
    bool contains(SnapAxis axis, int value) const;

private:
    std::vector<int> m_lines[3];
};

// The edges of what is dragged where the pointer alone would put them (before the raster): a
// move has all four, and a single item with text its baseline; a pad only the edge it moves.
struct DraggedEdges
{
    std::optional<int> left, right, top, bottom, baseline;
    // All four edges of a box, and a baseline given as a distance below its top.
    static DraggedEdges of(const Geometry &box, std::optional<int> baseline = std::nullopt);
};

// What snapping adds to the place the pointer gives, per axis; an axis without a shift follows
// the raster.
struct SnapShift
{
    std::optional<int> dx, dy;
};

// The lines to draw across the surface where edges caught: x values of vertical lines, y values
// of horizontal ones (edges, and baselines apart).
struct SnapLines
{
    std::vector<int> x, y, baseline;
    bool empty() const { return x.empty() && y.empty() && baseline.empty(); }
    bool operator==(const SnapLines &other) const
    {
        return x == other.x && y == other.y && baseline == other.baseline;
    }
    bool operator!=(const SnapLines &other) const { return !(*this == other); }
};

struct Snap
{
    SnapShift shift;
    SnapLines lines;
};

// On each axis, the edge nearest to a line within distance decides the shift (the first of the
// edges as listed when two are as near; edges catch on edges, a baseline on baselines); every
// edge that the shift puts on a line gets that line drawn.
Snap FindSnap(const DraggedEdges &edges, const SnapTargets &targets, int distance = kSnapDistance);

// The smallest box around a set of places (a selection snaps as one).
Geometry BoundingBox(const std::vector<Geometry> &boxes);
