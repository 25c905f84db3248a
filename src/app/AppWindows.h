#pragma once
// The program's eight windows, created in a fixed order and living until the end.
#include "u_Main.h"

// Creates the main window (which becomes the application's main window) and the seven
// dialogs, storing each in its global reference; from then on the default prompt is Qt's
// boxes and dialogs.
void CreateForms(TMainOptions options);
// Destroys them again; the main window's destruction stores the settings.
void DestroyForms();
