#pragma once
// Laying out several items at once: aligning their edges or centres to a reference item,
// giving them its size, spacing them evenly, and moving or sizing them by a step.
#include "Document.h"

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
