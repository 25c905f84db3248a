#include "u_PropItems.h"

#include "ClassicStyle.h"
#include "DialogLayout.h"
#include "MaskEditor.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

TfrmPropItems *frmPropItems = nullptr;

namespace {

QRadioButton *makeRadio(QWidget *parent, const char *name, const QString &caption, int top)
{
    auto *radio = new QRadioButton(caption, parent);
    radio->setObjectName(QLatin1String(name));
    radio->setGeometry(12, top, 69, 16);
    return radio;
}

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
    GroupBox1 = new QGroupBox(tr("Alignment"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(236, 20, 89, 69);
    rdiLeft = makeRadio(GroupBox1, "rdiLeft", tr("&Left"), 16);
    rdiCenter = makeRadio(GroupBox1, "rdiCenter", tr("&Center"), 32);
    rdiRight = makeRadio(GroupBox1, "rdiRight", tr("&Right"), 48);
    rdiLeft->setAccessibleName(tr("Left alignment"));
    rdiCenter->setAccessibleName(tr("Center alignment"));
    rdiRight->setAccessibleName(tr("Right alignment"));
    chkReadOnly = new QCheckBox(tr("&Read only"), this);
    chkReadOnly->setObjectName(QStringLiteral("chkReadOnly"));
    chkReadOnly->setGeometry(24, 100, 150, 17);
    UseClassicStyle(this);
    for (QRadioButton *radio : {rdiLeft, rdiCenter, rdiRight})
        FitWidthToText(radio);
    FitWidthToText(chkReadOnly);
    GroupBox1->resize(WidthToHold(GroupBox1, 4), GroupBox1->height());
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
    m_shown = {fldLft->text(), fldTop->text(), fldWdt->text(), fldHgt->text()};
    GroupBox1->setVisible(m_shared.labels);
    // No button is set where the labels' alignments differ.
    for (QRadioButton *radio : {rdiLeft, rdiCenter, rdiRight})
        radio->setAutoExclusive(false);
    rdiLeft->setChecked(m_shared.alignment == taLeftJustify);
    rdiCenter->setChecked(m_shared.alignment == taCenter);
    rdiRight->setChecked(m_shared.alignment == taRightJustify);
    for (QRadioButton *radio : {rdiLeft, rdiCenter, rdiRight})
        radio->setAutoExclusive(true);
    chkReadOnly->setVisible(m_shared.fields);
    chkReadOnly->setTristate(!m_shared.readOnly);
    chkReadOnly->setCheckState(!m_shared.readOnly ? Qt::PartiallyChecked
                                                  : *m_shared.readOnly ? Qt::Checked : Qt::Unchecked);
}

std::optional<TAlignment> TfrmPropItems::chosenAlignment() const
{
    if (rdiLeft->isChecked())
        return taLeftJustify;
    if (rdiCenter->isChecked())
        return taCenter;
    if (rdiRight->isChecked())
        return taRightJustify;
    return std::nullopt;
}

void TfrmPropItems::cmdOkClick()
{
    // Every box is checked before anything changes; only what the user changed is given.
    ValuesChange change;
    const QList<std::pair<QLineEdit *, std::optional<int> ValuesChange::*>> boxes{
        {fldLft, &ValuesChange::left}, {fldTop, &ValuesChange::top}, {fldWdt, &ValuesChange::width},
        {fldHgt, &ValuesChange::height}};
    for (int i = 0; i < boxes.size(); ++i)
        if (boxes[i].first->text() != m_shown.value(i))
            change.*(boxes[i].second) = BoxToInt(boxes[i].first);
    if (m_shared.labels && chosenAlignment() != m_shared.alignment)
        change.alignment = chosenAlignment();
    if (m_shared.fields && chkReadOnly->checkState() != Qt::PartiallyChecked) {
        const bool readOnly = chkReadOnly->checkState() == Qt::Checked;
        if (!m_shared.readOnly || *m_shared.readOnly != readOnly)
            change.readOnly = readOnly;
    }
    frmMain->editor().editItems(m_items, change);
}
