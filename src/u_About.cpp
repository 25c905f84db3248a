/*
 * Constructing the About dialog sets frmAbout, which optAboutClick shows.
 */
#include "u_About.h"

TfrmAbout *frmAbout = nullptr;

TfrmAbout::TfrmAbout(QWidget *parent) : TModalDialog(parent)
{
    frmAbout = this;
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About"));
}
