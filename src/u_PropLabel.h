/*
 * Declares the label properties dialog and the global its constructor fills.
 */
#pragma once
#include "ModalDialog.h"

class TfrmPropLabel : public TModalDialog
{
    Q_OBJECT
public:
    explicit TfrmPropLabel(QWidget *parent = nullptr);
};

extern TfrmPropLabel *frmPropLabel;
