#include "u_PropLabel.h"

#include "ClassicStyle.h"
#include "DialogLayout.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

TfrmPropLabel *frmPropLabel = nullptr;

namespace {

QRadioButton *makeRadio(QWidget *parent, const char *name, const QString &caption, int top)
{
    auto *radio = new QRadioButton(caption, parent);
    radio->setObjectName(QLatin1String(name));
    // 16 high, so that the buttons 16 pixels apart stack without overlapping.
    radio->setGeometry(12, top, 69, 16);
    return radio;
}

} // namespace

TfrmPropLabel::TfrmPropLabel(QWidget *parent)
    : TPropItemDialog(parent, {"frmPropLabel", tr("Label properties"), QSize(348, 173), QPoint(278, 200), 0,
                               QSize(333, 121), tr("Caption")})
{
    frmPropLabel = this;
    GroupBox1 = new QGroupBox(tr("Alignment"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(236, 20, 89, 69);
    // Radio buttons sharing a parent are one group: selecting one clears the others.
    rdiLeft = makeRadio(GroupBox1, "rdiLeft", tr("&Left"), 16);
    rdiCenter = makeRadio(GroupBox1, "rdiCenter", tr("&Center"), 32);
    rdiRight = makeRadio(GroupBox1, "rdiRight", tr("&Right"), 48);
    // A screen reader reads each button as an alignment, not as a second "Left" beside the
    // position's Left box.
    rdiLeft->setAccessibleName(tr("Left alignment"));
    rdiCenter->setAccessibleName(tr("Center alignment"));
    rdiRight->setAccessibleName(tr("Right alignment"));
    UseClassicStyle(GroupBox1);
    for (QRadioButton *radio : {rdiLeft, rdiCenter, rdiRight})
        FitWidthToText(radio);
    GroupBox1->resize(WidthToHold(GroupBox1, 4), GroupBox1->height());
    SetTabOrder({fldLft, fldTop, fldWdt, fldHgt, fldCpt, GroupBox1, cmdOk, cmdCancel});
}

void TfrmPropLabel::FormActivate()
{
    const ItemId id = SelectedItem(ItemKind::Label);
    if (!id)
        return;
    const ItemValues &label = frmMain->document().item(id);
    ShowItem(label);
    switch (label.alignment) {
    case taCenter:
        rdiCenter->setChecked(true);
        break;
    case taRightJustify:
        rdiRight->setChecked(true);
        break;
    default:
        rdiLeft->setChecked(true);
        break;
    }
}

void TfrmPropLabel::cmdOkClick()
{
    const ItemId id = SelectedItem(ItemKind::Label);
    if (!id)
        return;
    ItemValues label = ReadItem(frmMain->document().item(id));
    label.alignment = rdiCenter->isChecked() ? taCenter : rdiRight->isChecked() ? taRightJustify : taLeftJustify;
    frmMain->EditItem(id, label);
}
