/*
 * Builds what the item property dialogs have in common: boxes for place, size and text, the Ok and
 * Cancel buttons, and a separate group of alignment buttons. A design supplies the size, the
 * captions and a vertical shift. ShowItem fills the boxes from an item's values, and ReadItem lays
 * the boxes' contents over such values again and checks the text.
 */
#include "PropItemDialog.h"

#include "ClassicStyle.h"
#include "DialogLayout.h"

#include "MaskRules.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QValidator>

namespace {

// Refuses nothing: it rewrites the text in place, and QLineEdit takes over the changed text and
// cursor. Pasted line breaks are thus turned into one line instead of being rejected.
class OneLineValidator : public QValidator
{
public:
    using QValidator::QValidator;
    State validate(QString &input, int &pos) const override
    {
        const QString line = mask::OneLine(input);
        if (line != input) {
            // A CR LF became one blank: the cursor moves back by what was dropped before it.
            pos -= int(input.left(pos).size() - mask::OneLine(input.left(pos)).size());
            // Replaced only now, as the cursor's correction needs the old text. For "a", CR, LF,
            // "b" with the cursor at 4, the text shrinks to 3 characters and the cursor moves to
            // 3.
            input = line;
        }
        return Acceptable;
    }
};

} // namespace

TAlignmentButtons::TAlignmentButtons(QWidget *dialog)
{
    group = new QGroupBox(tr("Alignment"), dialog);
    group->setObjectName(QStringLiteral("GroupBox1"));
    group->setGeometry(236, 20, 89, 69);
    // Radio buttons sharing a parent are one group: selecting one clears the others. 16 high,
    // so that the buttons 16 pixels apart stack without overlapping.
    const auto button = [&](const char *name, const QString &caption, const QString &spoken, int top) {
        auto *radio = new QRadioButton(caption, group);
        radio->setObjectName(QLatin1String(name));
        radio->setGeometry(12, top, 69, 16);
        radio->setAccessibleName(spoken);
        return radio;
    };
    // The tops 16, 32 and 48 put the last button's lower edge at 64, inside the group's height of
    // 69.
    left = button("rdiLeft", tr("&Left"), tr("Left alignment"), 16);
    center = button("rdiCenter", tr("&Center"), tr("Center alignment"), 32);
    right = button("rdiRight", tr("&Right"), tr("Right alignment"), 48);
    UseClassicStyle(group);
    for (QRadioButton *radio : {left, center, right})
        FitWidthToText(radio);
    // Widened last, once the buttons have their final widths, so that a long translated caption
    // still fits in the frame.
    group->resize(WidthToHold(group, 4), group->height());
}

std::optional<TAlignment> TAlignmentButtons::chosen() const
{
    if (left->isChecked())
        return taLeftJustify;
    if (center->isChecked())
        return taCenter;
    if (right->isChecked())
        return taRightJustify;
    // No button is checked after show was given no alignment and the user has not chosen one
    // since.
    return std::nullopt;
}

void TAlignmentButtons::show(std::optional<TAlignment> alignment)
{
    // Exclusive buttons cannot all be cleared.
    for (QRadioButton *radio : {left, center, right})
        radio->setAutoExclusive(false);
    // An empty optional equals none of the three values, so all the buttons are cleared.
    left->setChecked(alignment == taLeftJustify);
    center->setChecked(alignment == taCenter);
    right->setChecked(alignment == taRightJustify);
    for (QRadioButton *radio : {left, center, right})
        radio->setAutoExclusive(true);
}

void TakeOneLine(QLineEdit *box)
{
    // The box owns its validator and deletes it. A box has only one, so this takes the place of
    // any set before.
    box->setValidator(new OneLineValidator(box));
}

