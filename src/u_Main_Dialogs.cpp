// The commands that open the program's dialogs.
#include "u_Main.h"

#include "u_About.h"
#include "u_Notes.h"
#include "u_PropEdit.h"
#include "u_PropForm.h"
#include "u_PropFrame.h"
#include "u_PropLabel.h"
#include "u_Settings.h"

namespace {

template <class Dialog>
void showModal(Dialog *dialog)
{
    if (dialog)
        dialog->ShowModal();
}

} // namespace

void TfrmMain::tbtnPropertiesClick()
{
    if (!ActiveCtl) {
        showModal(frmPropForm);
        return;
    }
    switch (TagOf(ActiveCtl)) {
    case 1:
        showModal(frmPropLabel);
        break;
    case 2:
        showModal(frmPropEdit);
        break;
    case 3:
        showModal(frmPropFrame);
        break;
    default:
        return;
    }
    // The pads follow an item that the dialog moved or resized.
    PlacePads();
}

void TfrmMain::tbtnNotesClick()
{
    showModal(frmNotes);
}

void TfrmMain::optSettingsClick()
{
    showModal(frmSettings);
    RedrawAll();
}

void TfrmMain::optAboutClick()
{
    showModal(frmAbout);
}
