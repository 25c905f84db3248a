// The recent-files list: its order, its menu entries, their captions, and its storage in the
// settings file.
#include "testenv.h"

#include "AppWindows.h"
#include "MRUFileList.h"
#include "Registry.h"
#include "testsupport.h"
#include "u_Main.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QMenu>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

namespace {

// The File menu's frame for the entries: "&Open", N5, N1, "E&xit".
struct FileMenu
{
    // The members below are made by calls on menu, so it has to stay the first one: members are
    // initialised in the order of their declaration.
    QMenu menu;
    QAction *open = menu.addAction(QStringLiteral("&Open"));
    QAction *n5 = menu.addSeparator();
    QAction *n1 = menu.addSeparator();
    QAction *exit = menu.addAction(QStringLiteral("E&xit"));
};

// Gives the raw action texts in list order, with the "&" of the shortcut and any doubled "&" still
// in them, so tests can compare numbering and escaping too.
QStringList captions(const TMRUFileList &list)
{
    QStringList texts;
    for (QAction *entry : list.Entries())
        texts << entry->text();
    return texts;
}

QString settingsFile()
{
    return TRegIniFile::OpenUserKey()->FilePath();
}

// Reads the store through a new key into a new list, so the result shows what was stored and not
// what a test's own list still holds. No menu is set here; loading works without one.
QStringList loaded()
{
    TMRUFileList list(nullptr);
    list.LoadFrom(*TRegIniFile::OpenUserKey());
    return list.Items;
}

} // namespace

// QtTest runs the private slots in the order of declaration. A slot ending in _data fills the
// table for its namesake, which then runs once per row and reads the columns with QFETCH.
class TestMRU : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void addItem_data();
    void addItem();
    void removeItem();
    void entriesStandBeforeN1();
    void pickHandsOnFullPath();
    void shortenPath_data();
    void shortenPath();
    void longPathShownShortened();

    void storageRoundTrip();
    void storedTexts_data();
    void storedTexts();
    void damagedFileGivesEmptyList_data();
    void damagedFileGivesEmptyList();
    void mainWindowKeepsListAcrossRuns();
    void pickInMainWindow_data();
    void pickInMainWindow();
    void twoCopiesOfTheEditor_data();
    void twoCopiesOfTheEditor();
    void storeOpenedBeforeTheOtherCopyWrote();
};

// QtTest calls this after every test function and every data row. Without it a list stored by one
// case would be loaded by the next; mainWindowKeepsListAcrossRuns, for one, needs to start with an
// empty store.
void TestMRU::cleanup()
{
    QFile::remove(settingsFile());
}

void TestMRU::addItem_data()
{
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("newest first") << QStringList{"/a.kvf", "/b.kvf", "/c.kvf"}
                                  << QStringList{"/c.kvf", "/b.kvf", "/a.kvf"};
    // After three adds the list is c, b, a. Adding a again moves it up to give a, c, b, with no
    // second entry for it.
    QTest::newRow("known path moves to the top")
        << QStringList{"/a.kvf", "/b.kvf", "/c.kvf", "/a.kvf"} << QStringList{"/a.kvf", "/c.kvf", "/b.kvf"};
    // "/forms/MASK.KVF" counts as the entry added first, so that one goes to the top, but with the
    // text "/Forms/Mask.kvf" it came in with.
    QTest::newRow("letter case ignored, stored spelling kept")
        << QStringList{"/Forms/Mask.kvf", "/b.kvf", "/forms/MASK.KVF"} << QStringList{"/Forms/Mask.kvf", "/b.kvf"};
    QStringList eleven;
    QStringList newestTen;
    for (int i = 1; i <= 11; ++i)
        eleven << QStringLiteral("/m%1.kvf").arg(i);
    // The expected list runs from m11 down to m2: ten paths, with m1 as the one pushed out.
    for (int i = 11; i >= 2; --i)
        newestTen << QStringLiteral("/m%1.kvf").arg(i);
    QTest::newRow("eleventh drops the oldest") << eleven << newestTen;
}

void TestMRU::addItem()
{
    QFETCH(QStringList, added);
    QFETCH(QStringList, expected);
    FileMenu file;
    TMRUFileList list(nullptr);
    list.SetFileMenu(&file.menu, file.n1);
    for (const QString &path : added)
        list.AddItem(path);
    QCOMPARE(list.Items, expected);
    QStringList shown;
    // Numbering starts at 1 at the top, so the first row expects "&1 /c.kvf". The tenth entry of
    // the last row is "&10 /m2.kvf", where the "&" still marks the digit 1.
    for (int i = 0; i < expected.size(); ++i)
        shown << QStringLiteral("&%1 %2").arg(i + 1).arg(expected[i]);
    QCOMPARE(captions(list), shown);
}

