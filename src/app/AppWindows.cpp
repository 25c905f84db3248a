#include "AppWindows.h"

#include "ApplicationAccessible.h"
#include "QtUserPrompt.h"

#include "u_About.h"
#include "u_Notes.h"
#include "u_PropEdit.h"
#include "u_PropForm.h"
#include "u_PropFrame.h"
#include "u_PropItems.h"
#include "u_PropLabel.h"
#include "u_Settings.h"

void CreateForms(TMainOptions options)
{
    InstallApplicationAccessibility();
    // From here on the user is asked through Qt's boxes and dialogs.
    InstallQtUserPrompt();
    new TfrmMain(std::move(options));
    new TfrmAbout(frmMain);
    new TfrmSettings(frmMain);
    new TfrmNotes(frmMain);
    new TfrmPropForm(frmMain);
    new TfrmPropLabel(frmMain);
    new TfrmPropEdit(frmMain);
    new TfrmPropFrame(frmMain);
    new TfrmPropItems(frmMain);
}

void DestroyForms()
{
    // The dialogs are children of the main window and go with it.
    delete frmMain;
    frmAbout = nullptr;
    frmSettings = nullptr;
    frmNotes = nullptr;
    frmPropForm = nullptr;
    frmPropLabel = nullptr;
    frmPropEdit = nullptr;
    frmPropFrame = nullptr;
    frmPropItems = nullptr;
}
