// The Notes dialog driven for real: its layout, how it fills the editor from the notes, which
// lines Ok takes back, Cancel, the keys and the focus.
#include "AppWindows.h"
#include "testenv.h"
#include "testsupport.h"
#include "u_Notes.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

#include <memory>

namespace {

// Types text into the editor key by key; a line break is the Enter key.
void typeInto(QPlainTextEdit *editor, const QString &text)
{
    // Replaces whatever the editor holds: everything is selected and deleted first. Return is
    // pressed only between the pieces of the split text, so "a\n" gives the pieces "a" and "" and
    // types a, then Return. An empty text just leaves the editor empty.
    editor->setFocus();
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_Delete);
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        if (i > 0)
            QTest::keyClick(editor, Qt::Key_Return);
        QTest::keyClicks(editor, lines.at(i));
    }
}

} // namespace

// The forms are created once and shared by all tests, and so are the scripted answers; init()
// clears the document and the prompt before each test. Most tests set the notes, act on the open
// dialog through openNotes(), and compare after it has returned.
class TestNotes : public QObject
{
    Q_OBJECT

private:
    ScriptedPrompt m_prompt; // in place of the user for the whole run

    // The document's notes, as a saved document holds them.
    static void setNotes(const QStringList &notes)
    {
        ChangeForm([&](FormValues &form) { form.notes = notes; });
        // Changing the form could leave the document unsaved. Marking it saved here means a later
        // look at Saved() shows what the dialog did and not what the setup did.
        frmMain->MarkSaved();
    }

    // Opens the dialog the way the toolbar button does and runs act while it is open. The call
    // returns even when act doesn't close the dialog, and session.leftOpen then says so. Values
    // needed for checks are best carried out of act in captured variables: a failing QCOMPARE
    // returns only from the function it stands in, here the lambda.
    static ModalSession openNotes(const std::function<void()> &act)
    {
        return RunModal(frmNotes, [] { frmMain->tbtnNotesClick(); }, act);
    }

private slots:
    // Runs once before the tests. If a check here fails, Qt Test runs none of the test functions,
    // which is right because they all need the forms.
    void initTestCase()
    {
        QVERIFY(ShowTestForms());
        QVERIFY(frmMain->tmrMain->isActive());
    }

    // Runs before each test function and each data row. The prompt lives as long as the test
    // object, so without the clear an error recorded by one test would still be in the list of the
    // next.
    void init()
    {
        frmMain->ClearKVF();
        m_prompt.clear();
    }

    void cleanupTestCase()
    {
        DestroyTestForms();
    }

