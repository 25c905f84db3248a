// The editor in German, as a user whose locale is German starts it: the program's own
// translation and Qt's, installed by the function the program's start runs, in the menus, a
// dialog, a message box with Qt's standard buttons, a list with a button box, and the messages
// of the layout-file core; and the choice of the language from the user's list.
#include "AppWindows.h"
#include "MaskReader.h"
#include "Translations.h"
#include "testenv.h"
#include "testsupport.h"

#include "BackgroundPictureDialog.h"
#include "u_PropItems.h"
#include "u_PropLabel.h"
#include "u_PropForm.h"

#include "kvf/MaskLines.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <cstdlib>

namespace {

// A button's caption without its access key mark.
QString plain(QString caption)
{
    return caption.remove(QLatin1Char('&'));
}

// What a modal window showed: its title, its text (a message box's) and its buttons' captions.
struct Shown
{
    QString title;
    QString text;
    QStringList buttons;
};

// Runs command, which shows a modal window, and records that window once it is up; the window
// is cancelled then.
Shown shownBy(const std::function<void()> &command)
{
    Shown shown;
    QTimer::singleShot(0, [&] {
        QWidget *modal = nullptr;
        if (!QTest::qWaitFor([&] { return (modal = QApplication::activeModalWidget()) != nullptr; }))
            return;
        shown.title = modal->windowTitle();
        if (auto *box = qobject_cast<QMessageBox *>(modal))
            shown.text = box->text();
        for (QAbstractButton *button : modal->findChildren<QAbstractButton *>())
            if (qobject_cast<QPushButton *>(button) && button->isVisible())
                shown.buttons << plain(button->text());
        shown.buttons.sort();
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
    });
    command();
    return shown;
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The locale the test program was started in (main below): German.
        QCOMPARE(InstallTranslations(), QStringLiteral("de"));
        QVERIFY(ShowTestForms());
    }

    void cleanupTestCase() { DestroyTestForms(); }