void TestMRU::removeItem()
{
    FileMenu file;
    TMRUFileList list(nullptr);
    list.SetFileMenu(&file.menu, file.n1);
    list.AddItem(QStringLiteral("/a.kvf"));
    list.AddItem(QStringLiteral("/B.kvf"));
    // The spelling differs in case from the stored "/B.kvf" and must still match. The entry left
    // over moves up, so its caption changes from "&2" to "&1".
    list.RemoveItem(QStringLiteral("/b.KVF"));
    QCOMPARE(list.Items, QStringList{"/a.kvf"});
    QCOMPARE(captions(list), QStringList{"&1 /a.kvf"});
    list.RemoveItem(QStringLiteral("/a.kvf"));
    QVERIFY(list.Items.isEmpty());
    // With the list empty the menu must hold just its own four actions again, in their old order.
    QCOMPARE(file.menu.actions(), (QList<QAction *>{file.open, file.n5, file.n1, file.exit}));
}

void TestMRU::entriesStandBeforeN1()
{
    FileMenu file;
    TMRUFileList list(nullptr);
    // The spy is connected ahead of SetFileMenu, because that call counts as well: together with
    // the two adds it makes the three signals expected below.
    QSignalSpy rebuilt(&list, &TMRUFileList::EntriesRebuilt);
    list.SetFileMenu(&file.menu, file.n1);
    list.AddItem(QStringLiteral("/one.kvf"));
    list.AddItem(QStringLiteral("/two & more.kvf"));
    QCOMPARE(rebuilt.count(), 3);
    const QList<QAction *> entries = list.Entries();
    QCOMPARE(file.menu.actions(), (QList<QAction *>{file.open, file.n5, entries[0], entries[1], file.n1, file.exit}));
    // An "&" of the path shows as itself.
    QCOMPARE(entries[0]->text(), QStringLiteral("&1 /two && more.kvf"));
}

void TestMRU::pickHandsOnFullPath()
{
    FileMenu file;
    TMRUFileList list(nullptr);
    list.SetFileMenu(&file.menu, file.n1);
    list.AddItem(QStringLiteral("/a.kvf"));
    list.AddItem(QStringLiteral("/b.kvf"));
    QSignalSpy picked(&list, &TMRUFileList::MRUItemClick);
    // The newest path stands first, so index 1 is "/a.kvf", the one added earlier.
    list.Entries()[1]->trigger();
    QCOMPARE(picked.count(), 1);
    QCOMPARE(picked[0][0].toString(), QStringLiteral("/a.kvf"));
    // Removing the entry is the handler's decision.
    QCOMPARE(list.Items, (QStringList{"/b.kvf", "/a.kvf"}));
}

// The rows go down the ladder of shortened forms. The permitted width is given as a text rather
// than in pixels, so the table holds whatever the font's real measurements are.
void TestMRU::shortenPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("fitting"); // the widest form that is allowed
    QTest::addColumn<QString>("expected");

    const QString deep = QStringLiteral("/home/user/Data/Forms/mask.kvf");
    QTest::newRow("fits whole") << deep << deep << deep;
    QTest::newRow("one folder dropped") << deep << "/home/.../Data/Forms/mask.kvf"
                                        << "/home/.../Data/Forms/mask.kvf";
    QTest::newRow("two folders dropped") << deep << "/home/.../Forms/mask.kvf" << "/home/.../Forms/mask.kvf";
    QTest::newRow("all folders dropped") << deep << "/.../mask.kvf" << "/.../mask.kvf";
    QTest::newRow("root dropped") << deep << ".../mask.kvf" << ".../mask.kvf";
    QTest::newRow("name alone") << deep << "mask.kvf" << "mask.kvf";
    // The file name is the last form there is: it comes back uncut even when the limit is the
    // width of a single letter.
    QTest::newRow("name even when too wide") << deep << "m" << "mask.kvf";
    // The limit is one letter short of "/home/.../Forms/mask.kvf", so that form is refused and the
    // next narrower one is taken. Nothing is cut in the middle of a name.
    QTest::newRow("between two forms") << deep << "/home/.../Forms/mask.kv" << "/.../mask.kvf";
    const QString shallow = QStringLiteral("/home/mask.kvf");
    QTest::newRow("one folder") << shallow << "/.../mask.kvf" << "/.../mask.kvf";
    QTest::newRow("one folder, narrower") << shallow << ".../mask.kvf" << ".../mask.kvf";
}

