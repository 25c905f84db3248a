#include "u_Notes.h"

#include "ClassicStyle.h"
#include "u_Main.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QVBoxLayout>

TfrmNotes *frmNotes = nullptr;

TfrmNotes::TfrmNotes(QWidget *parent) : TModalDialog(parent)
{
    frmNotes = this;
    setObjectName(QStringLiteral("frmNotes"));
    setWindowTitle(QStringLiteral("Notes"));
    setFont(DialogFont());

    Panel2 = makeStrip("Panel2", 25);
    Label1 = MakeLabel(Panel2, "Label1", QStringLiteral("Enter the notes describing the KVF file:"), 8, 8);
    Memo1 = new QPlainTextEdit(QStringLiteral("Memo1"), this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setTabChangesFocus(true);
    Panel1 = makeStrip("Panel1", 42);
    cmdOk = MakeButton(Panel1, "cmdOk", QStringLiteral("&Ok"), 116, 9, 65, 25);
    cmdCancel = MakeButton(Panel1, "cmdCancel", QStringLiteral("&Cancel"), 216, 9, 65, 25);

    // The strips keep their heights; the editor takes whatever the window leaves between them.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Panel2);
    layout->addWidget(Memo1, 1);
    layout->addWidget(Panel1);

    // The editor comes last, so that the dialog first opens with the focus on Ok.
    SetTabOrder({cmdOk, cmdCancel, Memo1});
    BindOk(cmdOk);
    BindCancel(cmdCancel);
    UseClassicStyle(this);
    // Narrower than this, the prompt or the Cancel button would be cut off.
    setMinimumWidth(qMax(Label1->x() + Label1->width(), cmdCancel->x() + cmdCancel->width()) + 8);
    resize(406, 305);
    move(385, 183);
}

QWidget *TfrmNotes::makeStrip(const char *name, int height)
{
    auto *strip = new QWidget(this);
    strip->setObjectName(QLatin1String(name));
    strip->setFixedHeight(height);
    return strip;
}

QStringList TfrmNotes::NoteLines(const QString &text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    if (lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}

void TfrmNotes::FormActivate()
{
    QString text;
    if (frmMain->Notes) {
        for (const QString &line : *frmMain->Notes)
            text += line + QLatin1Char('\n');
    }
    Memo1->setPlainText(text);
}

void TfrmNotes::cmdOkClick()
{
    if (!frmMain->Notes)
        return;
    // The document's own lines, not the rows the editor wraps them into; the raw text keeps
    // every character as typed (a non-breaking space stays one).
    QString text = Memo1->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    *frmMain->Notes = NoteLines(text);
    frmMain->Saved = false;
}
