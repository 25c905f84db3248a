/*
 * Declares the field properties dialog and the pointer to its instance.
 */
#pragma once
#include "ModalDialog.h"

class TfrmPropEdit : public TModalDialog
{
    Q_OBJECT
public:
    explicit TfrmPropEdit(QWidget *parent = nullptr);
};

extern TfrmPropEdit *frmPropEdit;