void TestMRU::shortenPath()
{
    QFETCH(QString, path);
    QFETCH(QString, fitting);
    QFETCH(QString, expected);
    const QFontMetrics metrics(QFont(QStringLiteral("Sans"), 9));
    // Limit and candidates are measured with the same metrics. In most rows the limit equals the
    // width of the expected text, so a form that fits exactly must be accepted.
    QCOMPARE(TMRUFileList::ShortenPath(path, metrics, metrics.horizontalAdvance(fitting)), expected);
}

void TestMRU::longPathShownShortened()
{
    FileMenu file;
    TMRUFileList list(nullptr);
    list.SetFileMenu(&file.menu, file.n1);
    const QString path = QStringLiteral("/home/somebody/projects/customer-forms/2026/spring/entry-masks/address.kvf");
    const QFontMetrics metrics(file.menu.font());
    // Makes sure the path really exceeds the 200 pixels in the font in use; otherwise the checks
    // below would say nothing about shortening.
    QVERIFY(metrics.horizontalAdvance(path) > 200);
    list.AddItem(path);

    QAction *entry = list.Entries().constFirst();
    // Skips the three characters of "&1 ", since the 200 pixels apply to the path alone.
    const QString shown = entry->text().mid(3);
    QVERIFY(entry->text().startsWith(QLatin1String("&1 ")));
    QVERIFY(shown.contains(QLatin1String("/.../")));
    QVERIFY(shown.endsWith(QLatin1String("/address.kvf")));
    QVERIFY(metrics.horizontalAdvance(shown) <= 200);
    QSignalSpy picked(&list, &TMRUFileList::MRUItemClick);
    entry->trigger();
    QCOMPARE(picked.count(), 1);
    // The signal must carry the full path. Were it taken from the caption, the handler would get a
    // text with "..." in it that names no file.
    QCOMPARE(picked[0][0].toString(), path);
    QCOMPARE(list.Items, QStringList{path});
}

void TestMRU::storageRoundTrip()
{
    TMRUFileList written(nullptr);
    // Comma, "=" and ";" can have a meaning of their own in an INI file, so these paths show
    // whether such characters survive writing and reading.
    for (const char *path : {"/x/a.kvf", "/x/b, c.kvf", "/x/d=e.kvf", "/x/f;g.kvf"})
        written.AddItem(QString::fromLatin1(path));
    {
        // The key lives in a block of its own: it is flushed and gone before the list is read back
        // through another one.
        auto key = TRegIniFile::OpenUserKey();
        written.SaveTo(*key);
        key->Flush();
    }
    QCOMPARE(loaded(), written.Items);
    QSettings file(settingsFile(), QSettings::IniFormat);
    // F0 is the top of the list. The path added last, "/x/f;g.kvf", is therefore F0, and the first
    // of the four is F3.
    QCOMPARE(file.value(QStringLiteral("MRU Items/F0")).toString(), QStringLiteral("/x/f;g.kvf"));
    QCOMPARE(file.value(QStringLiteral("MRU Items/F3")).toString(), QStringLiteral("/x/a.kvf"));

    // A shorter list leaves nothing of the longer one; an empty one leaves no group.
    written.RemoveItem(QStringLiteral("/x/a.kvf"));
    {
        auto key = TRegIniFile::OpenUserKey();
        written.SaveTo(*key);
        key->Flush();
    }
    QCOMPARE(loaded(), written.Items);
    written.Items.clear();
    {
        auto key = TRegIniFile::OpenUserKey();
        written.SaveTo(*key);
        key->Flush();
    }
    QSettings emptied(settingsFile(), QSettings::IniFormat);
    QVERIFY(!emptied.childGroups().contains(QStringLiteral("MRU Items")));
    QVERIFY(loaded().isEmpty());
}

