/*
 * Titles the settings dialog; frmSettings is null until one has been constructed.
 */
#include "u_Settings.h"

TfrmSettings *frmSettings = nullptr;

TfrmSettings::TfrmSettings(QWidget *parent) : TModalDialog(parent)
{
    frmSettings = this;
    setObjectName(QStringLiteral("frmSettings"));
    setWindowTitle(QStringLiteral("Settings"));
}
