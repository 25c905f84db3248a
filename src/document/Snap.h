#pragma once
// Snapping to the neighbours while dragging: the edges of what is dragged (and its text's
// baseline) catch on the edges and baselines of the other items and on the form's margins when
// they come near, and a thin line shows where. The raster rules wherever nothing is near.
#include "Document.h"

#include <optional>
#include <vector>

// How near, in screen pixels, an edge must come to a line to catch on it: a few pixels, fewer than
// a step of the default raster (4), so that the raster's point next to a line stays within reach.
constexpr int kSnapDistance = 3;
// The form's margins lie this far inside each edge of the surface (12 dialog units, a point of
// the default raster): far enough in that the places near the edge that the raster and the drag
// limits give stay within reach.
constexpr int kFormMargin = 24;

// The edges of what is dragged, each of which catches on lines of its own: the left and right
// edges on the items' left and right edges, and on the left or the right margin; the top and
// bottom edges likewise; a baseline on the baselines of text (labels' and fields').
enum class SnapEdge { Left, Right, Top, Bottom, Baseline };

// An item that others catch on: its place and, for one that shows text, the baseline of its
// first line as a distance below its top.
struct SnapItem
{
    Geometry geometry;
    std::optional<int> baseline;
};

// The lines of a drag, gathered once for it: each kind sorted and without repeats, so
// that a step looks them up by binary search however many items there are.
class SnapTargets
{
public:
    // The items' edges and baselines, and the form's margins inside a surface of the given size.
    SnapTargets(const std::vector<SnapItem> &items, int surfaceWidth, int surfaceHeight);

    // The line an edge at value catches on: the nearest, no farther than distance (the lower
    // one of two as near), or none.
    std::optional<int> nearest(SnapEdge edge, int value, int distance) const;
    // Whether an edge at value lies on a line.
    bool contains(SnapEdge edge, int value) const;

private:
    // The items' x values, y values and baselines.
    std::vector<int> m_lines[3];
    // The margins: left, right, top, bottom.
    int m_margins[4] = {};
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
