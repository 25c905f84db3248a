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
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

namespace {

// The File menu's frame for the entries: "&Open", N5, N1, "E&xit".
struct FileMenu
{
    QMenu menu;
    QAction *open = menu.addAction(QStringLiteral("&Open"));
    QAction *n5 = menu.addSeparator();
    QAction *n1 = menu.addSeparator();
    QAction *exit = menu.addAction(QStringLiteral("E&xit"));
};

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

QStringList loaded()
{
    TMRUFileList list(nullptr);
    list.LoadFrom(*TRegIniFile::OpenUserKey());
    return list.Items;
}

} // namespace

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
};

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
    QTest::newRow("known path moves to the top")
        << QStringList{"/a.kvf", "/b.kvf", "/c.kvf", "/a.kvf"} << QStringList{"/a.kvf", "/c.kvf", "/b.kvf"};
    QTest::newRow("letter case ignored, stored spelling kept")
        << QStringList{"/Forms/Mask.kvf", "/b.kvf", "/forms/MASK.KVF"} << QStringList{"/Forms/Mask.kvf", "/b.kvf"};
    QStringList eleven;
    QStringList newestTen;
    for (int i = 1; i <= 11; ++i)
        eleven << QStringLiteral("/m%1.kvf").arg(i);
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
    list.RemoveItem(QStringLiteral("/b.KVF"));
    QCOMPARE(list.Items, QStringList{"/a.kvf"});
    QCOMPARE(captions(list), QStringList{"&1 /a.kvf"});
    list.RemoveItem(QStringLiteral("/a.kvf"));
    QVERIFY(list.Items.isEmpty());
    QCOMPARE(file.menu.actions(), (QList<QAction *>{file.open, file.n5, file.n1, file.exit}));
}

void TestMRU::entriesStandBeforeN1()
{
    FileMenu file;
    TMRUFileList list(nullptr);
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
    list.Entries()[1]->trigger();
    QCOMPARE(picked.count(), 1);
    QCOMPARE(picked[0][0].toString(), QStringLiteral("/a.kvf"));
    // Removing the entry is the handler's decision.
    QCOMPARE(list.Items, (QStringList{"/b.kvf", "/a.kvf"}));
}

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
    QTest::newRow("name even when too wide") << deep << "m" << "mask.kvf";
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
    QCOMPARE(TMRUFileList::ShortenPath(path, metrics, metrics.horizontalAdvance(fitting)), expected);
}

void TestMRU::longPathShownShortened()
{
    FileMenu file;
    TMRUFileList list(nullptr);
    list.SetFileMenu(&file.menu, file.n1);
    const QString path = QStringLiteral("/home/somebody/projects/customer-forms/2026/spring/entry-masks/address.kvf");
    const QFontMetrics metrics(file.menu.font());
    QVERIFY(metrics.horizontalAdvance(path) > 200);
    list.AddItem(path);

    QAction *entry = list.Entries().constFirst();
    const QString shown = entry->text().mid(3);
    QVERIFY(entry->text().startsWith(QLatin1String("&1 ")));
    QVERIFY(shown.contains(QLatin1String("/.../")));
    QVERIFY(shown.endsWith(QLatin1String("/address.kvf")));
    QVERIFY(metrics.horizontalAdvance(shown) <= 200);
    QSignalSpy picked(&list, &TMRUFileList::MRUItemClick);
    entry->trigger();
    QCOMPARE(picked.count(), 1);
    QCOMPARE(picked[0][0].toString(), path);
    QCOMPARE(list.Items, QStringList{path});
}

void TestMRU::storageRoundTrip()
{
    TMRUFileList written(nullptr);
    for (const char *path : {"/x/a.kvf", "/x/b, c.kvf", "/x/d=e.kvf", "/x/f;g.kvf"})
        written.AddItem(QString::fromLatin1(path));
    {
        auto key = TRegIniFile::OpenUserKey();
        written.SaveTo(*key);
        key->Flush();
    }
    QCOMPARE(loaded(), written.Items);
    QSettings file(settingsFile(), QSettings::IniFormat);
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
    QTest::newRow("in listed order") << QByteArray("[MRU%20Items]\nF0=/b.kvf\nF1=/a.kvf\n")
                                     << QStringList{"/b.kvf", "/a.kvf"};
    QTest::newRow("empty texts skipped") << QByteArray("[MRU%20Items]\nF0=\nF1=/a.kvf\nF2=\n")
                                         << QStringList{"/a.kvf"};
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
    QTest::newRow("broken group header") << QByteArray("[MRU%20Items\nF0=/a.kvf\n");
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
    DestroyForms();

    CreateForms(StoredFormOptions());
    QCOMPARE(frmMain->MRUFileList->Items, (QStringList{"/x/second.kvf", "/x/first.kvf"}));
    QCOMPARE(captions(*frmMain->MRUFileList), (QStringList{"&1 /x/second.kvf", "&2 /x/first.kvf"}));
    QCOMPARE(frmMain->mnuFile->actions().indexOf(frmMain->MRUFileList->Entries().constLast()) + 1,
             frmMain->mnuFile->actions().indexOf(frmMain->N1));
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
    QTest::newRow("changes dropped") << false << int(mrNo) << QStringList{"/x/b.kvf"};
    QTest::newRow("question cancelled") << false << int(mrCancel) << QStringList{"/x/b.kvf", "/x/a.kvf"};
}

void TestMRU::pickInMainWindow()
{
    QFETCH(bool, saved);
    QFETCH(int, answer);
    QFETCH(QStringList, remaining);
    ScriptedPrompt prompt;
    if (answer != mrNone)
        prompt.answers << answer;
    CreateForms(TestFormOptions());
    frmMain->MRUFileList->AddItem(QStringLiteral("/x/a.kvf"));
    frmMain->MRUFileList->AddItem(QStringLiteral("/x/b.kvf"));
    frmMain->Saved = saved;

    frmMain->MRUFileList->Entries()[1]->trigger();
    QCOMPARE(frmMain->MRUFileList->Items, remaining);
    QCOMPARE(captions(*frmMain->MRUFileList).size(), remaining.size());
    QVERIFY2(prompt.answers.isEmpty(), "the question was asked");
    DestroyForms();
}

KVF_TEST_MAIN(TestMRU)
#include "tst_mru.moc"
