// The platform layer's rules that every window relies on: the text of the default error
// report and the user-facing texts of system errors.
#include "testenv.h"

#include "Guard.h"
#include "testsupport.h"

#include <QtTest>
#include <cerrno>

class PlatformTest : public QObject
{
    Q_OBJECT

private slots:
    void reportText_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("letter gets a full stop") << "File not found" << "File not found.";
        QTest::newRow("apostrophe sorts before the stop") << "Failed to set data for ''" << "Failed to set data for ''";
        QTest::newRow("stop stays single") << "Done." << "Done.";
        QTest::newRow("blank sorts before the stop") << "Trailing " << "Trailing ";
        QTest::newRow("digit sorts after the stop") << "I/O error 5" << "I/O error 5.";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("very long is cut") << QString(5000, QLatin1Char('x')) << QString(1000, QLatin1Char('x')) + "...";
    }
    void reportText()
    {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(ErrorReportText(message), shown);
    }

    void reportBox()
    {
        ScriptedPrompt prompt;
        Guarded([] { throw EConvertError::notAnInteger(QStringLiteral("abc")); });
        QCOMPARE(prompt.boxes.size(), 1);
        QCOMPARE(prompt.boxes.at(0).text, QStringLiteral("'abc' is not a valid integer value."));
        QCOMPARE(prompt.boxes.at(0).caption, QStringLiteral("KVF Editor"));
        QCOMPARE(prompt.boxes.at(0).icon, MsgIcon::Error);
        QCOMPARE(prompt.boxes.at(0).buttons, MsgButtons::Ok);
    }

    void errnoTexts_data()
    {
        QTest::addColumn<int>("err");
        QTest::addColumn<bool>("writing");
        QTest::addColumn<QString>("text");
        QTest::newRow("missing") << ENOENT << false << "File not found";
        QTest::newRow("no permission") << EACCES << true << "File access denied";
        QTest::newRow("read-only file system") << EROFS << true << "File access denied";
        QTest::newRow("a folder") << EISDIR << false << "File access denied";
        QTest::newRow("read failure") << EIO << false << "Disk read error";
        QTest::newRow("write failure") << EIO << true << "Disk write error";
        QTest::newRow("disk full") << ENOSPC << true << "Disk write error";
        QTest::newRow("anything else") << ELOOP << false << QStringLiteral("I/O error %1").arg(ELOOP);
    }
    void errnoTexts()
    {
        QFETCH(int, err);
        QFETCH(bool, writing);
        QFETCH(QString, text);
        QCOMPARE(EInOutError::messageForErrno(err, writing), text);
    }
};

KVF_TEST_MAIN(PlatformTest)
#include "tst_platform.moc"
