#pragma once
// The main window's commands, one row each: what its menu item, toolbar button and action show
// (ActionRow) and the handler it runs; the separators of the menus and of the toolbar are rows
// too. A new command is one row here and its handler. An arrangement's handler is the editor's
// arrange; a row that opens a submenu has none.
#include "EditorCommands.h"

#include <vector>

class TfrmMain;

struct MainCommand
{
    ActionRow row;
    void (TfrmMain::*handler)() = nullptr;
};

// Every row, each menu's rows in their order, then the toolbar's separators.
const std::vector<MainCommand> &MainCommands();
// The rows alone, for the actions.
std::vector<ActionRow> MainCommandRows();