    void design()
    {
        TfrmNotes *dialog = frmNotes;
        QSize size;
        QPoint at;
        QRect top, memo, bottom, topAfter, memoAfter, bottomAfter, okAfter;
        // The geometry is only recorded while the dialog is open and is compared after it has
        // closed, so a mismatch fails the test itself and cannot leave the dialog standing.
        const ModalSession session = openNotes([&] {
            size = dialog->size();
            at = dialog->pos();
            top = dialog->Panel2->geometry();
            memo = dialog->Memo1->geometry();
            bottom = dialog->Panel1->geometry();
            dialog->resize(500, 400);
            // Lets the layout react to the new size before the strips are measured again.
            QCoreApplication::processEvents();
            topAfter = dialog->Panel2->geometry();
            memoAfter = dialog->Memo1->geometry();
            bottomAfter = dialog->Panel1->geometry();
            okAfter = dialog->cmdOk->geometry();
            // Later tests use the same dialog object, so it gets its designed size back. The
            // position of Cancel is also checked after this.
            dialog->resize(406, 305);
            QTest::mouseClick(dialog->cmdCancel, Qt::LeftButton);
        });
        QVERIFY(session.shown);
        QVERIFY(!session.leftOpen);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Notes"));
        QCOMPARE(size, QSize(406, 305));
        QCOMPARE(at, QPoint(385, 183));
        QCOMPARE(top, QRect(0, 0, 406, 25));
        // The editor lies between a top strip 25 high and a bottom strip 42 high: 305 - 25 - 42
        // leaves 238. At a height of 400 the strips are unchanged and it gets 333.
        QCOMPARE(memo, QRect(0, 25, 406, 305 - 25 - 42));
        QCOMPARE(bottom, QRect(0, 305 - 42, 406, 42));
        // Sizeable: the strips keep their heights, the editor takes the rest, the buttons stay.
        QVERIFY(dialog->maximumSize() != dialog->minimumSize());
        QCOMPARE(topAfter, QRect(0, 0, 500, 25));
        QCOMPARE(memoAfter, QRect(0, 25, 500, 400 - 25 - 42));
        QCOMPARE(bottomAfter, QRect(0, 400 - 42, 500, 42));
        QCOMPARE(okAfter, QRect(116, 9, 65, 25));

        QCOMPARE(dialog->Label1->parentWidget(), dialog->Panel2);
        QCOMPARE(dialog->Label1->pos(), QPoint(8, 8));
        QCOMPARE(dialog->Label1->text(), QStringLiteral("Enter the notes describing the KVF file:"));
        QCOMPARE(dialog->cmdOk->parentWidget(), dialog->Panel1);
        QCOMPARE(dialog->cmdOk->text(), QStringLiteral("&Ok"));
        QCOMPARE(dialog->cmdCancel->parentWidget(), dialog->Panel1);
        QCOMPARE(dialog->cmdCancel->geometry(), QRect(216, 9, 65, 25));
        QCOMPARE(dialog->cmdCancel->text(), QStringLiteral("&Cancel"));
        // A default or auto-default button can react to Enter in a dialog. Neither button may do
        // so here, since Enter belongs to the text.
        QVERIFY(!dialog->cmdOk->isDefault() && !dialog->cmdOk->autoDefault());
        QVERIFY(!dialog->cmdCancel->isDefault() && !dialog->cmdCancel->autoDefault());
        QCOMPARE(dialog->Memo1->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QCOMPARE(dialog->Memo1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(dialog->Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(dialog->font().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(dialog->font().pointSize(), 8);
        // Looks the widgets up by object name, apart from the members used above. The name doubles
        // as the failure message, so the output says which one was not found.
        for (const char *name : {"Panel1", "Panel2", "Label1", "Memo1", "cmdOk", "cmdCancel"})
            QVERIFY2(dialog->findChild<QWidget *>(QLatin1String(name)), name);
    }

    // Each note is followed by a line break, the last one too. That keeps a document without notes
    // (empty text) apart from one with a single empty note (one break), and an empty last note
    // shows as a second break.
    void fillsEditorFromNotes_data()
    {
        QTest::addColumn<QStringList>("notes");
        QTest::addColumn<QString>("text");
        QTest::newRow("new document") << QStringList() << QString();
        QTest::newRow("one line") << QStringList{"Address block"} << "Address block\n";
        QTest::newRow("empty line inside") << QStringList{"first", "", "  third\tline"} << "first\n\n  third\tline\n";
        QTest::newRow("empty last line") << QStringList{"first", ""} << "first\n\n";
    }

    void fillsEditorFromNotes()
    {
        QFETCH(QStringList, notes);
        QFETCH(QString, text);
        setNotes(notes);
        frmMain->MarkSaved();
        // A start value that no row expects. With an empty string the "new document" row would
        // pass even if the dialog never opened.
        QString shown = QStringLiteral("unset");
        const ModalSession session = openNotes([&] {
            shown = frmNotes->Memo1->toPlainText();
            QTest::mouseClick(frmNotes->cmdCancel, Qt::LeftButton);
        });
        QVERIFY(session.shown);
        QVERIFY(!session.leftOpen);
        QCOMPARE(shown, text);
        // The editor must not show its own control name as text, which would matter most for a
        // document without notes.
        QVERIFY(!shown.contains(QStringLiteral("Memo1")));
        QCOMPARE(frmMain->Notes(), notes);
        QVERIFY(frmMain->Saved());
    }

    // The reverse of filling the editor: a break at the very end closes the last line and doesn't
    // begin another. So "a" and "a\n" both give one note, "a\n\n" gives a and an empty note, and a
    // lone break gives one empty note.
    void okTakesTheLines_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("notes");
        QTest::newRow("empty editor") << QString() << QStringList();
        QTest::newRow("no break at the end") << "a" << QStringList{"a"};
        QTest::newRow("one break at the end") << "a\n" << QStringList{"a"};
        QTest::newRow("two breaks at the end") << "a\n\n" << QStringList{"a", ""};
        QTest::newRow("empty line between") << "a\n\nb" << QStringList{"a", "", "b"};
        QTest::newRow("only a break") << "\n" << QStringList{""};
        QTest::newRow("blanks kept") << "  a  \n b" << QStringList{"  a  ", " b"};
    }

    void okTakesTheLines()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, notes);
        // Starts from another note, so the result shows that Ok replaces the notes and doesn't add
        // to them. In the "empty editor" row this note has to disappear altogether.
        setNotes(QStringList{"old note"});
        frmMain->MarkSaved();
        const ModalSession session = openNotes([&] {
            typeInto(frmNotes->Memo1, typed);
            QTest::mouseClick(frmNotes->cmdOk, Qt::LeftButton);
        });
        QVERIFY(session.active);
        QVERIFY(!session.leftOpen);
        QCOMPARE(frmMain->Notes(), notes);
        // The setup marked the document saved, so the unsaved state can only come from Ok.
        QVERIFY(!frmMain->Saved());
    }

    // A pasted note that a mask cannot keep (a control character ends or cuts the file's
    // reading) is refused at Ok: the dialog stays open and nothing is applied; tabs and
    // blanks at a line's ends are kept.
    void noteAMaskCannotKeepIsRefused()
    {
        setNotes(QStringList{"old note"});
        bool openAfterOk = false;
        const ModalSession session = openNotes([&] {
            frmNotes->Memo1->setPlainText(QStringLiteral("first\n\tsecond ") + QChar(0x1A) + QStringLiteral("end\nthird"));
            QTest::mouseClick(frmNotes->cmdOk, Qt::LeftButton);
            // Read straight after the click, because the second Ok closes the dialog and would
            // hide whether the first one had been refused.
            openAfterOk = frmNotes->isVisible();
            frmNotes->Memo1->setPlainText(QStringLiteral("first\n\tsecond  \nthird"));
            QTest::mouseClick(frmNotes->cmdOk, Qt::LeftButton);
        });
        QVERIFY(openAfterOk);
        QVERIFY(!session.leftOpen);
        // Just one error in the whole session: the first Ok reports it and the second adds none.
        QCOMPARE(m_prompt.errors(), QStringList{QStringLiteral(
                                        "The note in line 2 holds the control character U+001A, which a mask file "
                                        "cannot keep.")});
        QCOMPARE(frmMain->Notes(), (QStringList{"first", "\tsecond  ", "third"}));
    }

    // Lines come back as they went in, a line wider than the editor whole.
    void unchangedNotesComeBackWhole()
    {
        QString wide;
        for (int i = 0; i < 40; ++i)
            wide += QStringLiteral("word%1 ").arg(i);
        // Besides the wide line there is an empty note and one with a no-break space.
        // QTextDocument::toPlainText() turns that character into an ordinary blank, so notes read
        // back through it alone would not compare equal.
        const QStringList notes{QStringLiteral("short"), QString(), wide.trimmed(),
                                QStringLiteral("non\u00A0breaking"), QStringLiteral("last")};
        setNotes(notes);
        frmMain->MarkSaved();
        int rows = 0;
        const ModalSession session = openNotes([&] {
            QTest::mouseClick(frmNotes->cmdOk, Qt::LeftButton);
        });
        // For a QPlainTextEdit the document layout gives its height in lines, not in pixels. The
        // text is still in the editor after the dialog has closed.
        rows = frmNotes->Memo1->document()->documentLayout()->documentSize().height();
        QVERIFY(!session.leftOpen);
        QVERIFY2(rows > notes.size(), "the wide line wraps on screen");
        QCOMPARE(frmMain->Notes(), notes);
        // Ok marks the document as changed even when the text is the same as before.
        QVERIFY(!frmMain->Saved());
    }

    void cancelChangesNothing_data()
    {
        QTest::addColumn<bool>("closeButton");
        QTest::newRow("Cancel") << false;
        QTest::newRow("close button") << true;
    }

    void cancelChangesNothing()
    {
        QFETCH(bool, closeButton);
        const QStringList notes{QStringLiteral("kept"), QString()};
        setNotes(notes);
        frmMain->MarkSaved();
        ModalSession session = openNotes([&] {
            // The notes are fully overwritten first, so a Cancel that still applied the text could
            // not go unnoticed.
            typeInto(frmNotes->Memo1, QStringLiteral("typed\nover"));
            if (closeButton)
                frmNotes->close();
            else
                QTest::mouseClick(frmNotes->cmdCancel, Qt::LeftButton);
        });
        QVERIFY(session.active);
        QVERIFY(!session.leftOpen);
        QCOMPARE(frmMain->Notes(), notes);
        QVERIFY(frmMain->Saved());
        // The text typed before the Cancel never comes back.
        QString shown;
        // Opens the same dialog object again: the editor must be filled from the notes each time.
        // The notes "kept" and "" appear as the word and two breaks. This act leaves the dialog
        // open, which openNotes() copes with.
        session = openNotes([&] { shown = frmNotes->Memo1->toPlainText(); });
        QCOMPARE(shown, QStringLiteral("kept\n\n"));
    }

    void keysInTheEditor()
    {
        setNotes(QStringList{QStringLiteral("one")});
        frmMain->MarkSaved();
        bool openAfterEnter = false, openAfterEscape = false;
        QString focusAfterTab, text;
        const ModalSession session = openNotes([&] {
            QPlainTextEdit *memo = frmNotes->Memo1;
            memo->setFocus();
            // The text is "one" and a break, so its end is the empty line below. Typing two and
            // Return there gives "one\ntwo\n".
            memo->moveCursor(QTextCursor::End);
            QTest::keyClicks(memo, QStringLiteral("two"));
            QTest::keyClick(memo, Qt::Key_Return);
            openAfterEnter = frmNotes->isVisible();
            QTest::keyClick(memo, Qt::Key_Escape);
            // Escape must not close the dialog, or one key press would throw away what was typed.
            // The visibility is read after each key so that a failure shows which one closed it.
            openAfterEscape = frmNotes->isVisible();
            QTest::keyClick(memo, Qt::Key_Tab);
            focusAfterTab = FocusName(frmNotes);
            text = memo->toPlainText();
        });
        QVERIFY(session.active);
        QVERIFY(openAfterEnter);
        QVERIFY(openAfterEscape);
        // None of the keys ended the dialog, so it is still open when act returns; with no Ok
        // given, the notes and the saved state stay as they were.
        QVERIFY(session.leftOpen);
        QCOMPARE(text, QStringLiteral("one\ntwo\n"));
        // Tab leaves the editor (the editor is last: on to Ok) and types nothing.
        QCOMPARE(focusAfterTab, QStringLiteral("cmdOk"));
        QCOMPARE(frmMain->Notes(), QStringList{QStringLiteral("one")});
        QVERIFY(frmMain->Saved());
    }

    // The dialog opens with the focus in the text, at its end, every time, so that typing
    // goes into the notes; Tab goes on to Ok and Cancel.
    void focusAndTabOrder()
    {
        setNotes({QStringLiteral("first")});
        QString firstFocus, reopenFocus;
        // No cursor can stand at -1, so the value also shows whether act ran at all. The expected
        // position is 6, after the five letters of "first" and the break.
        int cursor = -1;
        QStringList visited;
        ModalSession session = openNotes([&] {
            firstFocus = FocusName(frmNotes);
            cursor = frmNotes->Memo1->textCursor().position();
            for (int i = 0; i < 3; ++i) {
                // Each Tab goes to the widget that has the focus at that moment. Three of them
                // make the full round: Ok, Cancel and back to the editor.
                QTest::keyClick(frmNotes->focusWidget(), Qt::Key_Tab);
                visited << FocusName(frmNotes);
            }
            // Puts the focus on Ok before closing. If the dialog merely kept its last focus, the
            // second opening would start there and not in the text.
            frmNotes->cmdOk->setFocus();
            frmNotes->close();
        });
        QVERIFY(session.active);
        session = openNotes([&] { reopenFocus = FocusName(frmNotes); });
        QCOMPARE(firstFocus, QStringLiteral("Memo1"));
        QCOMPARE(cursor, QStringLiteral("first\n").size());
        QCOMPARE(visited, QStringList({"cmdOk", "cmdCancel", "Memo1"}));
        QCOMPARE(reopenFocus, QStringLiteral("Memo1"));
    }

    // Typed at once after F10, text lands in the notes, not on Ok.
    void typingAfterOpeningGoesIntoTheNotes()
    {
        setNotes({});
        const ModalSession session = openNotes([&] {
            // The keys go to whatever has the focus after opening. typeInto() would not do here,
            // because it sets the focus itself and would hide a wrong one. On a focused button the
            // blank in the text would even press it.
            QTest::keyClicks(frmNotes->focusWidget(), QStringLiteral("Hello world"));
            QTest::mouseClick(frmNotes->cmdOk, Qt::LeftButton);
        });
        QVERIFY(!session.leftOpen);
        QCOMPARE(frmMain->Notes(), QStringList{QStringLiteral("Hello world")});
    }

    // Characters that the editor takes for line breaks come back in their note unchanged.
    void separatorsInANoteComeBack()
    {
        // U+2028 and U+2029 separate lines and paragraphs in Qt's text documents, and
        // toPlainText() returns both as line feeds. Splitting that text would turn these three
        // notes into five: a, b, c, d, e.
        const QStringList notes{QStringLiteral("a\u2028b"), QStringLiteral("c\u2029d"), QStringLiteral("e")};
        setNotes(notes);
        QString shown;
        const ModalSession session = openNotes([&] {
            shown = frmNotes->Memo1->toPlainText();
            QTest::mouseClick(frmNotes->cmdOk, Qt::LeftButton);
        });
        QVERIFY(!session.leftOpen);
        QCOMPARE(frmMain->Notes(), notes);
        // Also when another line was edited.
        ModalSession again = openNotes([&] {
            // The text ends with a break, so the end is an empty line and the f typed there
            // becomes a fourth note. The two notes with separators are untouched and must keep
            // them.
            frmNotes->Memo1->moveCursor(QTextCursor::End);
            QTest::keyClicks(frmNotes->Memo1, QStringLiteral("f"));
            QTest::mouseClick(frmNotes->cmdOk, Qt::LeftButton);
        });
        QVERIFY(!again.leftOpen);
        QCOMPARE(frmMain->Notes(), notes + QStringList{QStringLiteral("f")});
        // And when lines were added or taken away above it.
        ModalSession above = openNotes([&] {
            // Puts a line in front of the first note, which moves the others down by one. Matching
            // old notes to lines by their number alone would now pair them wrongly.
            frmNotes->Memo1->moveCursor(QTextCursor::Start);
            QTest::keyClicks(frmNotes->Memo1, QStringLiteral("new"));
            QTest::keyClick(frmNotes->Memo1, Qt::Key_Return);
            QTest::mouseClick(frmNotes->cmdOk, Qt::LeftButton);
        });
        QVERIFY(!above.leftOpen);
        QCOMPARE(frmMain->Notes(), QStringList{QStringLiteral("new")} + notes + QStringList{QStringLiteral("f")});
        ModalSession removed = openNotes([&] {
            // A new cursor stands at the start of the document. Selecting the block takes the text
            // of the first line, and moving to the next block with the anchor kept adds its line
            // break, so the whole line goes and no empty one is left. The notes move up again and
            // must be the same as before "new" was added.
            QTextCursor cursor(frmNotes->Memo1->document());
            cursor.select(QTextCursor::BlockUnderCursor);
            cursor.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
            QTest::mouseClick(frmNotes->cmdOk, Qt::LeftButton);
        });
        QVERIFY(!removed.leftOpen);
        QCOMPARE(frmMain->Notes(), notes + QStringList{QStringLiteral("f")});
    }
};

KVF_TEST_MAIN(TestNotes)
#include "tst_notes.moc"
