/*
 * Names and titles the dialog and leaves its address in frmPropForm.
 */
#include "u_PropForm.h"

TfrmPropForm *frmPropForm = nullptr;

TfrmPropForm::TfrmPropForm(QWidget *parent) : TModalDialog(parent)
{
    frmPropForm = this;
    setObjectName(QStringLiteral("frmPropForm"));
    setWindowTitle(QStringLiteral("Form properties"));
}
