/*
 * Edits several selected items through one dialog. Opening it stores the selected ids, the values
 * they have in common and the text each box then shows. Ok compares the controls with that stored
 * state and hands the editor one change holding just the differences, so FormActivate has to run
 * before each Ok.
 */
#include "u_PropItems.h"

#include "ClassicStyle.h"
#include "DialogLayout.h"
#include "MaskEditor.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TfrmPropItems *frmPropItems = nullptr;

namespace {

QString shown(const std::optional<int> &value)
{
    return value ? QString::number(*value) : QString();
}

} // namespace

TfrmPropItems::TfrmPropItems(QWidget *parent)
    : TPropItemDialog(parent, {"frmPropItems", tr("Properties of several items"), QSize(348, 173), QPoint(278, 200),
                               0, QSize(333, 121), QString()})
{
    frmPropItems = this;
    // The items keep their own texts: no text box here.
    Label3->hide();
    fldCpt->hide();
    chkReadOnly = new QCheckBox(tr("&Read only"), this);
    chkReadOnly->setObjectName(QStringLiteral("chkReadOnly"));
    chkReadOnly->setGeometry(24, 100, 150, 17);
    UseClassicStyle(this);
    FitWidthToText(chkReadOnly);
    // A box whose values differ shows a dash, and says so.
    for (QLineEdit *box : {fldLft, fldTop, fldWdt, fldHgt})
        box->setPlaceholderText(QStringLiteral("\u2013"));
    SetTabOrder({fldLft, fldTop, fldWdt, fldHgt, GroupBox1, chkReadOnly, cmdOk, cmdCancel});
}

void TfrmPropItems::FormActivate()
{
    const MaskEditor &editor = frmMain->editor();
    m_items = editor.selectedInOrder();
    QList<ItemValues> values;
    for (ItemId id : std::as_const(m_items))
        values << editor.document().item(id);
    m_shared = SharedValuesOf(values);
    setWindowTitle(tr("Properties of %n items", nullptr, int(m_items.size())));
    fldLft->setText(shown(m_shared.left));
    fldTop->setText(shown(m_shared.top));
    fldWdt->setText(shown(m_shared.width));
    fldHgt->setText(shown(m_shared.height));
    for (QLineEdit *box : {fldLft, fldTop, fldWdt, fldHgt})
        box->setToolTip(box->text().isEmpty() ? tr("The selected items differ here") : QString());
    // Same order as the boxes list in cmdOkClick, which compares the two by index.
    m_shown = {fldLft->text(), fldTop->text(), fldWdt->text(), fldHgt->text()};
    GroupBox1->setVisible(m_shared.labels);
    // No button is set where the labels' alignments differ.
    m_alignment.show(m_shared.alignment);
    chkReadOnly->setVisible(m_shared.fields);
    // Set anew at each opening, since the dialog may have shown a mixed selection before. With
    // mixed values the third state stays reachable, so the user can return to leaving them alone.
    chkReadOnly->setTristate(!m_shared.readOnly);
    chkReadOnly->setCheckState(!m_shared.readOnly ? Qt::PartiallyChecked
                                                  : *m_shared.readOnly ? Qt::Checked : Qt::Unchecked);
}

void TfrmPropItems::cmdOkClick()
{
    // Every box is checked before anything changes; only what the user changed is given.
    ValuesChange change;
    const QList<std::pair<QLineEdit *, std::optional<int> ValuesChange::*>> boxes{
        {fldLft, &ValuesChange::left}, {fldTop, &ValuesChange::top}, {fldWdt, &ValuesChange::width},
        {fldHgt, &ValuesChange::height}};
    // Texts are compared, not numbers. With widths 50 and 80 the box starts empty: left empty, it
    // sets no width; with 60 typed, the change carries width 60 for both items.
    for (int i = 0; i < boxes.size(); ++i)
        if (boxes[i].first->text() != m_shown.value(i))
            change.*(boxes[i].second) = BoxToInt(boxes[i].first);
    // Where the alignments differ the shared value is empty, and with no button chosen the two
    // compare equal, so each label keeps its own.
    if (m_shared.labels && m_alignment.chosen() != m_shared.alignment)
        change.alignment = m_alignment.chosen();
    if (m_shared.fields && chkReadOnly->checkState() != Qt::PartiallyChecked) {
        const bool readOnly = chkReadOnly->checkState() == Qt::Checked;
        // A mixed selection takes either choice; a uniform one just the opposite of what it had.
        if (!m_shared.readOnly || *m_shared.readOnly != readOnly)
            change.readOnly = readOnly;
    }
    frmMain->editor().editItems(m_items, change);
}
