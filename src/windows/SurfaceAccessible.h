#pragma once
// What a screen reader hears of the design surface: the surface is a named canvas whose
// children are the document's items, in the file's order, each with its kind, its text or
// identifier and its place in the file's units; the current item is announced when it changes.
// The items are read from the document, not from the controls that show them.
#include "Document.h"

class TSurface;

// Makes Qt's accessibility use the surface's own interface; once per program.
void InstallSurfaceAccessibility();

// What an item is called: `Label "Street" at 9, 15`.
QString AccessibleItemName(const ItemValues &item);

// Tells assistive tools that the surface's current item is now id, while the surface has the
// keyboard.
void AnnounceCurrentItem(TSurface *surface, ItemId id);