TPropItemDialog::TPropItemDialog(QWidget *parent, const TItemDialogDesign &design) : TModalDialog(parent)
{
    setObjectName(QLatin1String(design.name));
    setWindowTitle(design.caption);
    // The font first: the labels size themselves to their text in it.
    setFont(DialogFont());
    setFixedSize(design.client);
    move(design.screen);

    // Moves everything below the bevel's top edge down together: with a shift of 20, fldLft would
    // lie at 52 instead of 32. The design's bevel and client sizes have to allow for it.
    const int dy = design.shift;
    Bevel1 = MakeBevel(this, "Bevel1", 8, 12, design.bevel.width(), design.bevel.height());
    Label4 = MakeLabel(this, "Label4", tr("Left"), 24, 36 + dy);
    fldLft = MakeBox(this, "fldLft", QStringLiteral("0"), 68, 32 + dy, 45, 21);
    Label5 = MakeLabel(this, "Label5", tr("Top"), 24, 64 + dy);
    fldTop = MakeBox(this, "fldTop", QStringLiteral("0"), 68, 60 + dy, 45, 21);
    Label1 = MakeLabel(this, "Label1", tr("Width"), 132, 36 + dy);
    fldWdt = MakeBox(this, "fldWdt", QStringLiteral("0"), 172, 32 + dy, 45, 21);
    Label2 = MakeLabel(this, "Label2", tr("Height"), 132, 64 + dy);
    fldHgt = MakeBox(this, "fldHgt", QStringLiteral("0"), 172, 60 + dy, 45, 21);
    Label3 = MakeLabel(this, "Label3", design.textCaption, 24, 104 + dy);
    fldCpt = MakeBox(this, "fldCpt", QStringLiteral("..."), 68, 100 + dy, 257, 21);
    TakeOneLine(fldCpt);
    cmdOk = MakeButton(this, "cmdOk", tr("&Ok"), 92, 141 + dy, 65, 25);
    cmdCancel = MakeButton(this, "cmdCancel", tr("&Cancel"), 192, 141 + dy, 65, 25);
    UseClassicStyle(this);
    // A caption too wide for its place moves its column left: the first as far as 8 pixels
    // inside the bevel, the second as far as 8 pixels after the boxes before it.
    // A screen reader names each box by its caption.
    for (auto [caption, box] : {std::pair<QLabel *, QWidget *>{Label4, fldLft},
                                {Label5, fldTop}, {Label1, fldWdt}, {Label2, fldHgt}, {Label3, fldCpt}})
        caption->setBuddy(box);
    // The limit is 8 + 8 = 16, so captions starting at 24 have 8 pixels to give.
    FitCaptionColumn({Label4, Label5, Label3}, {fldLft, fldTop, fldCpt}, Bevel1->x() + 8);
    // The limit is 68 + 45 + 8 = 121, so captions starting at 132 have 11 pixels to give.
    FitCaptionColumn({Label1, Label2}, {fldWdt, fldHgt}, fldLft->x() + fldLft->width() + 8);
    BindOk(cmdOk);
    BindCancel(cmdCancel);
}

ItemId TPropItemDialog::SelectedItem(ItemKind kind)
{
    if (!frmMain)
        return 0;
    const ItemId id = frmMain->selection().current();
    // Returns 0 for no selection, an item no longer in the document or one of another kind. The
    // document must be asked whether it contains the id before the item is fetched.
    return id && frmMain->document().contains(id) && frmMain->document().item(id).kind == kind ? id : 0;
}

void TPropItemDialog::ShowItem(const ItemValues &item)
{
    fldLft->setText(QString::number(item.geometry.left));
    fldTop->setText(QString::number(item.geometry.top));
    fldWdt->setText(QString::number(item.geometry.width));
    fldHgt->setText(QString::number(item.geometry.height));
    fldCpt->setText(item.text);
}

ItemValues TPropItemDialog::ReadItem(ItemValues item)
{
    // Works on a copy: what has no box here, such as the kind, stays as passed in, and the
    // caller's own values are not touched.
    item.geometry.left = BoxToInt(fldLft);
    item.geometry.top = BoxToInt(fldTop);
    item.geometry.width = BoxToInt(fldWdt);
    item.geometry.height = BoxToInt(fldHgt);
    item.text = fldCpt->text();
    // Becomes the subject of the message when the text is refused; the kind also decides which
    // rules the text is held to.
    const QString what = item.kind == ItemKind::Field ? tr("The name") : tr("The caption");
    if (const std::optional<QString> problem = mask::TextProblem(mask::RoleOf(item.kind), item.text, what))
        RefuseBox(fldCpt, *problem);
    return item;
}
