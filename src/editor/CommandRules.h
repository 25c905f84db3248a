#pragma once
// When the editor's commands can run and which are checked: rules of the editor's state and of
// what the view shows, which the command table names for each command and the actions follow.
#include "Arrange.h"

#include <optional>

class MaskEditor;

// What a command's state follows.
struct CommandState
{
    const MaskEditor &editor;
    bool markLabels = false;
    bool showRaster = false;
    bool showOrder = false;
    bool orderMode = false;
    // Until the timer that keeps the states runs, Save and Delete stay enabled as they were made.
    bool timerStarted = false;
    // The zoom the surface shows the form at (one of kZooms).
    double zoom = 1.0;
};

// A rule of a command's state; arrangement is the command's, for the Align menu's rules.
using CommandRule = bool (*)(const CommandState &state, std::optional<Arrangement> arrangement);

namespace rules {

bool canUndo(const CommandState &state, std::optional<Arrangement>);
bool canRedo(const CommandState &state, std::optional<Arrangement>);
// An unsaved document with a file name.
bool canSave(const CommandState &state, std::optional<Arrangement>);
bool anySelected(const CommandState &state, std::optional<Arrangement>);
// Delete: something selected, once the timer runs.
bool canDelete(const CommandState &state, std::optional<Arrangement>);
bool anyItems(const CommandState &state, std::optional<Arrangement>);
// Two items to order, or the order mode under way (which can always be ended).
bool canOrder(const CommandState &state, std::optional<Arrangement>);
// Two items or more to put in reading order.
bool severalItems(const CommandState &state, std::optional<Arrangement>);
// As many selected as the arrangement needs.
bool canArrange(const CommandState &state, std::optional<Arrangement> arrangement);
// A selected label with a text.
bool canSizeToText(const CommandState &state, std::optional<Arrangement>);
// A frame current or selected.
bool frameSelected(const CommandState &state, std::optional<Arrangement>);

bool canZoomIn(const CommandState &state, std::optional<Arrangement>);
bool canZoomOut(const CommandState &state, std::optional<Arrangement>);
bool zoomed(const CommandState &state, std::optional<Arrangement>);

// The checked states.
bool markingLabels(const CommandState &state, std::optional<Arrangement>);
bool showingRaster(const CommandState &state, std::optional<Arrangement>);
bool showingOrder(const CommandState &state, std::optional<Arrangement>);
bool pickingOrder(const CommandState &state, std::optional<Arrangement>);

} // namespace rules
