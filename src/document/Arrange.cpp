/*
 * Works out new places and sizes for lists of items, on copies: the caller gets the changed
 * geometries back and applies them itself. A result keeps the order of the input, so index i of
 * the one belongs to index i of the other. Sums and differences are formed in long long and then
 * brought back to int, since positions near the limits of int would otherwise overflow. Arranged
 * hands the two spacing cases to spaced and treats the others item by item against the reference,
 * while CentredIn works out a shift and leaves the moving to MovedTogether.
 */
#include "Arrange.h"

#include "Editing.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace {

// Returns a reference, so that one helper both reads the start and, in spaced, writes it.
int &startOf(Geometry &g, bool across)
{
    return across ? g.left : g.top;
}

int extentOf(const Geometry &g, bool across)
{
    return across ? g.width : g.height;
}

// Equal gaps along one axis: the first and the last item (by their start) stay, the ones
// between are placed so that every gap is the same, the remainder going to the later gaps.
QList<Geometry> spaced(QList<Geometry> items, bool across)
{
    // Indexes are sorted rather than the items, which keeps the result in the caller's order. The
    // stable sort leaves items with equal starts in the order given.
    QList<int> order(items.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return startOf(items[a], across) < startOf(items[b], across); });
    Geometry &first = items[order.constFirst()];
    Geometry &last = items[order.constLast()];
    const int origin = startOf(first, across);
    // Measured to the end of the item that starts last, even if one between reaches further. When
    // the sizes add up to more than the span, gaps is negative and the items overlap evenly.
    const long long span = static_cast<long long>(startOf(last, across)) + extentOf(last, across) - origin;
    long long sizes = 0;
    for (const Geometry &g : items)
        sizes += extentOf(g, across);
    const long long gaps = span - sizes;
    // Not zero, because Arranged lets no spacing through with fewer than three items.
    const long long count = items.size() - 1;
    long long before = 0; // the sizes of the items before this one
    for (qsizetype i = 0; i < order.size(); ++i) {
        Geometry &g = items[order[i]];
        // Multiplying before dividing spreads the remainder. With widths 10, 20, 10 at 0, 15 and
        // 61, the span is 71 and gaps 31; the middle item goes to 10 + 31 * 1 / 2 = 25, leaving
        // gaps of 15 and 16.
        if (i > 0 && i + 1 < order.size())
            startOf(g, across) = ClampedSum(origin, before + gaps * i / count);
        before += extentOf(g, across);
    }
    return items;
}

} // namespace

int MinimumItems(Arrangement arrangement)
{
    return arrangement == Arrangement::SpaceAcross || arrangement == Arrangement::SpaceDown ? 3 : 2;
}

QList<Geometry> Arranged(Arrangement arrangement, const QList<Geometry> &items, int reference)
{
    // The reference must be a valid index for spacing too, although spaced does not use it.
    if (items.size() < MinimumItems(arrangement) || reference < 0 || reference >= items.size())
        return items;
    if (arrangement == Arrangement::SpaceAcross || arrangement == Arrangement::SpaceDown)
        return spaced(items, arrangement == Arrangement::SpaceAcross);
    const Geometry ref = items.at(reference);
    QList<Geometry> result = items;
    for (Geometry &g : result) {
        switch (arrangement) {
        case Arrangement::LeftEdges:
            g.left = ref.left;
            break;
        case Arrangement::RightEdges:
            // With the reference's right edge at 100, an item 30 wide gets left 70.
            g.left = ClampedSum(ref.right(), -static_cast<long long>(g.width));
            break;
        case Arrangement::TopEdges:
            g.top = ref.top;
            break;
        case Arrangement::BottomEdges:
            g.top = ClampedSum(ref.bottom(), -static_cast<long long>(g.height));
            break;
        case Arrangement::CentreHorizontally:
            // The half is cut towards zero. For a reference 50 wide at 10, an item 25 wide goes to
            // 10 + 12 = 22, and one 75 wide to 10 - 12 = -2.
            g.left = ClampedSum(ref.left, (static_cast<long long>(ref.width) - g.width) / 2);
            break;
        case Arrangement::CentreVertically:
            g.top = ClampedSum(ref.top, (static_cast<long long>(ref.height) - g.height) / 2);
            break;
        case Arrangement::SameWidth:
            g.width = ref.width;
            break;
        case Arrangement::SameHeight:
            g.height = ref.height;
            break;
        case Arrangement::SameSize:
            g.width = ref.width;
            g.height = ref.height;
            break;
        case Arrangement::SpaceAcross:
        case Arrangement::SpaceDown:
            break;
        }
    }
    return result;
}

