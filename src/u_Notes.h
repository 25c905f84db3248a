/*
 * Declares the notes dialog and the global pointer its constructor sets.
 */
#pragma once
#include "ModalDialog.h"

class TfrmNotes : public TModalDialog
{
    Q_OBJECT
public:
    explicit TfrmNotes(QWidget *parent = nullptr);
};

extern TfrmNotes *frmNotes;
