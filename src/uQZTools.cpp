#include "uQZTools.h"

int SnapToRaster(int value, int step, bool rasterOn)
{
    if (!rasterOn || step < 1)
        return value;
    // In 64 bits, so that values near the ends of the range do not overflow.
    const long long s = static_cast<long long>(value) + step / 2;
    return static_cast<int>(s - s % step);
}

bool IntToBool(int value)
{
    return value != 0;
}

int BoolToInt(bool value)
{
    return value ? 1 : 0;
}

QString TrimControl(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin).unicode() <= 32)
        ++begin;
    while (end > begin && text.at(end - 1).unicode() <= 32)
        --end;
    return text.mid(begin, end - begin);
}
