// The commands that open the program's dialogs.
#include "u_Main.h"

#include "u_About.h"
#include "u_Notes.h"
#include "u_PropEdit.h"
#include "u_PropForm.h"
#include "u_PropFrame.h"
#include "u_PropItems.h"
#include "u_PropLabel.h"
#include "u_Settings.h"

#include "UserGuide.h"

#include <QCoreApplication>

namespace {

// Each command hands its dialog's pointer to this helper; while the pointer is null, the command
// does nothing.
template <class Dialog>
void showModal(Dialog *dialog)
{
    if (dialog)
        dialog->ShowModal();
}

} // namespace

void TfrmMain::tbtnPropertiesClick()
{
    const ItemId current = selection().current();
    // Several items: what they have in common.
    if (selection().items().size() > 1) {
        showModal(frmPropItems);
        return;
    }
    if (!current || !document().contains(current)) {
        showModal(frmPropForm);
        return;
    }
    switch (document().item(current).kind) {
    case ItemKind::Label:
        showModal(frmPropLabel);
        break;
    case ItemKind::Field:
        showModal(frmPropEdit);
        break;
    case ItemKind::Frame:
        showModal(frmPropFrame);
        break;
    }
}

void TfrmMain::tbtnNotesClick()
{
    showModal(frmNotes);
}

void TfrmMain::optSettingsClick()
{
    showModal(frmSettings);
}

void TfrmMain::optAboutClick()
{
    showModal(frmAbout);
}

void TfrmMain::optGuideClick()
{
    OpenUserGuide(this, QCoreApplication::applicationDirPath());
}
