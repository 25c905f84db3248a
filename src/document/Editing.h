#pragma once
// The arithmetic of editing on the surface, as plain functions: the raster, a drag step, the
// sizing pads around an item and what an item becomes when one of them is dragged.
#include "Document.h"
#include "Snap.h"

#include <QRect>

#include <array>
#include <vector>

// Rounds value to the nearest multiple of step when the raster is on (an exact half goes up;
// negative values go toward zero). A step below 1 counts as raster off, so that it can never
// divide by zero.
int SnapToRaster(int value, int step, bool rasterOn);

struct Raster
{
    bool on = true;
    int step = 4;
    int snap(int value) const { return SnapToRaster(value, step, on); }
};

// The smallest size that resizing with the pads leaves an item.
constexpr int kMinDragWidth = 15;
constexpr int kMinDragHeight = 5;
// The pads are squares of this side.
constexpr int kPadSize = 5;

// Where a control at `left` (its own width `width`) may stand inside a form of outer size
// `formSize` while it is dragged: strictly inside, never at 0.
bool InsideDragLimits(long long value, int size, int formSize);

// A dragged control's next place: grabbed at (downX, downY) within itself, the pointer now
// at (x, y) within itself; on the raster, or moved by the snap's shift on an axis that has one.
// Each axis keeps its old value when the new one breaks the limits.
struct DragStep
{
    int left;
    int top;
    bool leftOk;
    bool topOk;
};
DragStep StepDrag(const Geometry &control, int x, int y, int downX, int downY, int formWidth, int formHeight,
                  const Raster &raster, const SnapShift &snap = {});

// The next places of several controls dragged together (the items of a selection, or one pad):
// each on the raster, or all moved by the snap's shift. An axis whose snapped place one of them
// cannot take follows the raster instead, and loses its lines; an axis on which one of them
// would leave the form stays for all of them (each step's leftOk and topOk say so).
std::vector<DragStep> StepDragTogether(const std::vector<Geometry> &controls, int x, int y, int downX, int downY,
                                       int formWidth, int formHeight, const Raster &raster, Snap &snap);

// The side of an item a sizing pad moves; PadPlaces lists the pads in this order.
enum class PadSide { Left, Right, Top, Bottom };

// The four pads (left, right, top, bottom) around an item, each touching the middle of one side.
std::array<Geometry, 4> PadPlaces(const Geometry &item);
// The item rebuilt from the four pads after one of them was dragged; never below the minimum.
Geometry ItemFromPads(const std::array<Geometry, 4> &pads);

// What a control can show of an item's place and size: a negative size shows as empty, and
// nothing lies beyond what a widget can hold.
constexpr int kShownLimit = (1 << 24) - 1;
QRect ShownRect(const Geometry &geometry);

// Adds two values in 64 bits and brings the result back into the int range.
int ClampedSum(long long a, long long b);
