#pragma once
// What the tests of the editor without windows share.
#include "MaskEditor.h"

// Adds an item of the kind's default text at the place through the editor, one step of the
// history, without selecting it; its identity.
inline ItemId AddItem(MaskEditor &editor, ItemKind kind, const Geometry &geometry)
{
    const QList<ItemId> before = editor.document().order();
    editor.addItem(editor.newItem(kind, geometry, QString()), QStringLiteral("Add"), false);
    for (ItemId id : editor.document().order())
        if (!before.contains(id))
            return id;
    return 0;
}
