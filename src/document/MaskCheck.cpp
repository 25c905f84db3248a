/*
 * Walks a mask's items in the file's order and collects findings, each with a translated sentence.
 * CheckMask first indexes labels and fields by place, then makes one pass for the checks that need
 * an item, its direct neighbours, earlier names and keys, or the items above it. A second pass
 * compares the file's order with the one ReadingOrder gives, and a stable sort merges the results
 * by item. The places stored in findings, maps and ranks are positions in the list passed in, so
 * they hold only as long as that list keeps its order.
 */
#include "MaskCheck.h"

#include "ReadingOrder.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>
#include <utility>

namespace {

// The item as the subject of a finding's sentence.
QString subject(const ItemValues &item)
{
    switch (item.kind) {
    case ItemKind::Field:
        return QCoreApplication::translate("MaskCheck", "The field %1").arg(item.text);
    case ItemKind::Frame:
        return QCoreApplication::translate("MaskCheck", "The frame \"%1\"").arg(item.text);
    case ItemKind::Label:
        break;
    }
    return QCoreApplication::translate("MaskCheck", "The label \"%1\"").arg(item.text);
}

// The item where a finding names it after a word such as "of", "before" or "under".
QString object(const ItemValues &item)
{
    // The third argument is translate's disambiguation: it sets these texts apart from those of
    // subject(), so a language that inflects the noun here can have its own wording.
    switch (item.kind) {
    case ItemKind::Field:
        return QCoreApplication::translate("MaskCheck", "the field %1", "after of, before, under").arg(item.text);
    case ItemKind::Frame:
        return QCoreApplication::translate("MaskCheck", "the frame \"%1\"", "after of, before, under").arg(item.text);
    case ItemKind::Label:
        break;
    }
    return QCoreApplication::translate("MaskCheck", "the label \"%1\"", "after of, before, under").arg(item.text);
}

bool isLabelOrField(const ItemValues &item)
{
    return item.kind == ItemKind::Label || item.kind == ItemKind::Field;
}

using PlaceKey = std::pair<quint64, quint64>;

PlaceKey placeKey(const Geometry &g)
{
    // Each pair of ints is packed into 64 bits, so equal keys mean that all four values are equal.
    // The cast to quint32 comes first because a negative top would otherwise spread its sign over
    // the bits of left: left 1 and top -1 give 0x00000001FFFFFFFF.
    return {quint64(quint32(g.left)) << 32 | quint32(g.top), quint64(quint32(g.width)) << 32 | quint32(g.height)};
}

// Up to this many labels and fields (far more than a mask people fill in holds), every item
// above each one is searched for one that covers it; beyond it, only an item at the very same
// place counts, so that a check of a file of millions of items stays linear.
constexpr int kWholeSearchLimit = 5000;

// A label or field after item i in the order (so above it) that covers it wholly, or -1.
int coveringAbove(const QList<ItemValues> &items, int i, const QHash<PlaceKey, int> &lastAtPlace,
                  bool wholeSearch)
{
    const Geometry &g = items.at(i).geometry;
    // The map holds the highest position for each place. With fields 2, 5 and 9 at one place,
    // items 2 and 5 get 9, while item 9 finds only itself and gets -1.
    if (!wholeSearch) {
        const int last = lastAtPlace.value(placeKey(g), -1);
        return last > i ? last : -1;
    }
    // The scan goes upward, so the nearest covering item is the one named. The covering item needs
    // no size test of its own: the caller passes only items with a positive size, and whatever
    // contains one of those has a positive size too.
    for (int j = i + 1; j < int(items.size()); ++j)
        if (isLabelOrField(items.at(j)) && items.at(j).geometry.contains(g))
            return j;
    return -1;
}

} // namespace

QChar AccessKey(const QString &caption)
{
    // The loop stops one short of the end, so a "&" as the last character marks nothing and
    // caption.at(i + 1) stays in range.
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption.at(i) != QLatin1Char('&'))
            continue;
        if (caption.at(i + 1) == QLatin1Char('&')) {
            // Together with the loop's own step this passes over both characters of the pair;
            // otherwise the second "&" would be taken for a marker. "&&&File" skips the pair and
            // then returns F.
            ++i;
            continue;
        }
        return caption.at(i + 1).toUpper();
    }
    return {};
}

