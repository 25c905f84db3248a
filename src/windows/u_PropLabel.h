/*
 * Declares the item dialog with three alignment buttons added, which its two overrides fill from
 * the selected label and read back when Ok is clicked.
 */
#pragma once
// The label's properties: position, size, text and alignment.
#include "PropItemDialog.h"

class QGroupBox;
class QRadioButton;

class TfrmPropLabel : public TPropItemDialog
{
    Q_OBJECT
public:
    explicit TfrmPropLabel(QWidget *parent = nullptr);

    QGroupBox *GroupBox1 = nullptr;
    QRadioButton *rdiLeft = nullptr;
    QRadioButton *rdiCenter = nullptr;
    QRadioButton *rdiRight = nullptr;

protected:
    void FormActivate() override;
    void cmdOkClick() override;
};

extern TfrmPropLabel *frmPropLabel;