void TestMRU::storedTexts_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("expected");
    // "%20" is how QSettings writes the space of the group name "MRU Items" in an INI file.
    QTest::newRow("in listed order") << QByteArray("[MRU%20Items]\nF0=/b.kvf\nF1=/a.kvf\n")
                                     << QStringList{"/b.kvf", "/a.kvf"};
    // The text under F1 becomes the first item; the skipped F0 leaves no gap in the list.
    QTest::newRow("empty texts skipped") << QByteArray("[MRU%20Items]\nF0=\nF1=/a.kvf\nF2=\n")
                                         << QStringList{"/a.kvf"};
    // Eleven texts are stored. In alphabetical order G comes after F9, so "/10" is the one left
    // out; a key named F10 would have sorted between F1 and F2.
    QTest::newRow("no more than ten")
        << QByteArray("[MRU%20Items]\nF0=/0\nF1=/1\nF2=/2\nF3=/3\nF4=/4\nF5=/5\nF6=/6\nF7=/7\nF8=/8\nF9=/9\nG=/10\n")
        << QStringList{"/0", "/1", "/2", "/3", "/4", "/5", "/6", "/7", "/8", "/9"};
    QTest::newRow("other groups ignored") << QByteArray("[Settings]\nRaster=1\n[MRU%20Items]\nF0=/a.kvf\n")
                                          << QStringList{"/a.kvf"};
}

void TestMRU::storedTexts()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, expected);
    writeFile(settingsFile(), content);
    QCOMPARE(loaded(), expected);
}

void TestMRU::damagedFileGivesEmptyList_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("binary") << QByteArray("\x00\x01\xff\xfe\x80[[[\x00garbage", 20);
    // The closing bracket is missing, so the path below must not be taken for an entry of the
    // group.
    QTest::newRow("broken group header") << QByteArray("[MRU%20Items\nF0=/a.kvf\n");
    // "@ByteArray" and "@Variant" are the QSettings notation for values that are not plain
    // strings. Neither may turn into an entry, although the first one contains a path.
    QTest::newRow("not text") << QByteArray("[MRU%20Items]\nF0=@ByteArray(/a.kvf)\nF1=@Variant(\\0\\0\\0\\x7f)\n=\n");
}

void TestMRU::damagedFileGivesEmptyList()
{
    QFETCH(QByteArray, content);
    writeFile(settingsFile(), content);
    QVERIFY(loaded().isEmpty());

    // Writing replaces the damage.
    TMRUFileList list(nullptr);
    list.AddItem(QStringLiteral("/new.kvf"));
    auto key = TRegIniFile::OpenUserKey();
    list.SaveTo(*key);
    key->Flush();
    // Lets go of the key before loaded() opens its own, as the blocks do in the other tests.
    key.reset();
    QCOMPARE(loaded(), QStringList{"/new.kvf"});
}

void TestMRU::mainWindowKeepsListAcrossRuns()
{
    ScriptedPrompt prompt;
    CreateForms(StoredFormOptions());
    QVERIFY(frmMain->MRUFileList->Items.isEmpty());
    frmMain->MRUFileList->AddItem(QStringLiteral("/x/first.kvf"));
    frmMain->MRUFileList->AddItem(QStringLiteral("/x/second.kvf"));
    // Ending the main window is what stores its list; the test makes no save of its own. The next
    // CreateForms has to bring it back in the same order.
    DestroyForms();

    CreateForms(StoredFormOptions());
    QCOMPARE(frmMain->MRUFileList->Items, (QStringList{"/x/second.kvf", "/x/first.kvf"}));
    QCOMPARE(captions(*frmMain->MRUFileList), (QStringList{"&1 /x/second.kvf", "&2 /x/first.kvf"}));
    // The last entry must stand directly ahead of N1, so its index plus one is the index of N1.
    QCOMPARE(frmMain->mnuFile->actions().indexOf(frmMain->MRUFileList->Entries().constLast()) + 1,
             frmMain->mnuFile->actions().indexOf(frmMain->Action(QStringLiteral("N1"))));
    frmMain->MRUFileList->RemoveItem(QStringLiteral("/x/second.kvf"));
    frmMain->MRUFileList->RemoveItem(QStringLiteral("/x/first.kvf"));
    DestroyForms();

    QSettings file(settingsFile(), QSettings::IniFormat);
    QVERIFY(!file.childGroups().contains(QStringLiteral("MRU Items")));
    QVERIFY(prompt.boxes.isEmpty());
}

void TestMRU::pickInMainWindow_data()
{
    QTest::addColumn<bool>("saved");
    QTest::addColumn<int>("answer"); // to the question about unsaved changes; mrNone: none is asked
    QTest::addColumn<QStringList>("remaining");
    // The file cannot be read; a failed open leaves it out of the list.
    QTest::newRow("saved document") << true << int(mrNone) << QStringList{"/x/b.kvf"};
    // Answering No lets the open go ahead. It then fails as in the row above, so the path is
    // dropped here too.
    QTest::newRow("changes dropped") << false << int(mrNo) << QStringList{"/x/b.kvf"};
    // Cancel stops before the file is tried, so both paths stay and their order does not change.
    QTest::newRow("question cancelled") << false << int(mrCancel) << QStringList{"/x/b.kvf", "/x/a.kvf"};
}

