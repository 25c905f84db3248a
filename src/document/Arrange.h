#pragma once
// Laying out several items at once: aligning their edges or centres to a reference item,
// giving them its size, spacing them evenly, centring them in the form, fitting labels to their
// text, and moving or sizing them by a step.
#include "Document.h"
#include "Editing.h"

#include <QList>

enum class Arrangement {
    LeftEdges,
    RightEdges,
    TopEdges,
    BottomEdges,
    CentreHorizontally,
    CentreVertically,
    SameWidth,
    SameHeight,
    SameSize,
    SpaceAcross,
    SpaceDown,
};

// How many items an arrangement needs: two, three for spacing.
int MinimumItems(Arrangement arrangement);

// The items' new places and sizes, in the order given; reference is the index of the item the
// others follow (spacing keeps the outermost two where they are). Whole pixels, not snapped.
QList<Geometry> Arranged(Arrangement arrangement, const QList<Geometry> &items, int reference);

// An item moved by dx, dy.
Geometry Nudged(const Geometry &item, int dx, int dy);
// An item made wider or higher by dw, dh (negative: narrower, lower), never below the size
// that resizing with the pads leaves; an item already below it does not shrink further.
Geometry Grown(const Geometry &item, int dw, int dh);

// The items moved together by dx, dy, as one block: where a value's limit stops one of them,
// every item stops with it, so that the block keeps its shape.
QList<Geometry> MovedTogether(const QList<Geometry> &items, long long dx, long long dy);

// The items moved together, as one block, so that the block stands in the middle of a form of
// the given size (its width and height as the document holds them). Whole pixels, not snapped.
QList<Geometry> CentredIn(const QList<Geometry> &items, int formWidth, int formHeight);

// A label made just large enough for its text, which takes textWidth by textHeight pixels in
// the mask's font: the size is rounded up to whole raster steps (whole pixels with the raster
// off) and to an even number of pixels, since the file keeps only whole dialog units of two
// pixels. The text stays where it is shown: a left-aligned label keeps its left edge, a
// right-aligned one its right edge, a centred one its middle; the top stays.
Geometry SizedToText(const Geometry &label, TAlignment alignment, int textWidth, int textHeight, const Raster &raster);
// Whether Size to text applies to an item: a label with a text. Fields, frames and empty labels
// keep their size.
bool SizesToText(const ItemValues &item);
