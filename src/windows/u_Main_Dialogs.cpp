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

#include "UserPrompt.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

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

QString UserGuidePath(const QString &programFolder)
{
    const QDir program(programFolder);
    for (const QString &place : {QStringLiteral("../share/doc/kvfedit/guide/index.html"), QStringLiteral("guide/index.html")}) {
        const QString guide = QDir::cleanPath(program.absoluteFilePath(place));
        if (QFileInfo(guide).isFile())
            return guide;
    }
    return {};
}

void TfrmMain::optGuideClick()
{
    const QString guide = UserGuidePath(QCoreApplication::applicationDirPath());
    if (guide.isEmpty())
        ShowInformation(this, tr("The user's guide is not installed with this program."));
    else
        QDesktopServices::openUrl(QUrl::fromLocalFile(guide));
}
