/*
 * Runs a dialog modally and turns Qt's outcome into the program's own result numbers. ShowModal
 * refills the fields, places the focus, then blocks in exec until the dialog closes. Ok and Cancel
 * both end in done, which notes the focused widget for the next showing.
 */
#include "ModalDialog.h"

#include "Guard.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QPushButton>

TModalDialog::TModalDialog(QWidget *parent) : QDialog(parent)
{
    setModal(true);
}

int TModalDialog::ShowModal()
{
    Guarded([this] { FormActivate(); });
    restoreFocus();
    const int result = exec();
    // Qt's Rejected is 0 but mrResultCancel is 2, so whatever is not Accepted becomes 2.
    return result == QDialog::Accepted ? mrResultOk : mrResultCancel;
}

void TModalDialog::restoreFocus()
{
    // The QPointer is null before the first close and after its widget is destroyed.
    if (m_lastFocus) {
        m_lastFocus->setFocus(Qt::OtherFocusReason);
        return;
    }
    for (QWidget *w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && isAncestorOf(w)) {
            w->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

void TModalDialog::BindOk(QPushButton *button)
{
    connect(button, &QPushButton::clicked, this, &TModalDialog::pressOk);
}

void TModalDialog::BindCancel(QPushButton *button)
{
    connect(button, &QPushButton::clicked, this, &QDialog::reject);
}

void TModalDialog::DisableDefaultButtons()
{
    // Reaches nested buttons too, but only those that exist at the call.
    for (QPushButton *button : findChildren<QPushButton *>()) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
}

void TModalDialog::pressOk()
{
    setResult(QDialog::Accepted);
    Guarded([this] { cmdOkClick(); });
    done(QDialog::Accepted);
}

void TModalDialog::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        event->accept(); // Escape does not cancel
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (auto *button = qobject_cast<QAbstractButton *>(focusWidget())) {
            button->click();
        }
        event->accept(); // Enter never confirms the dialog by itself
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void TModalDialog::done(int result)
{
    // Read before the base call hides the dialog, since hiding can move the focus.
    m_lastFocus = focusWidget();
    QDialog::done(result);
}
