#pragma once
// The properties of several selected items at once: what they have in common. The place and
// size boxes for all of them, the alignment when all are labels, read-only when all are fields.
// A box whose values differ starts empty, and a choice whose values differ starts unset; what
// the user leaves as it started changes nothing. Ok is one step of the history.
#include "PropItemDialog.h"
#include "SharedValues.h"

class QCheckBox;

class TfrmPropItems : public TPropItemDialog
{
    Q_OBJECT
public:
    explicit TfrmPropItems(QWidget *parent = nullptr);

private:
    TAlignmentButtons m_alignment{this}; // for labels

public:
    QGroupBox *const GroupBox1 = m_alignment.group;
    QRadioButton *const rdiLeft = m_alignment.left;
    QRadioButton *const rdiCenter = m_alignment.center;
    QRadioButton *const rdiRight = m_alignment.right;
    QCheckBox *chkReadOnly = nullptr; // for fields

protected:
    void FormActivate() override;
    void cmdOkClick() override;

private:
    QList<ItemId> m_items;
    SharedValues m_shared;
    // What each box showed when the dialog opened.
    QStringList m_shown;
};

extern TfrmPropItems *frmPropItems;
