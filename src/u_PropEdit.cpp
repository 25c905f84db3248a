#include "u_PropEdit.h"

TfrmPropEdit *frmPropEdit = nullptr;

TfrmPropEdit::TfrmPropEdit(QWidget *parent) : TModalDialog(parent)
{
    frmPropEdit = this;
    setObjectName(QStringLiteral("frmPropEdit"));
    setWindowTitle(QStringLiteral("Edit field properties"));
}
