#pragma once
// Several items edited at once: what they have in common, and a change that sets only the values
// the user gave.
#include "Document.h"

#include <QList>

#include <optional>

// The values of several items that a dialog shows for all of them: each one that every item
// holds alike, none where they differ. The alignment exists only when all are labels, read-only
// only when all are fields.
struct SharedValues
{
    bool labels = false; // all the items are labels
    bool fields = false; // all the items are fields
    std::optional<int> left, top, width, height;
    std::optional<TAlignment> alignment;
    std::optional<bool> readOnly;
};

SharedValues SharedValuesOf(const QList<ItemValues> &items);

// The values given for several items: each one set is given to every item that has it (the
// alignment to labels, read-only to fields); the others stay as each item holds them.
struct ValuesChange
{
    std::optional<int> left, top, width, height;
    std::optional<TAlignment> alignment;
    std::optional<bool> readOnly;

    bool isEmpty() const { return !left && !top && !width && !height && !alignment && !readOnly; }
};

ItemValues Changed(ItemValues item, const ValuesChange &change);
