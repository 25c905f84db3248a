#pragma once
// The field's properties: position, size, the attribute name it stands for and its
// read-only mark.
#include "PropItemDialog.h"

class QCheckBox;

class TfrmPropEdit : public TPropItemDialog
{
    Q_OBJECT
public:
    explicit TfrmPropEdit(QWidget *parent = nullptr);

    QCheckBox *chkReadOnly = nullptr;

protected:
    void FormActivate() override;
    void cmdOkClick() override;
};

extern TfrmPropEdit *frmPropEdit;
