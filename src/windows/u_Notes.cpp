#include "u_Notes.h"

#include "ClassicStyle.h"
#include "MaskRules.h"
#include "u_Main.h"

#include <QHash>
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
    setWindowTitle(tr("Notes"));
    setFont(DialogFont());

    Panel2 = makeStrip("Panel2", 25);
    Label1 = MakeLabel(Panel2, "Label1", tr("Enter the notes describing the KVF file:"), 8, 8);
    Memo1 = new QPlainTextEdit(QStringLiteral("Memo1"), this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setTabChangesFocus(true);
    // The prompt above it stands in another strip, where Qt does not find it as the box's
    // caption: a screen reader reads the box by a name of its own and the prompt with it.
    Memo1->setAccessibleName(tr("Notes"));
    Memo1->setAccessibleDescription(Label1->text());
    Panel1 = makeStrip("Panel1", 42);
    cmdOk = MakeButton(Panel1, "cmdOk", tr("&Ok"), 116, 9, 65, 25);
    cmdCancel = MakeButton(Panel1, "cmdCancel", tr("&Cancel"), 216, 9, 65, 25);

    // The strips keep their heights; the editor takes whatever the window leaves between them.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Panel2);
    layout->addWidget(Memo1, 1);
    layout->addWidget(Panel1);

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

// A paragraph separator would split a note in the editor; it shows as a line separator, and a
// note that comes back as it was shown is the note as it was.
QString TfrmNotes::ShownLine(const QString &note)
{
    QString shown = note;
    shown.replace(QChar::ParagraphSeparator, QChar::LineSeparator);
    return shown;
}

void TfrmNotes::FormActivate()
{
    m_notes = frmMain->Notes();
    QString text;
    for (const QString &line : std::as_const(m_notes))
        text += ShownLine(line) + QLatin1Char('\n');
    Memo1->setPlainText(text);
}

// The notes are written to at once: the focus goes to the text, at its end.
void TfrmNotes::showEvent(QShowEvent *event)
{
    TModalDialog::showEvent(event);
    Memo1->setFocus(Qt::OtherFocusReason);
    Memo1->moveCursor(QTextCursor::End);
}

void TfrmNotes::cmdOkClick()
{
    // The document's own lines, not the rows the editor wraps them into; the raw text keeps
    // every character as typed (a non-breaking space stays one, a line separator too).
    QString text = Memo1->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    QStringList lines = NoteLines(text);
    // A line that reads as a note was shown is that note, wherever the lines around it moved;
    // notes shown alike are taken in their order.
    QHash<QString, QList<qsizetype>> shown;
    for (qsizetype i = 0; i < m_notes.size(); ++i)
        if (m_notes.at(i).contains(QChar::ParagraphSeparator))
            shown[ShownLine(m_notes.at(i))] << i;
    for (QString &line : lines) {
        const auto found = shown.find(line);
        if (found != shown.end() && !found->isEmpty())
            line = m_notes.at(found->takeFirst());
    }
    for (int i = 0; i < lines.size(); ++i)
        if (mask::TextProblem(mask::TextRole::Note, lines.at(i), QString()))
            RefuseBox(Memo1,
                      *mask::TextProblem(mask::TextRole::Note, lines.at(i), tr("The note in line %1").arg(i + 1)));
    FormValues form = frmMain->document().form();
    form.notes = lines;
    frmMain->EditForm(form, tr("Edit notes", "a step"));
}
