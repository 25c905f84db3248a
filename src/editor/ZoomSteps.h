#pragma once
// The zooms the surface shows the form at. The file's values never change by them, only how
// large the surface shows them.
#include <cmath>
#include <iterator>

// The steps, from the smallest.
constexpr double kZooms[] = {0.5, 0.75, 1.0, 1.5, 2.0, 3.0, 4.0};

// The next step larger than zoom; the largest stays as it is.
inline double ZoomIn(double zoom)
{
    for (double step : kZooms)
        if (step > zoom)
            return step;
    return zoom;
}

// The next step smaller than zoom; the smallest stays as it is.
inline double ZoomOut(double zoom)
{
    for (auto it = std::rbegin(kZooms); it != std::rend(kZooms); ++it)
        if (*it < zoom)
            return *it;
    return zoom;
}

// A zoom as the settings keep it, in whole percent.
inline int ZoomPercent(double zoom)
{
    return int(std::lround(zoom * 100));
}

// The step a stored percent names; a percent that is none of the steps counts as 100 %.
inline double ZoomOfPercent(int percent)
{
    for (double step : kZooms)
        if (ZoomPercent(step) == percent)
            return step;
    return 1.0;
}
