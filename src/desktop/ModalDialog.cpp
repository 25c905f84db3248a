#include "ModalDialog.h"
#include "TextCodec.h"

#include "Guard.h"
#include "kvf/Number.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

// A title bar with a close button only: a modal dialog of fixed size has nothing to minimise
// or maximise.
TModalDialog::TModalDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint)
{
    setModal(true);
}

int TModalDialog::ShowModal()
{
    Guarded([this] { FormActivate(); });
    restoreFocus();
    const int result = exec();
    return result == QDialog::Accepted ? mrOk : mrCancel;
}

void TModalDialog::restoreFocus()
{
    QWidget *target = m_lastFocus;
    if (!target || !target->isEnabled() || target->isHidden())
        target = firstInTabOrder();
    if (target)
        target->setFocus(Qt::OtherFocusReason);
}

QWidget *TModalDialog::firstInTabOrder() const
{
    for (QWidget *entry : m_tabOrder) {
        if (QWidget *target = focusTargetOf(entry))
            return target;
    }
    // Without an order of its own the dialog follows Qt's focus chain.
    for (QWidget *w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && !w->isHidden() && isAncestorOf(w))
            return w;
    }
    return nullptr;
}

// The control that takes the focus when Tab reaches entry, or none when it cannot.
QWidget *TModalDialog::focusTargetOf(QWidget *entry) const
{
    const auto canFocus = [this](const QWidget *w) {
        return (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(this);
    };
    if (!entry || !entry->isEnabled() || !entry->isVisibleTo(this))
        return nullptr;
    if (canFocus(entry))
        return entry;
    // Qt moves the Tab stop of a radio group to whichever button had the focus last; the
    // group is entered at its checked button all the same.
    const QList<QWidget *> inside = entry->findChildren<QWidget *>();
    for (QWidget *w : inside) {
        auto *radio = qobject_cast<QRadioButton *>(w);
        if (radio && radio->isChecked() && radio->focusPolicy() != Qt::NoFocus && radio->isEnabled())
            return radio;
    }
    for (QWidget *w : inside) {
        if (canFocus(w))
            return w;
    }
    return nullptr;
}

int TModalDialog::tabEntryOf(const QWidget *control) const
{
    for (int i = 0; i < m_tabOrder.size(); ++i) {
        const QWidget *entry = m_tabOrder.at(i);
        if (entry && (entry == control || entry->isAncestorOf(control)))
            return i;
    }
    return -1;
}

void TModalDialog::SetTabOrder(std::initializer_list<QWidget *> controls)
{
    m_tabOrder.clear();
    QWidget *previous = nullptr;
    for (QWidget *control : controls) {
        m_tabOrder << control;
        if (previous)
            QWidget::setTabOrder(previous, control);
        previous = control;
    }
}

bool TModalDialog::focusNextPrevChild(bool next)
{
    if (m_tabOrder.isEmpty())
        return QDialog::focusNextPrevChild(next);
    const int count = int(m_tabOrder.size());
    const int current = tabEntryOf(focusWidget());
    const int step = next ? 1 : -1;
    int index = current < 0 ? (next ? -1 : count) : current;
    for (int tried = 0; tried < count; ++tried) {
        index = (index + step + count) % count;
        if (QWidget *target = focusTargetOf(m_tabOrder.at(index))) {
            target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return false;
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
    for (QPushButton *button : findChildren<QPushButton *>()) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
}

void TModalDialog::pressOk()
{
    m_refusedBox = nullptr;
    bool applied = false;
    Guarded([&] {
        cmdOkClick();
        applied = true;
    });
    if (applied) {
        done(QDialog::Accepted);
        return;
    }
    if (QWidget *box = m_refusedBox) {
        box->setFocus(Qt::OtherFocusReason);
        if (auto *line = qobject_cast<QLineEdit *>(box))
            line->selectAll();
    }
}

int TModalDialog::BoxToInt(QLineEdit *box)
{
    try {
        return TextToInt(box->text());
    } catch (const EConvertError &) {
        m_refusedBox = box;
        throw;
    }
}

void TModalDialog::RefuseBox(QWidget *box, const QString &message)
{
    m_refusedBox = box;
    throw EConvertError(message);
}

void TModalDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape || event->matches(QKeySequence::Cancel)) {
        event->accept(); // Escape does not cancel
        return;
    }
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Only a push button answers Enter; a check box or radio button keeps its state.
        if (auto *button = qobject_cast<QPushButton *>(focusWidget()))
            button->click();
        event->accept(); // Enter never confirms the dialog by itself
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void TModalDialog::done(int result)
{
    m_lastFocus = focusWidget();
    QDialog::done(result);
}

QLabel *TModalDialog::MakeLabel(QWidget *parent, const char *name, const QString &caption, int left, int top)
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->move(left, top);
    label->adjustSize();
    return label;
}

QLineEdit *TModalDialog::MakeBox(QWidget *parent, const char *name, const QString &text, int left, int top,
                                 int width, int height)
{
    auto *box = new QLineEdit(text, parent);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(left, top, width, height);
    return box;
}

QPushButton *TModalDialog::MakeButton(QWidget *parent, const char *name, const QString &caption, int left,
                                      int top, int width, int height)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    button->setGeometry(left, top, width, height);
    return button;
}

QFrame *TModalDialog::MakeBevel(QWidget *parent, const char *name, int left, int top, int width, int height)
{
    auto *bevel = new QFrame(parent);
    bevel->setObjectName(QLatin1String(name));
    bevel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    bevel->setLineWidth(1);
    bevel->setAttribute(Qt::WA_TransparentForMouseEvents);
    bevel->setGeometry(left, top, width, height);
    bevel->lower();
    return bevel;
}

QFont DialogFont()
{
    return QFont(QStringLiteral("MS Sans Serif"), 8);
}

int TextToInt(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    if (const std::optional<int32_t> value = kvf::TryStrToInt(BytesView(bytes)))
        return *value;
    throw EConvertError::notAnInteger(text);
}
