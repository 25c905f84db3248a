#pragma once
// A picture shown behind a mask's items to trace a paper form by: a file of the user's, at a
// scale and a transparency. It belongs to the user's settings, keyed by the mask's file, never
// to the mask: the file, the test run and the finished look never show it.
#include <QString>

#include <algorithm>

struct BackgroundPicture
{
    // The picture's file (PNG, JPEG or SVG); empty for none.
    QString file;
    // The picture's size on the form, in percent of its own size in pixels.
    int scalePercent = 100;
    // How much of the form shows through the picture, in percent: 0 opaque.
    int transparencyPercent = 50;

    static constexpr int kSmallestScale = 10;
    static constexpr int kLargestScale = 1000;
    static constexpr int kMostTransparent = 95;

    bool isSet() const { return !file.isEmpty(); }
    // The values within their ranges.
    BackgroundPicture bounded() const
    {
        BackgroundPicture picture = *this;
        picture.scalePercent = std::clamp(scalePercent, kSmallestScale, kLargestScale);
        picture.transparencyPercent = std::clamp(transparencyPercent, 0, kMostTransparent);
        return picture;
    }
    bool operator==(const BackgroundPicture &other) const
    {
        return file == other.file && scalePercent == other.scalePercent &&
               transparencyPercent == other.transparencyPercent;
    }
    bool operator!=(const BackgroundPicture &other) const { return !(*this == other); }
};