void TestMRU::pickInMainWindow()
{
    QFETCH(bool, saved);
    QFETCH(int, answer);
    QFETCH(QStringList, remaining);
    ScriptedPrompt prompt;
    // An answer is queued just for the rows that expect the question; the check near the end then
    // shows that it was used up.
    if (answer != mrNone)
        prompt.answers << answer;
    CreateForms(TestFormOptions());
    frmMain->MRUFileList->AddItem(QStringLiteral("/x/a.kvf"));
    frmMain->MRUFileList->AddItem(QStringLiteral("/x/b.kvf"));
    SetSaved(frmMain, saved);

    // Index 1 is "/x/a.kvf", as "/x/b.kvf" was added after it.
    frmMain->MRUFileList->Entries()[1]->trigger();
    QCOMPARE(frmMain->MRUFileList->Items, remaining);
    QCOMPARE(captions(*frmMain->MRUFileList).size(), remaining.size());
    QVERIFY2(prompt.answers.isEmpty(), "the question was asked");
    DestroyForms();
}

namespace {

// Runs a second copy of the editor, a process of its own with this one's settings, which opens
// the files and ends; true when it ended well.
bool runSecondCopy(const QStringList &files)
{
    QProcess copy;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The same executable is started again, and main() takes this variable as the sign to run
    // secondCopyMain instead of the tests. The rest of the environment is passed on as it is.
    environment.insert(QStringLiteral("KVF_TEST_SECOND_COPY"), QStringLiteral("1"));
    copy.setProcessEnvironment(environment);
    copy.start(QCoreApplication::applicationFilePath(), files);
    // Failing to start, running longer than 60 seconds, crashing and a nonzero exit code all give
    // false. secondCopyMain returns 1 when a box was recorded by its prompt.
    return copy.waitForFinished(60000) && copy.exitStatus() == QProcess::NormalExit && copy.exitCode() == 0;
}

} // namespace

// Two copies of the editor run at once, the other one a real second process: each writes the
// list it has at its end, whole, and nothing of the other's list stays in the store.
void TestMRU::twoCopiesOfTheEditor_data()
{
    QTest::addColumn<QStringList>("stored");  // at the start of both copies
    QTest::addColumn<QStringList>("other");   // opened in the other copy, which ends first
    QTest::addColumn<QStringList>("added");   // opened in this copy, which ends last
    QTest::addColumn<QStringList>("removed"); // taken out in this copy
    QTest::addColumn<QStringList>("expected");
    // Five paths are more than this copy ever writes in the rows below, so entries of the other
    // copy that were not cleared would show up behind its own.
    const QStringList five{"/b/1.kvf", "/b/2.kvf", "/b/3.kvf", "/b/4.kvf", "/b/5.kvf"};
    QTest::newRow("both start empty") << QStringList() << five << QStringList{"/a/1.kvf", "/a/2.kvf"} << QStringList()
                                      << QStringList{"/a/2.kvf", "/a/1.kvf"};
    QTest::newRow("both start with the stored list")
        << QStringList{"/s/1.kvf", "/s/2.kvf"} << five << QStringList{"/a/1.kvf"} << QStringList()
        << QStringList{"/a/1.kvf", "/s/1.kvf", "/s/2.kvf"};
    // An empty list has to be written as well: if saving were skipped for it, the six entries of
    // the other copy would remain.
    QTest::newRow("this copy empties its list")
        << QStringList{"/s/1.kvf"} << five << QStringList() << QStringList{"/s/1.kvf"} << QStringList();
}

