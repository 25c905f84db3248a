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
    return value > 0 && value < static_cast<long long>(formSize) - size;
}

DragStep StepDrag(const Geometry &control, int x, int y, int downX, int downY, int formWidth, int formHeight,
                  const Raster &raster)
{
    const int left = raster.snap(ClampedSum(control.left, static_cast<long long>(x) - downX));
    const int top = raster.snap(ClampedSum(control.top, static_cast<long long>(y) - downY));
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

Geometry ItemFromPads(const std::array<Geometry, 4> &pads)
{
    Geometry item;
    item.left = ClampedSum(pads[0].left, pads[0].width);
    item.width = std::max(ClampedSum(pads[1].left, -static_cast<long long>(item.left)), kMinDragWidth);
    item.top = ClampedSum(pads[2].top, pads[2].height);
    item.height = std::max(ClampedSum(pads[3].top, -static_cast<long long>(item.top)), kMinDragHeight);
    return item;
}
