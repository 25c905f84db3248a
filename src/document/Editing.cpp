/*
 * Holds the pixel arithmetic for dragging, snapping, sizing by pads and display. A drag turns the
 * pointer's travel into a new place per item, applies a snap shift or else the raster, and checks
 * it against the form; several items are then judged together. Sums pass through ClampedSum, so
 * extreme coordinates stop at the int limits and do not wrap round.
 */
#include "Editing.h"

#include <algorithm>
#include <limits>

int SnapToRaster(int value, int step, bool rasterOn)
{
    if (!rasterOn || step < 1)
        return value;
    // In 64 bits, so that values near the ends of the range do not overflow.
    const long long s = static_cast<long long>(value) + step / 2;
    return static_cast<int>(s - s % step);
}

int ClampedSum(long long a, long long b)
{
    const long long sum = a + b;
    return int(std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

bool InsideDragLimits(long long value, int size, int formSize)
{
    // Both limits are exclusive: an item 100 wide in a form of 400 may start at 1 to 299. An item
    // too large for the form has no valid place.
    return value > 0 && value < static_cast<long long>(formSize) - size;
}

DragStep StepDrag(const Geometry &control, int x, int y, int downX, int downY, int formWidth, int formHeight,
                  const Raster &raster, const SnapShift &snap)
{
    const int freeLeft = ClampedSum(control.left, static_cast<long long>(x) - downX);
    const int freeTop = ClampedSum(control.top, static_cast<long long>(y) - downY);
    // A snap shift replaces the raster on its axis and is added to the unsnapped place; the other
    // axis can still use the raster.
    const int left = snap.dx ? ClampedSum(freeLeft, *snap.dx) : raster.snap(freeLeft);
    const int top = snap.dy ? ClampedSum(freeTop, *snap.dy) : raster.snap(freeTop);
    // Starts from the item's own place, so an axis that fails the limits keeps it with its flag
    // false, while the other may still move.
    DragStep step{control.left, control.top, false, false};
    if (InsideDragLimits(left, control.width, formWidth)) {
        step.left = left;
        step.leftOk = true;
    }
    if (InsideDragLimits(top, control.height, formHeight)) {
        step.top = top;
        step.topOk = true;
    }
    return step;
}

std::vector<DragStep> StepDragTogether(const std::vector<Geometry> &controls, int x, int y, int downX, int downY,
                                       int formWidth, int formHeight, const Raster &raster, Snap &snap)
{
    std::vector<DragStep> steps(controls.size());
    // Another round runs only after a shift was dropped, so the loop ends. The items are then
    // placed anew by the raster on that axis.
    for (;;) {
        bool leftOk = true;
        bool topOk = true;
        for (size_t i = 0; i < controls.size(); ++i) {
            steps[i] = StepDrag(controls[i], x, y, downX, downY, formWidth, formHeight, raster, snap.shift);
            leftOk = leftOk && steps[i].leftOk;
            topOk = topOk && steps[i].topOk;
        }
        const bool dropX = snap.shift.dx && !leftOk;
        const bool dropY = snap.shift.dy && !topOk;
        if (!dropX && !dropY) {
            // One item outside the limits blocks the axis for all, which keeps their distances.
            // The places of items that did fit are still the moved ones, so callers must go by the
            // flags.
            for (DragStep &step : steps) {
                step.leftOk = leftOk;
                step.topOk = topOk;
            }
            return steps;
        }
        if (dropX) {
            snap.shift.dx.reset();
            // The lines go with the shift they belong to; baseline lines belong to the vertical
            // one.
            snap.lines.x.clear();
        }
        if (dropY) {
            snap.shift.dy.reset();
            snap.lines.y.clear();
            snap.lines.baseline.clear();
        }
    }
}

// The order is left, right, top, bottom, and ItemFromPads relies on it. The pads lie outside the
// item, touching its edges.
std::array<Geometry, 4> PadPlaces(const Geometry &item)
{
    const int side = ClampedSum((static_cast<long long>(item.height) - kPadSize) / 2, item.top);
    const int middle = ClampedSum((static_cast<long long>(item.width) - kPadSize) / 2, item.left);
    return {{
        {ClampedSum(item.left, -kPadSize), side, kPadSize, kPadSize},
        {ClampedSum(item.left, item.width), side, kPadSize, kPadSize},
        {middle, ClampedSum(item.top, -kPadSize), kPadSize, kPadSize},
        {middle, ClampedSum(item.top, item.height), kPadSize, kPadSize},
    }};
}

// Reverses PadPlaces from the inner edges of the pads: a left pad at 94 that is 6 wide and a right
// pad at 180 give left 100 and width 80. Too small a size is raised to the minimum with left and
// top unchanged.
Geometry ItemFromPads(const std::array<Geometry, 4> &pads)
{
    Geometry item;
    item.left = ClampedSum(pads[0].left, pads[0].width);
    item.width = std::max(ClampedSum(pads[1].left, -static_cast<long long>(item.left)), kMinDragWidth);
    item.top = ClampedSum(pads[2].top, pads[2].height);
    item.height = std::max(ClampedSum(pads[3].top, -static_cast<long long>(item.top)), kMinDragHeight);
    return item;
}

// For display only: far-off places are pulled within the limit and negative sizes become 0, while
// the Geometry keeps its values.
QRect ShownRect(const Geometry &g)
{
    return QRect(std::clamp(g.left, -kShownLimit, kShownLimit), std::clamp(g.top, -kShownLimit, kShownLimit),
                 std::clamp(g.width, 0, kShownLimit), std::clamp(g.height, 0, kShownLimit));
}
