/*
 * Gives the frame dialog its name and title and records it globally.
 */
#include "u_PropFrame.h"

TfrmPropFrame *frmPropFrame = nullptr;

TfrmPropFrame::TfrmPropFrame(QWidget *parent) : TModalDialog(parent)
{
    frmPropFrame = this;
    setObjectName(QStringLiteral("frmPropFrame"));
    setWindowTitle(QStringLiteral("Edit frame properties"));
}
