/*
 * Adds alignment buttons to the shared item dialog and exposes them through constant pointers.
 */
#pragma once
// The label's properties: position, size, text and alignment.
#include "PropItemDialog.h"

class TfrmPropLabel : public TPropItemDialog
{
    Q_OBJECT
public:
    explicit TfrmPropLabel(QWidget *parent = nullptr);

private:
    // Must stay declared above the pointers below: members are initialised in declaration order,
    // and those copy from this one.
    TAlignmentButtons m_alignment{this};

public:
    QGroupBox *const GroupBox1 = m_alignment.group;
    QRadioButton *const rdiLeft = m_alignment.left;
    QRadioButton *const rdiCenter = m_alignment.center;
    QRadioButton *const rdiRight = m_alignment.right;

protected:
    void FormActivate() override;
    void cmdOkClick() override;
};

extern TfrmPropLabel *frmPropLabel;
