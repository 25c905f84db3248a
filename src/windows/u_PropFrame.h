#pragma once
// The frame's properties: position, size and caption.
#include "PropItemDialog.h"

class TfrmPropFrame : public TPropItemDialog
{
    Q_OBJECT
public:
    explicit TfrmPropFrame(QWidget *parent = nullptr);

protected:
    void FormActivate() override;
    void cmdOkClick() override;
};

extern TfrmPropFrame *frmPropFrame;
