// Input that must not change the document behind the user's back: text dropped on a field, the
// access keys of the mask's own captions, and mouse buttons other than left, right and middle.
#include "testenv.h"

#include "AppWindows.h"
#include "testsupport.h"

#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QSignalSpy>
#include <QUndoStack>
#include <QtTest>

class TestInput : public QObject
{
    Q_OBJECT

    ScriptedPrompt m_prompt;

private slots:
    void init()
    {
        m_prompt.clear();
        QVERIFY(ShowTestForms());
    }

    void cleanup()
    {
        DestroyTestForms();
    }

    // Whatever the drag and drop machinery sends, a field item takes none of it.
    void dropsChangeNothing()
    {
        AddEdit(40, 40, 120, 20, QStringLiteral("STREET"), false);
        auto *field = qobject_cast<QLineEdit *>(NewestItem());
        QVERIFY(field);
        frmMain->MarkSaved();
        const int steps = frmMain->history().count();
        QVERIFY(!field->acceptDrops());
        QMimeData data;
        data.setText(QStringLiteral("DROPPED"));
        const QPoint at(10, 10);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(field, &enter);
        QVERIFY(!enter.isAccepted());
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(field, &drop);
        QCOMPARE(field->text(), QStringLiteral("STREET"));
        QCOMPARE(ValuesOf(field).text, QStringLiteral("STREET"));
        QVERIFY(frmMain->Saved());
        QCOMPARE(frmMain->history().count(), steps);
    }

    // A caption's "&" is the mask's access key: Alt with that letter still opens the editor's
    // own menu, every time.
    void captionsTakeNoAccessKeys()
    {
        AddFrame(8, 8, 200, 100, QStringLiteral("&Edit data"));
        AddLabel(16, 24, 60, 20, taLeftJustify, QStringLiteral("&View"));
        // On the offscreen platform the floating toolbar can take the activation late.
        QTRY_VERIFY((frmMain->activateWindow(), QTest::qWait(20), frmMain->isActiveWindow()));
        QSignalSpy shown(frmMain->mnuEdit, &QMenu::aboutToShow);
        for (int press = 1; press <= 4; ++press) {
            QTest::keyClick(frmMain, Qt::Key_E, Qt::AltModifier);
            QTRY_COMPARE(shown.size(), press);
            QTRY_VERIFY(QApplication::activePopupWidget());
            QApplication::activePopupWidget()->close();
            QTRY_VERIFY(!QApplication::activePopupWidget());
        }
        QVERIFY(frmMain->selection().isEmpty());
        QVERIFY(!QApplication::activeModalWidget());
    }
};

KVF_TEST_MAIN(TestInput)
#include "tst_input.moc"
