#include "u_PropForm.h"

#include "ClassicStyle.h"
#include "DialogLayout.h"
#include "MaskRules.h"
#include "PropItemDialog.h"
#include "u_Main.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TfrmPropForm *frmPropForm = nullptr;

TfrmPropForm::TfrmPropForm(QWidget *parent) : TModalDialog(parent)
{
    frmPropForm = this;
    setObjectName(QStringLiteral("frmPropForm"));
    setWindowTitle(tr("Form properties"));
    // The font first: the labels size themselves to their text in it.
    setFont(DialogFont());
    setFixedSize(348, 182);
    move(408, 167);

    Bevel1 = MakeBevel(this, "Bevel1", 8, 8, 333, 137);
    Label1 = MakeLabel(this, "Label1", tr("Width"), 24, 28);
    fldWdt = MakeBox(this, "fldWdt", QStringLiteral("0"), 68, 24, 73, 21);
    Label2 = MakeLabel(this, "Label2", tr("Height"), 24, 56);
    fldHgt = MakeBox(this, "fldHgt", QStringLiteral("0"), 68, 52, 73, 21);
    // The font beside the size, its face box ending where the caption box ends.
    Label5 = MakeLabel(this, "Label5", tr("Font"), 160, 28);
    fldFnt = MakeBox(this, "fldFnt", QStringLiteral("..."), 196, 24, 129, 21);
    TakeOneLine(fldFnt);
    Label6 = MakeLabel(this, "Label6", tr("Size"), 160, 56);
    fldFsz = MakeBox(this, "fldFsz", QStringLiteral("0"), 196, 52, 45, 21);
    // Read as "Size" by its caption; a screen reader tells it from the form's size by this.
    fldFsz->setAccessibleDescription(tr("The font's size in points"));
    Label3 = MakeLabel(this, "Label3", tr("Caption"), 24, 96);
    fldCpt = MakeBox(this, "fldCpt", QStringLiteral("..."), 68, 92, 257, 21);
    TakeOneLine(fldCpt);
    Label4 = MakeLabel(this, "Label4", tr("File:"), 24, 124);
    lblFileName = new TElidedLabel(this);
    lblFileName->setObjectName(QStringLiteral("lblFileName"));
    lblFileName->setText(QStringLiteral("..."));
    lblFileName->move(72, 124);
    cmdOk = MakeButton(this, "cmdOk", tr("&Ok"), 92, 153, 65, 25);
    cmdCancel = MakeButton(this, "cmdCancel", tr("&Cancel"), 192, 153, 65, 25);
    UseClassicStyle(this);
    // A screen reader names each box by its caption.
    for (auto [caption, box] :
         {std::pair<QLabel *, QWidget *>{Label1, fldWdt}, {Label2, fldHgt}, {Label5, fldFnt}, {Label6, fldFsz},
          {Label3, fldCpt}, {Label4, lblFileName}})
        caption->setBuddy(box);
    FitCaptionColumn({Label1, Label2, Label3, Label4}, {fldWdt, fldHgt, fldCpt, lblFileName}, Bevel1->x() + 8);
    FitCaptionColumn({Label5, Label6}, {fldFnt, fldFsz}, fldWdt->x() + fldWdt->width() + 8);
    // A long path is shortened rather than run past the bevel: it ends where the caption box ends.
    lblFileName->setMaximumWidth(fldCpt->x() + fldCpt->width() - lblFileName->x());
    lblFileName->adjustSize();
    SetTabOrder({fldWdt, fldHgt, fldFnt, fldFsz, fldCpt, cmdOk, cmdCancel});
    BindOk(cmdOk);
    BindCancel(cmdCancel);
}

void TfrmPropForm::FormActivate()
{
    const FormValues &form = frmMain->document().form();
    fldWdt->setText(QString::number(form.width));
    fldHgt->setText(QString::number(form.height));
    fldCpt->setText(form.caption);
    fldFnt->setText(form.fontName);
    fldFsz->setText(QString::number(form.fontSize));
    lblFileName->setText(frmMain->FileName());
    // No layout manages this label, so it must be resized by hand after each new text; the maximum
    // width set in the constructor still holds.
    lblFileName->adjustSize();
}

void TfrmPropForm::cmdOkClick()
{
    const FormValues &before = frmMain->document().form();
    FormValues form = before;
    form.width = BoxToInt(fldWdt);
    form.height = BoxToInt(fldHgt);
    form.fontSize = BoxToInt(fldFsz);
    form.fontName = fldFnt->text();
    form.caption = fldCpt->text();
    if (const std::optional<QString> problem = mask::FormSizeProblem(form.width, form.height))
        RefuseBox(form.width < mask::kMinFormSize ? fldWdt : fldHgt, *problem);
    if (const std::optional<QString> problem =
            mask::TextProblem(mask::TextRole::FontName, form.fontName, tr("The font")))
        RefuseBox(fldFnt, *problem);
    // A size read from a file stays as it is; a size typed here must be one the editor shows.
    if (form.fontSize != before.fontSize)
        if (const std::optional<QString> problem = mask::FontSizeProblem(form.fontSize))
            RefuseBox(fldFsz, *problem);
    if (const std::optional<QString> problem =
            mask::TextProblem(mask::TextRole::FormCaption, form.caption, tr("The caption")))
        RefuseBox(fldCpt, *problem);
    frmMain->EditForm(form, tr("Edit form", "a step"));
}