QString ShownCaption(const QString &caption)
{
    QString text;
    text.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // Dropping the "&" and taking the next character unseen handles both cases: "A&&B &C&"
        // becomes "A&B C&". The last "&" has nothing after it and is kept.
        if (caption.at(i) == QLatin1Char('&') && i + 1 < caption.size())
            ++i;
        text += caption.at(i);
    }
    return text;
}

QList<Finding> CheckMask(const QList<ItemValues> &items, int formWidth, int formHeight, const TextWidth &textWidth)
{
    QList<Finding> findings;
    const int count = int(items.size());
    // Both maps keep the first item with a name or key and are not overwritten. If fields 0, 2 and
    // 4 share a name, 2 and 4 each get a finding, and both point to 0.
    QHash<QString, int> names;
    QHash<QChar, int> keys;
    // The last label or field at each place, for the quick search of hidden items.
    QHash<PlaceKey, int> lastAtPlace;
    int labelsAndFields = 0;
    for (int i = 0; i < count; ++i) {
        if (isLabelOrField(items.at(i))) {
            const Geometry &g = items.at(i).geometry;
            // insert replaces an earlier entry, and the loop runs upward, so the topmost item at a
            // place remains; coveringAbove relies on this.
            lastAtPlace.insert(placeKey(g), i);
            ++labelsAndFields;
        }
    }
    // The whole search compares pairs, about 12.5 million for 5000 labels and fields, and grows
    // with the square of their number. Frames do not count toward the limit.
    const bool wholeSearch = labelsAndFields <= kWholeSearchLimit;
    for (int i = 0; i < count; ++i) {
        const ItemValues &item = items.at(i);
        const Geometry &g = item.geometry;
        const auto add = [&](FindingKind kind, int other, const QString &text) {
            findings.append({kind, i, other, text});
        };
        if (item.kind == ItemKind::Field) {
            const auto seen = names.constFind(item.text);
            if (seen != names.constEnd())
                add(FindingKind::SameFieldName, *seen,
                    QCoreApplication::translate("MaskCheck",
                                                "Another field before it is named %1 too: the program that "
                                                "fills the mask cannot tell them apart.")
                        .arg(item.text));
            else
                names.insert(item.text, i);
            // Only the direct neighbour counts: a frame between label and field already causes the
            // finding. The test for i == 0 must come first, since it keeps items.at(i - 1) in
            // range.
            if (i == 0 || items.at(i - 1).kind != ItemKind::Label)
                add(FindingKind::FieldWithoutLabel, -1,
                    QCoreApplication::translate("MaskCheck",
                                                "No label stands right before %1 in the file's order: no "
                                                "access key reaches it, and a screen reader gives it no name.")
                        .arg(object(item)));
        } else {
            // Labels and frames share one table of keys, and AccessKey returns upper case, so
            // "&Name" on a label and "&notes" on a frame clash.
            const QChar key = AccessKey(item.text);
            if (!key.isNull()) {
                const auto seen = keys.constFind(key);
                if (seen != keys.constEnd())
                    add(FindingKind::SameAccessKey, *seen,
                        QCoreApplication::translate("MaskCheck", "The access key %1 of %2 is the key of %3 too.")
                            .arg(key, object(item), object(items.at(*seen))));
                else
                    keys.insert(key, i);
                if (item.kind == ItemKind::Label && (i + 1 >= count || items.at(i + 1).kind != ItemKind::Field))
                    add(FindingKind::KeyLeadsNowhere, -1,
                        QCoreApplication::translate("MaskCheck", "The access key %1 of %2 leads to no field: the next "
                                                                 "item in the file's order is not a field.")
                            .arg(key, object(item)));
            }
        }
        // Having no size rules out the test against the form, whose edges mean little for a zero
        // or negative width. An item therefore gets one of the two findings, not both.
        if (g.width <= 0 || g.height <= 0) {
            add(FindingKind::NoSize, -1,
                QCoreApplication::translate("MaskCheck", "%1 has no size (%2 \u00D7 %3 pixels): nobody will see it.")
                    .arg(subject(item), QString::number(g.width), QString::number(g.height)));
        } else if (g.left < 0 || g.top < 0 || g.right() > formWidth || g.bottom() > formHeight) {
            // An item that only touches the form's edge shows nothing and counts as wholly
            // outside. With a form 400 wide, left 400 is wholly outside, while left 390 with width
            // 20 ends at 410 and is partly outside.
            const bool wholly = g.right() <= 0 || g.bottom() <= 0 || g.left >= formWidth || g.top >= formHeight;
            add(FindingKind::OutsideForm, -1,
                (wholly ? QCoreApplication::translate("MaskCheck", "%1 lies wholly outside the form.")
                        : QCoreApplication::translate("MaskCheck", "%1 lies partly outside the form."))
                    .arg(subject(item)));
        }
        if (isLabelOrField(item) && g.width > 0 && g.height > 0) {
            const int above = coveringAbove(items, i, lastAtPlace, wholeSearch);
            if (above >= 0)
                add(FindingKind::Hidden, above,
                    QCoreApplication::translate("MaskCheck", "%1 is hidden under %2.")
                        .arg(subject(item), object(items.at(above))));
        }
        // A label of no size has its finding already.
        if (textWidth && item.kind == ItemKind::Label && g.width > 0 && g.height > 0) {
            // The caption is passed with its "&" marks, so textWidth has to allow for them. A text
            // exactly as wide as the label fits.
            const int needed = textWidth(item.text);
            if (needed > g.width)
                add(FindingKind::TextCut, -1,
                    QCoreApplication::translate("MaskCheck",
                                                "The text of %1 needs %2 pixels, but the label is %3 wide: "
                                                "the finished dialog will cut it off.")
                        .arg(object(item), QString::number(needed), QString::number(g.width)));
        }
    }
    // The Tab key follows the file's order: a field that a person reads before a field that
    // comes earlier in the file makes the cursor jump back.
    QList<int> rank(count);
    {
        // ReadingOrder lists positions by place, and rank is the inverse: a result of 2, 0, 1
        // gives rank[2] = 0, rank[0] = 1 and rank[1] = 2.
        const QList<int> reading = ReadingOrder(items);
        for (int place = 0; place < reading.size(); ++place)
            rank[reading[place]] = place;
    }
    int latest = -1; // the field read last of those before, in the file's order
    for (int i = 0; i < count; ++i) {
        if (items.at(i).kind != ItemKind::Field)
            continue;
        // latest stays put when a field jumps back, so the fields after it are still compared with
        // the furthest one reached. Ranks 5, 1, 2 give two findings, both against the first field.
        if (latest >= 0 && rank[latest] > rank[i])
            findings.append({FindingKind::OrderJumpsBack, i, latest,
                             QCoreApplication::translate(
                                 "MaskCheck", "The Tab key reaches the field %1 after the field %2, which stands "
                                              "after it on the mask: the cursor jumps back. Order by position sets "
                                              "the order as the mask reads.")
                                 .arg(items.at(i).text, items.at(latest).text)});
        else
            latest = i;
    }
    // The sort has to be stable: it moves the second pass's findings to their items while those of
    // one item keep the order in which the checks added them.
    std::stable_sort(findings.begin(), findings.end(),
                     [](const Finding &a, const Finding &b) { return a.item < b.item; });
    return findings;
}

QString FindingTitle(FindingKind kind)
{
    // There is no default case, so a compiler can warn when a new kind lacks a title.
    switch (kind) {
    case FindingKind::SameFieldName:
        return QCoreApplication::translate("MaskCheck", "Same name");
    case FindingKind::SameAccessKey:
        return QCoreApplication::translate("MaskCheck", "Same access key");
    case FindingKind::KeyLeadsNowhere:
        return QCoreApplication::translate("MaskCheck", "Key leads nowhere");
    case FindingKind::FieldWithoutLabel:
        return QCoreApplication::translate("MaskCheck", "Field without label");
    case FindingKind::OutsideForm:
        return QCoreApplication::translate("MaskCheck", "Outside the form");
    case FindingKind::NoSize:
        return QCoreApplication::translate("MaskCheck", "No size");
    case FindingKind::Hidden:
        return QCoreApplication::translate("MaskCheck", "Hidden");
    case FindingKind::TextCut:
        return QCoreApplication::translate("MaskCheck", "Text cut off");
    case FindingKind::OrderJumpsBack:
        return QCoreApplication::translate("MaskCheck", "Tab order jumps back");
    }
    return {};
}
