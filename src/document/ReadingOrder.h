#pragma once
// The order in which a person reads a mask, which is the order its Tab key should follow: rows
// from the top down, left to right within a row, each label right before the field it names, a
// frame before what lies inside it.
#include "Document.h"

#include <QList>

// The items (given in the file's order) in reading order, as their places in the list given.
// - Rows: labels and fields whose vertical extents overlap, one with the next, share a row; the
//   rows go from the top down, and within a row the items from left to right.
// - A label names the field right of it on its row; without one, a field right below it on the
//   next row whose extent across overlaps its own. It comes right before the field it names.
// - A frame counts as standing at its top left corner: it comes before what lies inside it, an
//   outer frame before an inner one.
// Ties keep the file's order, so that ordering an ordered mask again changes nothing. Takes time
// in proportion to n log n for n items.
QList<int> ReadingOrder(const QList<ItemValues> &items);
