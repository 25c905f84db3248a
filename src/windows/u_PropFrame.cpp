/*
 * Fills the shared item dialog from the selected frame and, on Ok, passes the values read from the
 * boxes to the main window as an edit of that frame. Without a selected frame, neither opening nor
 * Ok does anything.
 */
#include "u_PropFrame.h"

#include <QLineEdit>
#include <QPushButton>

TfrmPropFrame *frmPropFrame = nullptr;

TfrmPropFrame::TfrmPropFrame(QWidget *parent)
    : TPropItemDialog(parent, {"frmPropFrame", tr("Edit frame properties"), QSize(345, 166), QPoint(376, 302), -4,
                               QSize(329, 117), tr("Caption")})
{
    frmPropFrame = this;
    // A frame is mostly resized: the size boxes come first, the position boxes last.
    SetTabOrder({fldWdt, fldHgt, fldCpt, cmdOk, cmdCancel, fldLft, fldTop});
}

void TfrmPropFrame::FormActivate()
{
    if (const ItemId id = SelectedItem(ItemKind::Frame))
        ShowItem(frmMain->document().item(id));
}

void TfrmPropFrame::cmdOkClick()
{
    if (const ItemId id = SelectedItem(ItemKind::Frame))
        frmMain->EditItem(id, ReadItem(frmMain->document().item(id)));
}
