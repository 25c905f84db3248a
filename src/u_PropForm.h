/*
 * Declares the form properties dialog and its globally reachable instance pointer.
 */
#pragma once
#include "ModalDialog.h"

class TfrmPropForm : public TModalDialog
{
    Q_OBJECT
public:
    explicit TfrmPropForm(QWidget *parent = nullptr);
};

extern TfrmPropForm *frmPropForm;