Geometry Nudged(const Geometry &item, int dx, int dy)
{
    Geometry g = item;
    g.left = ClampedSum(item.left, dx);
    g.top = ClampedSum(item.top, dy);
    return g;
}

Geometry Grown(const Geometry &item, int dw, int dh)
{
    // The minimum holds back shrinking but not growing. Were it 10, a size of 12 less 5 would stop
    // at 10, and a size of 6 less 1 would stay 6.
    const auto grow = [](int size, int delta, int minimum) {
        const int grown = ClampedSum(size, delta);
        return delta >= 0 ? grown : std::max(grown, std::min(size, minimum));
    };
    Geometry g = item;
    g.width = grow(item.width, dw, kMinDragWidth);
    g.height = grow(item.height, dh, kMinDragHeight);
    return g;
}

QList<Geometry> CentredIn(const QList<Geometry> &items, int formWidth, int formHeight)
{
    if (items.isEmpty())
        return items;
    long long left = items.constFirst().left, top = items.constFirst().top;
    long long right = items.constFirst().right(), bottom = items.constFirst().bottom();
    for (const Geometry &g : items) {
        left = std::min<long long>(left, g.left);
        top = std::min<long long>(top, g.top);
        right = std::max(right, g.right());
        bottom = std::max(bottom, g.bottom());
    }
    // A block from 20 to 60 in a form 100 wide gets (100 - 40) / 2 - 20 = 10 and ends up from 30
    // to 70. A block larger than the form sticks out on both sides.
    const long long dx = (static_cast<long long>(formWidth) - (right - left)) / 2 - left;
    const long long dy = (static_cast<long long>(formHeight) - (bottom - top)) / 2 - top;
    return MovedTogether(items, dx, dy);
}

QList<Geometry> MovedTogether(const QList<Geometry> &items, long long dx, long long dy)
{
    if (items.isEmpty())
        return items;
    constexpr long long lowest = std::numeric_limits<int>::min(), highest = std::numeric_limits<int>::max();
    long long minLeft = highest, maxLeft = lowest, minTop = highest, maxTop = lowest;
    for (const Geometry &g : items) {
        minLeft = std::min<long long>(minLeft, g.left);
        maxLeft = std::max<long long>(maxLeft, g.left);
        minTop = std::min<long long>(minTop, g.top);
        maxTop = std::max<long long>(maxTop, g.top);
    }
    // The outermost items set the limits: with one item 5 below the highest int, a dx of 8 becomes
    // 5 for the whole block. Zero lies within the limits, so clamp gets them in the right order.
    dx = std::clamp(dx, lowest - minLeft, highest - maxLeft);
    dy = std::clamp(dy, lowest - minTop, highest - maxTop);
    QList<Geometry> result = items;
    for (Geometry &g : result) {
        // The clamped shift keeps the sum within int, so the cast loses nothing.
        g.left = int(g.left + dx);
        g.top = int(g.top + dy);
    }
    return result;
}

bool SizesToText(const ItemValues &item)
{
    return item.kind == ItemKind::Label && !item.text.isEmpty();
}

Geometry SizedToText(const Geometry &label, TAlignment alignment, int textWidth, int textHeight, const Raster &raster)
{
    const long long step = raster.on && raster.step >= 1 ? raster.step : 1;
    // A multiple of the step that the file keeps: an odd step counts twice.
    const long long unit = step % 2 ? 2 * step : step;
    // Step 5 gives a unit of 10, and a text 43 wide becomes (43 + 9) / 10 = 5 units, 50 pixels. A
    // negative size counts as 0.
    const auto roundedUp = [unit](int size) {
        const long long units = (std::max(size, 0) + unit - 1) / unit;
        return ClampedSum(units * unit, 0);
    };
    Geometry g = label;
    g.width = roundedUp(textWidth);
    g.height = roundedUp(textHeight);
    // Negative when the label grows. From left 100 and width 60 down to width 40, shrink is 20:
    // right-aligned the left becomes 120, centred 110.
    const long long shrink = static_cast<long long>(label.width) - g.width;
    if (alignment == taRightJustify)
        g.left = ClampedSum(label.left, shrink);
    else if (alignment == taCenter)
        g.left = ClampedSum(label.left, shrink / 2);
    return g;
}
