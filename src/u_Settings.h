/*
 * Declares the settings dialog and the pointer other code reaches it by.
 */
#pragma once
#include "ModalDialog.h"

class TfrmSettings : public TModalDialog
{
    Q_OBJECT
public:
    explicit TfrmSettings(QWidget *parent = nullptr);
};

extern TfrmSettings *frmSettings;
