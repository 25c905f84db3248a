#include "ReadingOrder.h"

#include <algorithm>
#include <tuple>
#include <vector>

namespace {

// The extents are computed wide, and an item of no size still takes one pixel each way, so
// that it has a place in a row.
qint64 leftOf(const Geometry &g)
{
    return g.left;
}
qint64 topOf(const Geometry &g)
{
    return g.top;
}
qint64 rightOf(const Geometry &g)
{
    return qint64(g.left) + std::max(g.width, 1);
}
qint64 bottomOf(const Geometry &g)
{
    return qint64(g.top) + std::max(g.height, 1);
}

struct Row
{
    qint64 top = 0, bottom = 0;
    std::vector<int> members; // labels and fields, left to right
    std::vector<int> frames;  // frames whose corner lies in the row, left to right
};

} // namespace

QList<int> ReadingOrder(const QList<ItemValues> &items)
{
    const int count = int(items.size());
    const auto g = [&](int i) -> const Geometry & { return items.at(i).geometry; };
    const auto kind = [&](int i) { return items.at(i).kind; };
    std::vector<int> others, frames;
    for (int i = 0; i < count; ++i)
        (kind(i) == ItemKind::Frame ? frames : others).push_back(i);

    // Rows of labels and fields.
    std::sort(others.begin(), others.end(),
              [&](int a, int b) { return std::tuple(topOf(g(a)), leftOf(g(a)), a) < std::tuple(topOf(g(b)), leftOf(g(b)), b); });
    std::vector<Row> rows;
    for (int i : others) {
        if (!rows.empty() && topOf(g(i)) < rows.back().bottom) {
            rows.back().members.push_back(i);
            rows.back().bottom = std::max(rows.back().bottom, bottomOf(g(i)));
        } else {
            rows.push_back({topOf(g(i)), bottomOf(g(i)), {i}, {}});
        }
    }
    const auto acrossFirst = [&](int a, int b) {
        return std::tuple(leftOf(g(a)), topOf(g(a)), a) < std::tuple(leftOf(g(b)), topOf(g(b)), b);
    };
    for (Row &row : rows)
        std::sort(row.members.begin(), row.members.end(), acrossFirst);

    // Each frame stands at its corner: in the row that holds it, or before the first row below it.
    // Of two frames at one corner the larger (an outer one) comes first.
    std::vector<std::vector<int>> before(rows.size() + 1);
    const auto frameFirst = [&](int a, int b) {
        const qint64 areaA = qint64(std::max(g(a).width, 0)) * std::max(g(a).height, 0);
        const qint64 areaB = qint64(std::max(g(b).width, 0)) * std::max(g(b).height, 0);
        return std::tuple(topOf(g(a)), leftOf(g(a)), -areaA, a) < std::tuple(topOf(g(b)), leftOf(g(b)), -areaB, b);
    };
    std::sort(frames.begin(), frames.end(), frameFirst);
    for (int f : frames) {
        const qint64 top = topOf(g(f));
        // The first row starting below the corner; the one before it may hold the corner.
        const auto next = std::upper_bound(rows.begin(), rows.end(), top, [](qint64 t, const Row &row) { return t < row.top; });
        if (next != rows.begin() && top < std::prev(next)->bottom)
            std::prev(next)->frames.push_back(f);
        else
            before[size_t(next - rows.begin())].push_back(f);
    }

    // The reading order before the labels move to their fields.
    std::vector<int> sequence;
    sequence.reserve(size_t(count));
    for (size_t r = 0; r <= rows.size(); ++r) {
        sequence.insert(sequence.end(), before[r].begin(), before[r].end());
        if (r == rows.size())
            break;
        Row &row = rows[r];
        std::stable_sort(row.frames.begin(), row.frames.end(), [&](int a, int b) {
            return leftOf(g(a)) < leftOf(g(b));
        });
        // A frame comes before the items that start where it starts, or right of it.
        size_t m = 0;
        for (int f : row.frames) {
            while (m < row.members.size() && leftOf(g(row.members[m])) < leftOf(g(f)))
                sequence.push_back(row.members[m++]);
            sequence.push_back(f);
        }
        sequence.insert(sequence.end(), row.members.begin() + qsizetype(m), row.members.end());
    }

    // Which label names which field: the one right of it first, for every row; then below.
    std::vector<int> fieldOf(size_t(count), -1), labelOf(size_t(count), -1);
    const auto pair = [&](int label, int field) {
        fieldOf[size_t(label)] = field;
        labelOf[size_t(field)] = label;
    };
    for (const Row &row : rows)
        for (size_t m = 0; m + 1 < row.members.size(); ++m) {
            const int label = row.members[m], right = row.members[m + 1];
            if (kind(label) == ItemKind::Label && kind(right) == ItemKind::Field)
                pair(label, right);
        }
    for (size_t r = 0; r + 1 < rows.size(); ++r) {
        const std::vector<int> &below = rows[r + 1].members;
        for (int label : rows[r].members) {
            if (kind(label) != ItemKind::Label || fieldOf[size_t(label)] >= 0)
                continue;
            const qint64 left = leftOf(g(label)), right = rightOf(g(label));
            // The items below are ordered by their left edges: the one that starts at or right of
            // the label's, and the one before it, are the ones that may lie under it.
            const auto at = std::lower_bound(below.begin(), below.end(), left,
                                             [&](int i, qint64 x) { return leftOf(g(i)) < x; });
            for (auto candidate : {at, at == below.begin() ? below.end() : std::prev(at)}) {
                if (candidate == below.end())
                    continue;
                const int field = *candidate;
                if (kind(field) == ItemKind::Field && labelOf[size_t(field)] < 0 && leftOf(g(field)) < right &&
                    rightOf(g(field)) > left) {
                    pair(label, field);
                    break;
                }
            }
        }
    }

    QList<int> order;
    order.reserve(count);
    for (int i : sequence) {
        if (kind(i) == ItemKind::Label && fieldOf[size_t(i)] >= 0)
            continue; // it comes with its field
        if (kind(i) == ItemKind::Field && labelOf[size_t(i)] >= 0)
            order << labelOf[size_t(i)];
        order << i;
    }
    return order;
}
