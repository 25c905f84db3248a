#pragma once
// The properties of several selected items at once: what they have in common. The place and
// size boxes for all of them, the alignment when all are labels, read-only when all are fields.
// A box whose values differ starts empty, and a choice whose values differ starts unset; what
// the user leaves as it started changes nothing. Ok is one step of the history.
#include "PropItemDialog.h"
#include "SharedValues.h"

class QCheckBox;
class QGroupBox;
class QRadioButton;

class TfrmPropItems : public TPropItemDialog
{
    Q_OBJECT
public:
    explicit TfrmPropItems(QWidget *parent = nullptr);

    QGroupBox *GroupBox1 = nullptr; // the alignment, for labels
    QRadioButton *rdiLeft = nullptr;
    QRadioButton *rdiCenter = nullptr;
    QRadioButton *rdiRight = nullptr;
    QCheckBox *chkReadOnly = nullptr; // for fields

protected:
    void FormActivate() override;
    void cmdOkClick() override;

private:
    // The alignment the buttons choose, or none.
    std::optional<TAlignment> chosenAlignment() const;

    QList<ItemId> m_items;
    SharedValues m_shared;
    // What each box showed when the dialog opened.
    QStringList m_shown;
};

extern TfrmPropItems *frmPropItems;
