#pragma once
// Importing dialogs of a resource script: a dialog's labels, fields and frames become a new
// mask, or several dialogs become mask files, and the user learns what a mask could not take.
class TfrmMain;

// File, Import dialog: asks the unsaved-changes question, then for a script and, when it holds
// several dialogs or has warnings, for the dialogs and the folders of included files (kept in
// the settings). One dialog becomes the document; several become files in a folder, with one
// question before any file that exists is replaced.
void ImportDialogs(TfrmMain &window);
