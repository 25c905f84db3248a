/*
 * Shows the selected label's values and alignment in the shared item dialog, and on Ok writes both
 * back as one edit. Without a selected label, both steps return early.
 */
#include "u_PropLabel.h"

#include <QLineEdit>
#include <QPushButton>

TfrmPropLabel *frmPropLabel = nullptr;

TfrmPropLabel::TfrmPropLabel(QWidget *parent)
    : TPropItemDialog(parent, {"frmPropLabel", tr("Label properties"), QSize(348, 173), QPoint(278, 200), 0,
                               QSize(333, 121), tr("Caption")})
{
    frmPropLabel = this;
    SetTabOrder({fldLft, fldTop, fldWdt, fldHgt, fldCpt, GroupBox1, cmdOk, cmdCancel});
}

void TfrmPropLabel::FormActivate()
{
    const ItemId id = SelectedItem(ItemKind::Label);
    if (!id)
        return;
    const ItemValues &label = frmMain->document().item(id);
    ShowItem(label);
    // Any value other than centre or right is shown as left, so one of the three is always passed
    // on.
    m_alignment.show(label.alignment == taCenter || label.alignment == taRightJustify ? label.alignment : taLeftJustify);
}

void TfrmPropLabel::cmdOkClick()
{
    const ItemId id = SelectedItem(ItemKind::Label);
    if (!id)
        return;
    ItemValues label = ReadItem(frmMain->document().item(id));
    label.alignment = m_alignment.chosen().value_or(taLeftJustify);
    frmMain->EditItem(id, label);
}