void TestMRU::twoCopiesOfTheEditor()
{
    QFETCH(QStringList, stored);
    QFETCH(QStringList, other);
    QFETCH(QStringList, added);
    QFETCH(QStringList, removed);
    QFETCH(QStringList, expected);
    {
        auto key = TRegIniFile::OpenUserKey();
        TMRUFileList list(nullptr);
        // AddItem puts each path on top, so the stored list is added from its end to come out in
        // the order given.
        for (auto it = stored.crbegin(); it != stored.crend(); ++it)
            list.AddItem(*it);
        list.SaveTo(*key);
        key->Flush();
    }
    ScriptedPrompt prompt;
    CreateForms(StoredFormOptions());
    // This copy has loaded its list before the other one starts, so it knows nothing of what that
    // one is going to write.
    QCOMPARE(frmMain->MRUFileList->Items, stored);

    QVERIFY(runSecondCopy(other));
    // Works out what the other copy must leave: it loads the same stored list and puts its files
    // on top one by one. For the second row that is b5 to b1, then s1 and s2, seven paths and
    // below the limit of ten.
    QStringList written = stored;
    for (const QString &path : other)
        written.prepend(path);
    QCOMPARE(loaded(), written.mid(0, 10));

    for (const QString &path : added)
        frmMain->MRUFileList->AddItem(path);
    for (const QString &path : removed)
        frmMain->MRUFileList->RemoveItem(path);
    DestroyForms();
    QCOMPARE(loaded(), expected);
    QSettings file(settingsFile(), QSettings::IniFormat);
    file.beginGroup(QStringLiteral("MRU Items"));
    // Counts the keys themselves, because loaded() skips empty texts and stops at ten and so could
    // hide leftovers.
    QCOMPARE(file.childKeys().size(), expected.size());
    QVERIFY(prompt.boxes.isEmpty());
}

// The list goes to a store that was read before the other copy wrote its longer list: the
// whole group as it is now in the file is replaced, not only the entries the store knew.
void TestMRU::storeOpenedBeforeTheOtherCopyWrote()
{
    {
        auto key = TRegIniFile::OpenUserKey();
        TMRUFileList list(nullptr);
        list.AddItem(QStringLiteral("/s/2.kvf"));
        list.AddItem(QStringLiteral("/s/1.kvf"));
        list.SaveTo(*key);
        key->Flush();
    }
    // Unlike in the test above, this one key stays open while the second copy runs, and the list
    // is later saved through it.
    auto key = TRegIniFile::OpenUserKey();
    // The path is fetched now, since settingsFile() would open another key at a moment when that
    // must not happen.
    const QString path = key->FilePath();
    TMRUFileList list(nullptr);
    list.LoadFrom(*key);
    QCOMPARE(list.Items, (QStringList{"/s/1.kvf", "/s/2.kvf"}));

    QVERIFY(runSecondCopy({"/b/1.kvf", "/b/2.kvf", "/b/3.kvf", "/b/4.kvf"}));
    // Read as bytes: any other settings object of this process would refresh the key's view.
    QCOMPARE(contentOf(path).count("/b/"), 4);

    // The list ends up with two entries. The key read F0 and F1 before the other copy stored six,
    // so F2 to F5 are entries it never loaded, and they have to go too.
    list.RemoveItem(QStringLiteral("/s/2.kvf"));
    list.AddItem(QStringLiteral("/a/1.kvf"));
    list.SaveTo(*key);
    key->Flush();
    QCOMPARE(loaded(), (QStringList{"/a/1.kvf", "/s/1.kvf"}));
}

#include "tst_mru.moc"

namespace {

// The second copy of the editor of runSecondCopy: it shares the settings of the test
// that started it, opens the files named on its command line (as the recent-files list sees an
// open) and ends as the editor ends.
int secondCopyMain(int argc, char **argv)
{
    // Fixes the resolution used for fonts at 96 dpi, as main() does for the tests, so text widths
    // do not follow the screen. It is set before the application object exists.
    QApplication::setAttribute(Qt::AA_Use96Dpi, true);
    QApplication app(argc, argv);
    ScriptedPrompt prompt;
    CreateForms(StoredFormOptions());
    // The first argument is the program itself and is skipped. The files are added in the order
    // given, so the last one ends up on top.
    for (const QString &path : QCoreApplication::arguments().mid(1))
        frmMain->MRUFileList->AddItem(path);
    DestroyForms();
    return prompt.boxes.isEmpty() ? 0 : 1;
}

} // namespace

// The check for the second copy comes before testenv::isolate(), because that process has to work
// on the settings of the test that started it. It also returns without testenv::cleanup(), which
// is left to the first process.
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsSet("KVF_TEST_SECOND_COPY"))
        return secondCopyMain(argc, argv);
    testenv::isolate();
    int rc;
    {
        QApplication::setAttribute(Qt::AA_Use96Dpi, true);
        QApplication app(argc, argv);
        TestMRU tc;
        QTEST_SET_MAIN_SOURCE_PATH
        rc = QTest::qExec(&tc, argc, argv);
    }
    testenv::cleanup();
    return rc;
}
