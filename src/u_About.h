/*
 * Declares the About dialog and its global pointer, null until construction.
 */
#pragma once
#include "ModalDialog.h"

class TfrmAbout : public TModalDialog
{
    Q_OBJECT
public:
    explicit TfrmAbout(QWidget *parent = nullptr);
};

extern TfrmAbout *frmAbout;
