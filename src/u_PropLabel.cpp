/*
 * Sets the label dialog's name and title; frmPropLabel holds the instance built last.
 */
#include "u_PropLabel.h"

TfrmPropLabel *frmPropLabel = nullptr;

TfrmPropLabel::TfrmPropLabel(QWidget *parent) : TModalDialog(parent)
{
    frmPropLabel = this;
    setObjectName(QStringLiteral("frmPropLabel"));
    setWindowTitle(QStringLiteral("Label properties"));
}
