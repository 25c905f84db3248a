/*
 * The constructor turns a document into a working dialog in one go: the form's values give the
 * caption, font and size, and frames, labels and fields become child widgets the dialog owns. The
 * document is not kept, so later changes to it do not reach a dialog already built. Fields are
 * gathered in m_fields as they are made; that list links the tab order and tells showEvent where
 * the focus goes.
 */
#include "TestRunDialog.h"

#include "ClassicStyle.h"
#include "Editing.h"
#include "Surface.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>

TestRunDialog::TestRunDialog(const Document &document, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TestRun"));
    const FormValues &form = document.form();
    setWindowTitle(form.caption);
    setFont(MaskFont(form));
    setModal(true);
    // The size the mask was designed for, as far as the screen shows it.
    QSize size(std::max(form.width, 1), std::max(form.height, 1));
    // Each side is cut by itself: a 2000 x 300 form on a 1920 x 1040 area opens at 1920 x 300.
    // Without a parent the size stays uncut.
    if (parent && parent->screen())
        size = size.boundedTo(parent->screen()->availableGeometry().size());
    resize(size);

    // Frames behind labels and fields, as on the surface; each label's access key leads to the
    // field that follows it in the file.
    QList<QLabel *> waiting;
    // Qt stacks later children above earlier ones, so the first pass makes the frames alone.
    for (bool frames : {true, false}) {
        for (ItemId id : document.order()) {
            const ItemValues &item = document.item(id);
            if ((item.kind == ItemKind::Frame) != frames)
                continue;
            const QRect place = ShownRect(item.geometry);
            switch (item.kind) {
            case ItemKind::Frame: {
                auto *frame = new QGroupBox(item.text, this);
                frame->setGeometry(place);
                frame->setFocusPolicy(Qt::NoFocus);
                break;
            }
            case ItemKind::Label: {
                auto *label = new QLabel(item.text, this);
                // Markup in a label is shown literally, and its access key keeps working, which
                // rich text would not allow.
                label->setTextFormat(Qt::PlainText);
                label->setWordWrap(true);
                label->setGeometry(place);
                label->setAlignment(Qt::AlignTop | (item.alignment == taCenter         ? Qt::AlignHCenter
                                                    : item.alignment == taRightJustify ? Qt::AlignRight
                                                                                       : Qt::AlignLeft));
                waiting << label;
                break;
            }
            case ItemKind::Field: {
                auto *field = new QLineEdit(this);
                field->setObjectName(item.text);
                field->setPlaceholderText(item.text);
                field->setReadOnly(item.readOnly);
                field->setGeometry(place);
                // Every label since the previous field gets this one, so label, label, field ties
                // both labels to it. Labels after the last field get no buddy.
                for (QLabel *label : std::as_const(waiting))
                    label->setBuddy(field);
                waiting.clear();
                if (!m_fields.isEmpty())
                    setTabOrder(m_fields.constLast(), field);
                m_fields << field;
                break;
            }
            }
        }
    }
    UseClassicStyle(this);
}

void TestRunDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!m_fields.isEmpty())
        m_fields.constFirst()->setFocus(Qt::OtherFocusReason);
}
