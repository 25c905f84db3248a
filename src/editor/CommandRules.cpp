/*
 * Predicates that read the editor through the state's reference, and the view's flags and zoom
 * from the state itself, without changing either. They share one signature so that each fits a
 * CommandRule pointer, and those that do not need the arrangement leave it unnamed. Nothing is
 * remembered between calls, so an answer holds for the moment it is given and has to be asked for
 * again after a change.
 */
#include "CommandRules.h"

#include "MaskEditor.h"
#include "ZoomSteps.h"

#include <QUndoStack>

#include <algorithm>

namespace rules {

using Arranging = std::optional<Arrangement>;

bool canUndo(const CommandState &state, Arranging)
{
    return state.editor.history().canUndo();
}

bool canRedo(const CommandState &state, Arranging)
{
    return state.editor.history().canRedo();
}

bool canSave(const CommandState &state, Arranging)
{
    // Once the timer has started, an unsaved document without a file name gives false; before that
    // the answer is true whatever the document holds.
    return !state.timerStarted || (!state.editor.saved() && !state.editor.fileName().isEmpty());
}

bool anySelected(const CommandState &state, Arranging)
{
    return !state.editor.selection().isEmpty();
}

bool canDelete(const CommandState &state, Arranging arrangement)
{
    return !state.timerStarted || anySelected(state, arrangement);
}

bool anyItems(const CommandState &state, Arranging)
{
    return state.editor.document().count() > 0;
}

bool canOrder(const CommandState &state, Arranging)
{
    return state.editor.document().count() > 1 || state.orderMode;
}

bool severalItems(const CommandState &state, Arranging)
{
    return state.editor.document().count() > 1;
}

bool canArrange(const CommandState &state, Arranging arrangement)
{
    // The arrangement is tested first because MinimumItems needs its value; a command without one
    // gives false.
    return arrangement && state.editor.selection().items().size() >= MinimumItems(*arrangement);
}

bool canSizeToText(const CommandState &state, Arranging)
{
    const QList<ItemId> &selected = state.editor.selection().items();
    // One fitting item among the selected is enough, and an empty selection gives false.
    return std::any_of(selected.begin(), selected.end(),
                       [&](ItemId id) { return SizesToText(state.editor.document().item(id)); });
}

bool frameSelected(const CommandState &state, Arranging)
{
    const QList<ItemId> &selected = state.editor.selection().items();
    return std::any_of(selected.begin(), selected.end(), [&](ItemId id) {
        // contains is asked before item, so an id that the document does not hold counts as no
        // frame.
        return state.editor.document().contains(id) && state.editor.document().item(id).kind == ItemKind::Frame;
    });
}

bool canZoomIn(const CommandState &state, Arranging)
{
    // ZoomIn handing back the zoom it was given means there is no further step, which is why the
    // values are compared exactly.
    return ZoomIn(state.zoom) != state.zoom;
}

bool canZoomOut(const CommandState &state, Arranging)
{
    return ZoomOut(state.zoom) != state.zoom;
}

bool zoomed(const CommandState &state, Arranging)
{
    return state.zoom != 1.0;
}

bool markingLabels(const CommandState &state, Arranging)
{
    return state.markLabels;
}

bool showingRaster(const CommandState &state, Arranging)
{
    return state.showRaster;
}

bool showingOrder(const CommandState &state, Arranging)
{
    return state.showOrder;
}

bool pickingOrder(const CommandState &state, Arranging)
{
    return state.orderMode;
}

} // namespace rules