    // The menu bar, menu items with their access keys, a hint, and Qt's own names of the keys.
    void menus_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("german");
        QTest::newRow("File") << frmMain->mnuFile->title() << "&Datei";
        QTest::newRow("View") << frmMain->mnuView->title() << "&Ansicht";
        QTest::newRow("Edit") << frmMain->mnuEdit->title() << "&Bearbeiten";
        QTest::newRow("Tools") << frmMain->mnuTools->title() << "E&xtras";
        QTest::newRow("Help") << frmMain->mnuHelp->title() << "&Hilfe";
        QTest::newRow("Save as") << frmMain->Action(QStringLiteral("optSaveAs1"))->text() << "Speichern &unter...";
        QTest::newRow("Exit") << frmMain->Action(QStringLiteral("optExit"))->text() << "&Beenden";
        QTest::newRow("Check mask") << frmMain->Action(QStringLiteral("optCheckMask"))->text() << "Maske &prüfen";
        QTest::newRow("Align") << frmMain->Action(QStringLiteral("optAlign"))->text() << "Ausr&ichten";
        QTest::newRow("Align left edges") << ArrangeAction(Arrangement::LeftEdges)->text() << "&Linke Kanten";
        QTest::newRow("Settings") << frmMain->Action(QStringLiteral("optSettings"))->text() << "&Einstellungen";
        QTest::newRow("hint") << frmMain->Action(QStringLiteral("optNew"))->toolTip() << "Neue KVF-Datei";
        QTest::newRow("Qt's key names") << frmMain->Action(QStringLiteral("optRedo"))->shortcut().toString(QKeySequence::NativeText)
                                        << "Strg+Y";
    }
    void menus()
    {
        QFETCH(QString, shown);
        QFETCH(QString, german);
        QCOMPARE(shown, german);
    }

    // Undo names its step, a translation made of three: the caption, the verb, the item.
    void undoNamesTheStep()
    {
        frmMain->tbtnAddLabelClick();
        frmMain->tmrMainTimer();
        QCOMPARE(frmMain->Action(QStringLiteral("optUndo"))->text(), QStringLiteral("&Rückgängig: Beschriftung hinzufügen"));
        frmMain->tbtnUndoClick();
        SetSaved(frmMain, true);
    }

    // The form's dialog: its title, its captions and its buttons.
    void formDialog()
    {
        QString title;
        QStringList captions;
        QStringList buttons;
        RunModal(frmPropForm, [] { frmMain->tbtnPropertiesClick(); }, [&] {
            title = frmPropForm->windowTitle();
            for (const char *name : {"Label1", "Label2", "Label5", "Label6", "Label3", "Label4"})
                captions << frmPropForm->findChild<QLabel *>(QLatin1String(name))->text();
            for (const char *name : {"cmdOk", "cmdCancel"})
                buttons << frmPropForm->findChild<QPushButton *>(QLatin1String(name))->text();
        });
        QCOMPARE(title, QStringLiteral("Formulareigenschaften"));
        QCOMPARE(captions, (QStringList{"Breite", "Höhe", "Schrift", "Größe", "Titel", "Datei:"}));
        QCOMPARE(buttons, (QStringList{"&OK", "&Abbrechen"}));
    }

    // Texts of pieces that are no dialog's own class: the label dialogs' alignment buttons,
    // and the background picture's dialog, made when it is asked for.
    void piecesOfDialogs()
    {
        QCOMPARE(frmPropLabel->GroupBox1->title(), QStringLiteral("Ausrichtung"));
        QCOMPARE(frmPropLabel->rdiCenter->text(), QStringLiteral("&Zentriert"));
        QCOMPARE(frmPropLabel->rdiRight->accessibleName(), QStringLiteral("Rechtsbündig"));
        QCOMPARE(frmPropItems->rdiLeft->text(), QStringLiteral("&Links"));
        BackgroundPictureDialog background(BackgroundPicture(), frmMain);
        QCOMPARE(background.windowTitle(), QStringLiteral("Hintergrundbild"));
        QCOMPARE(background.cmdRemove->text(), QStringLiteral("&Kein Bild"));
    }

    // The question before New throws away a change: our text, Qt's standard buttons.
    void messageBox()
    {
        SetSaved(frmMain, false);
        const Shown shown = shownBy([] { frmMain->tbtnNewClick(); });
        SetSaved(frmMain, true);
        QCOMPARE(shown.title, QStringLiteral("???"));
        QCOMPARE(shown.text, QStringLiteral("Die KVF-Maske ist nicht gespeichert. Speichern?"));
        QCOMPARE(shown.buttons, (QStringList{"Abbrechen", "Ja", "Nein"}));
    }

    // A list to choose from: Qt's button box.
    void buttonBox()
    {
        ChoiceRequest request;
        request.caption = QStringLiteral("Dialog importieren");
        request.entries = QStringList{QStringLiteral("A")};
        const Shown shown = shownBy([&] { QtUserPrompt().choose(frmMain, request); });
        QCOMPARE(shown.buttons, (QStringList{"Abbrechen", "OK"}));
    }

    // The core's messages go through the program's translation, plural forms included.
    void coreMessages()
    {
        QCOMPARE(QString::fromStdString(kvf::DroppedLinesMessage({{3, "ICON"}})),
                 QStringLiteral("1 Zeile dieser Datei gehört nicht zu einer Maske und wird nicht gespeichert: 1 ICON."));
        QCOMPARE(QString::fromStdString(kvf::DroppedLinesMessage({{3, "ICON"}, {5, "ICON"}, {6, ""}}, kvf::DroppedFrom::Paste)),
                 QStringLiteral("3 Zeilen des eingefügten Textes gehören nicht zu einer Maske und können nicht eingefügt "
                                "werden: 2 ICON, 1 andere Zeile."));
    }

    // A message of a Windows-1252 file's line quotes the line's bytes: they and the translation
    // around them read as they are.
    void messageQuotingTheLine()
    {
        const QByteArray file("X DIALOG 0,0,100,100\r\nBEGIN\r\n  LTEXT \"Stra\xDF\x65\",ID_STATIC,1,1,20,8\r\n"
                              "  EDITTEXT STREET,30,1,40,8,ES_\xC4\r\nEND\r\n");
        const MaskReading reading = ReadMask(BytesView(file), ReadOptions());
        QCOMPARE(reading.encoding, TextEncoding::Windows1252);
        QCOMPARE(reading.items.size(), 2);
        QCOMPARE(reading.items.constFirst().text, QStringLiteral("Straße"));
        QCOMPARE(reading.warnings.size(), size_t(1));
        QCOMPARE(reading.warnings.front().message,
                 QStringLiteral("die Flags ES_Ä werden nicht behalten: Ein Feld behält nur ES_READONLY"));
    }

    // The first of the user's languages that the program speaks wins, and Qt's texts follow it;
    // without one the program stays in English. The windows made before keep their texts, so
    // the texts made here show the choice.
    void chosenLanguage_data()
    {
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<QString>("installed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("keys");
        const QString german = QStringLiteral("1 Zeile dieser Datei gehört nicht zu einer Maske und wird nicht gespeichert: 1 ICON.");
        const QString english = QStringLiteral("1 line of this file is not part of a mask and will not be saved: 1 ICON.");
        QTest::newRow("German of Germany") << QStringList{"de-DE"} << "de" << german << "Strg+S";
        QTest::newRow("Swiss German") << QStringList{"de-CH", "de"} << "de" << german << "Strg+S";
        QTest::newRow("French, then German") << QStringList{"fr-FR", "fr", "de"} << "de" << german << "Strg+S";
        QTest::newRow("English") << QStringList{"en-US", "en"} << "" << english << "Ctrl+S";
        QTest::newRow("English before German") << QStringList{"en-GB", "de-DE"} << "" << english << "Ctrl+S";
        QTest::newRow("German before English") << QStringList{"de-AT", "en-US"} << "de" << german << "Strg+S";
        QTest::newRow("the C locale") << QStringList{"C"} << "" << english << "Ctrl+S";
        QTest::newRow("an unknown name, then German") << QStringList{"xx-YY", "de"} << "de" << german << "Strg+S";
        QTest::newRow("none") << QStringList{} << "" << english << "Ctrl+S";
    }
    void chosenLanguage()
    {
        QFETCH(QStringList, languages);
        QFETCH(QString, installed);
        QFETCH(QString, message);
        QFETCH(QString, keys);
        QCOMPARE(InstallTranslations(languages), installed);
        QCOMPARE(QString::fromStdString(kvf::DroppedLinesMessage({{3, "ICON"}})), message);
        QCOMPARE(QKeySequence(Qt::CTRL | Qt::Key_S).toString(QKeySequence::NativeText), keys);
        InstallTranslations();
    }
};

// German before Qt reads the locale, as a German desktop starts the editor.
int main(int argc, char **argv)
{
    testenv::isolate();
    setenv("LANG", "de_DE.UTF-8", 1);
    setenv("LANGUAGE", "de_DE:de", 1);
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    int rc;
    {
        QApplication::setAttribute(Qt::AA_Use96Dpi, true);
        QApplication app(argc, argv);
        TestTranslations tc;
        QTEST_SET_MAIN_SOURCE_PATH
        rc = QTest::qExec(&tc, argc, argv);
    }
    testenv::cleanup();
    return rc;
}

#include "tst_translations.moc"
