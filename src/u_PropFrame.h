/*
 * Declares the frame properties dialog and the global that points to it.
 */
#pragma once
#include "ModalDialog.h"

class TfrmPropFrame : public TModalDialog
{
    Q_OBJECT
public:
    explicit TfrmPropFrame(QWidget *parent = nullptr);
};

extern TfrmPropFrame *frmPropFrame;
