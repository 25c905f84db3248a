#include "u_PropEdit.h"

#include "ClassicStyle.h"
#include "DialogLayout.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

TfrmPropEdit *frmPropEdit = nullptr;

TfrmPropEdit::TfrmPropEdit(QWidget *parent)
    : TPropItemDialog(parent, {"frmPropEdit", tr("Edit field properties"), QSize(344, 167), QPoint(262, 183), -4,
                               QSize(329, 117), tr("Name")})
{
    frmPropEdit = this;
    chkReadOnly = new QCheckBox(tr("Read-only"), this);
    chkReadOnly->setObjectName(QStringLiteral("chkReadOnly"));
    chkReadOnly->setGeometry(244, 60, 81, 17);
    UseClassicStyle(chkReadOnly);
    FitWidthToText(chkReadOnly);
    SetTabOrder({fldLft, fldTop, fldWdt, fldHgt, chkReadOnly, fldCpt, cmdOk, cmdCancel});
}

void TfrmPropEdit::FormActivate()
{
    const ItemId id = SelectedItem(ItemKind::Field);
    if (!id)
        return;
    const ItemValues &field = frmMain->document().item(id);
    ShowItem(field);
    chkReadOnly->setChecked(field.readOnly);
}

// The name stands in the file where a resource script has the control's identifier: it
// cannot be empty, and neither blanks at its ends nor a comma would come back (ReadItem).
void TfrmPropEdit::cmdOkClick()
{
    const ItemId id = SelectedItem(ItemKind::Field);
    if (!id)
        return;
    ItemValues field = ReadItem(frmMain->document().item(id));
    field.readOnly = chkReadOnly->isChecked();
    frmMain->EditItem(id, field);
}
