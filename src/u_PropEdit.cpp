/*
 * Shows the selected edit field's values in the boxes on activation and writes them back on Ok.
 * Read-only has no flag of its own here: a silver background stands for it both ways. With no edit
 * field selected, both steps do nothing.
 */
#include "u_PropEdit.h"

#include "ClassicStyle.h"
#include "DialogLayout.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

TfrmPropEdit *frmPropEdit = nullptr;

// The shift of -4 puts the buttons at 141 - 4 = 137, so they end at 162 within the height of 167.
TfrmPropEdit::TfrmPropEdit(QWidget *parent)
    : TPropItemDialog(parent, {"frmPropEdit", QStringLiteral("Edit field properties"), QSize(344, 167),
                               QPoint(262, 183), -4, QSize(329, 117), QStringLiteral("Name")})
{
    frmPropEdit = this;
    chkReadOnly = new QCheckBox(QStringLiteral("Read-only"), this);
    chkReadOnly->setObjectName(QStringLiteral("chkReadOnly"));
    chkReadOnly->setGeometry(244, 60, 81, 17);
    UseClassicStyle(chkReadOnly);
    FitWidthToText(chkReadOnly);
    SetTabOrder({fldLft, fldTop, fldWdt, fldHgt, chkReadOnly, fldCpt, cmdOk, cmdCancel});
}

void TfrmPropEdit::FormActivate()
{
    const TEdit *field = SelectedItem<TEdit>();
    if (!field)
        return;
    ShowItem(field);
    // A read-only field is marked by its colour alone.
    chkReadOnly->setChecked(field->Color() == clr::Silver());
}

void TfrmPropEdit::cmdOkClick()
{
    TEdit *field = SelectedItem<TEdit>();
    if (!field)
        return;
    ApplyItem(field);
    // Ok sets one of these two colours whatever the field had before.
    field->SetColor(chkReadOnly->isChecked() ? clr::Silver() : clr::Window());
    frmMain->Saved = false;
}
