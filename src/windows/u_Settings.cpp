#include "u_Settings.h"

#include "ClassicStyle.h"
#include "DialogLayout.h"
#include "Errors.h"
#include "u_Main.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TfrmSettings *frmSettings = nullptr;

namespace {

template <class Control>
Control *place(Control *control, const char *name, int left, int top, int width, int height)
{
    control->setObjectName(QLatin1String(name));
    control->setGeometry(left, top, width, height);
    return control;
}

} // namespace

TfrmSettings::TfrmSettings(QWidget *parent) : TModalDialog(parent)
{
    frmSettings = this;
    setObjectName(QStringLiteral("frmSettings"));
    setWindowTitle(tr("Settings"));
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    setFont(font);
    createControls();
    BindOk(cmdOk);
    BindCancel(cmdCancel);
    DisableDefaultButtons();
    resize(qMax(334, qMax(GroupBox2->x() + GroupBox2->width(),
                          qMax(chkKeepOrder->x() + chkKeepOrder->width(), chkFrameContents->x() + chkFrameContents->width())) +
                         24),
           234);
    move(254, 149);
}

void TfrmSettings::createControls()
{
    cmdOk = place(new QPushButton(tr("&Ok"), this), "cmdOk", 84, 170, 65, 25);
    GroupBox1 = place(new QGroupBox(tr("Raster"), this), "GroupBox1", 24, 24, 133, 89);
    fldRaster = place(new QLineEdit(QStringLiteral("4"), GroupBox1), "fldRaster", 84, 52, 37, 21);
    chkRaster = place(new QCheckBox(tr("Raster active"), GroupBox1), "chkRaster", 8, 28, 113, 17);
    // The caption stands at the left of the box.
    chkRaster->setLayoutDirection(Qt::RightToLeft);
    Label1 = place(new QLabel(tr("Raster step:"), GroupBox1), "Label1", 12, 56, 0, 0);
    cmdCancel = place(new QPushButton(tr("&Cancel"), this), "cmdCancel", 184, 170, 65, 25);
    // Both groups stand at one top and one height, their check boxes on the same rows.
    GroupBox2 = place(new QGroupBox(tr("Settings"), this), "GroupBox2", 172, 24, 133, 89);
    chkMrkLbl = place(new QCheckBox(tr("&Mark labels"), GroupBox2), "chkMrkLbl", 12, 28, 109, 17);
    chkBAK = place(new QCheckBox(tr("Make &BAK copies"), GroupBox2), "chkBAK", 12, 54, 105, 17);
    // Under both groups: its caption is longer than a group is wide.
    chkKeepOrder =
        place(new QCheckBox(tr("Clicking an item keeps the file's order"), this), "chkKeepOrder", 24, 121, 281, 17);
    chkFrameContents = place(new QCheckBox(tr("Moving a &frame moves what lies inside it"), this), "chkFrameContents",
                             24, 143, 281, 17);

    UseClassicStyle(this);
    for (QCheckBox *checkBox : {chkRaster, chkMrkLbl, chkBAK, chkKeepOrder, chkFrameContents})
        FitWidthToText(checkBox);
    Label1->setBuddy(fldRaster); // a screen reader names the box by its caption
    FitCaptionColumn({Label1}, {fldRaster}, 8);
    // The raster switch's box, at its right end, stays straight above the raster step's box.
    chkRaster->resize(qMax(chkRaster->width(), fldRaster->x() + fldRaster->width() - chkRaster->x()),
                      chkRaster->height());
    // The groups grow alike, the second keeping at least 8 pixels from the first.
    const int groupWidth = qMax(WidthToHold(GroupBox1, 6), WidthToHold(GroupBox2, 6));
    GroupBox1->resize(groupWidth, GroupBox1->height());
    GroupBox2->setGeometry(qMax(GroupBox2->x(), GroupBox1->x() + groupWidth + 8), GroupBox2->y(), groupWidth,
                           GroupBox2->height());

    setTabOrder(cmdOk, fldRaster);
    setTabOrder(fldRaster, chkRaster);
    setTabOrder(chkRaster, cmdCancel);
    setTabOrder(cmdCancel, chkMrkLbl);
    setTabOrder(chkMrkLbl, chkBAK);
    setTabOrder(chkBAK, chkKeepOrder);
    setTabOrder(chkKeepOrder, chkFrameContents);
}

void TfrmSettings::FormActivate()
{
    chkRaster->setChecked(frmMain->RasterOn);
    fldRaster->setText(QString::number(frmMain->RasterStep));
    chkMrkLbl->setChecked(frmMain->MarkLabels);
    chkBAK->setChecked(frmMain->MakeBAK);
    chkKeepOrder->setChecked(frmMain->KeepFileOrder);
    chkFrameContents->setChecked(frmMain->FramesCarryContents);
}

void TfrmSettings::cmdOkClick()
{
    // The raster step: a whole number of at least 1.
    const int step = BoxToInt(fldRaster);
    if (step < 1)
        RefuseBox(fldRaster, tr("'%1' is not a valid raster step: it must be 1 or more").arg(fldRaster->text()));
    frmMain->ApplySettings(chkRaster->isChecked(), step, chkMrkLbl->isChecked(), chkBAK->isChecked(),
                           chkKeepOrder->isChecked(), chkFrameContents->isChecked());
}
