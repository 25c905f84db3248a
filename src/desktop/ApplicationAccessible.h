#pragma once
// What a screen reader finds as the program's windows: those that are shown. Qt lists every
// top-level window that exists, and the program's dialogs are made once and only hidden when
// they close, so that a closed dialog would stay among its windows. Here a window leaves the
// list when it is hidden and comes back when it is shown again, and assistive tools are told
// so each time, as of a child removed from the application or added to it. A window the window
// system minimises stays in the list.

// Makes Qt's accessibility use this list for the application; once per program, before
// anything asks for the application's interface.
void InstallApplicationAccessibility();
