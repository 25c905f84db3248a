// The services' rules that every window relies on: the text of the default error report, the
// prompt in use, the user-facing texts of system errors, and the recognition of UTF-16 text.
#include "testenv.h"

#include "Guard.h"
#include "TextCodec.h"
#include "TextFile.h"
#include "testcommon.h"

#include <QTemporaryDir>
#include <QtTest>
#include <cerrno>
#include <cstdio>
#include <unistd.h>

// Checks the services by what comes out of them: a message goes straight into ErrorReportText or
// is thrown inside Guarded, and the resulting text is compared in full. The two table tests,
// reportText and errnoTexts, run once for each row their data functions add. Where a report is to
// be read back, a ScriptedPrompt is created first, because it stands in as the prompt in use while
// it lives and records the boxes. The prompt in use and the default prompt outlast a single test
// function, so promptRegistry starts from neither being set and clears the default before it ends.
class PlatformTest : public QObject
{
    Q_OBJECT

private slots:
    // The short rows pin when a full stop is added: when the last character's code is above that
    // of the stop, 0x2E. So 'd' and '5' (0x35) get one, while the apostrophe (0x27), the blank
    // (0x20) and the stop itself do not, and an empty message stays empty.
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
        // 1 + 998 + 1 is 1000 characters, so the limit itself is not yet too long; the closing
        // apostrophe takes no stop either.
        QTest::newRow("exactly 1000 stays whole") << "'" + QString(998, QLatin1Char('9')) + "'"
                                                  << "'" + QString(998, QLatin1Char('9')) + "'";
        // Longer texts are cut to 1000 characters in the middle of the quoted part, so that the
        // message's own words stay.
        const QString number = QString(2000, QLatin1Char('1')) + QString(2000, QLatin1Char('2'));
        // The words around the number take 31 characters before the stop is added and the dots 3,
        // which leaves 966 of 1000 for digits: 483 from each end. The ones and twos show which end
        // the kept digits came from.
        QTest::newRow("quoted number") << EConvertError::notAnInteger(number).Message
                                       << "'" + QString(483, QLatin1Char('1')) + "..." + QString(483, QLatin1Char('2')) +
                                              "' is not a valid integer value.";
        QTest::newRow("quoted name") << "Failed to set data for '" + QString(1200, QLatin1Char('a')) + "'"
                                     << "Failed to set data for '" + QString(486, QLatin1Char('a')) + "..." +
                                            QString(486, QLatin1Char('a')) + "'";
        // The quoted part runs from the first apostrophe to the last, so those in "it's" and
        // "isn't" do not end it. It keeps 484 characters on either side of the dots: 5 + 479 on
        // the left, 478 + 6 on the right.
        QTest::newRow("apostrophes inside the quoted part")
            << "'it's " + QString(2000, QLatin1Char('x')) + " isn't' is not a valid raster step"
            << "'it's " + QString(479, QLatin1Char('x')) + "..." + QString(478, QLatin1Char('x')) +
                   " isn't' is not a valid raster step.";
        // Without a quoted part the whole message is cut in its middle. Of 1000 characters 997
        // remain beside the dots, and the odd one goes to the left: 499 and 498.
        QTest::newRow("very long is cut") << QString(5000, QLatin1Char('x'))
                                          << QString(499, QLatin1Char('x')) + "..." + QString(498, QLatin1Char('x')) + ".";
        QTest::newRow("no quoted part") << QString(2500, QLatin1Char('x')) + " end"
                                        << QString(499, QLatin1Char('x')) + "..." + QString(494, QLatin1Char('x')) + " end.";
        // Two quoted characters cannot make up for the excess, so the cut falls as if nothing were
        // quoted: 5 + 494 is 499 on the left, 498 on the right.
        QTest::newRow("quoted part too short") << "'ab' " + QString(2000, QLatin1Char('w'))
                                               << "'ab' " + QString(494, QLatin1Char('w')) + "..." + QString(498, QLatin1Char('w')) + ".";
    }
    void reportText()
    {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        const QString text = ErrorReportText(message);
        QCOMPARE(text, shown);
        // The stop is added after the cut, hence 1000 + 1.
        QVERIFY(text.size() <= 1001);
    }

    // A character outside the basic plane is never split by the cut.
    void reportTextKeepsCharactersWhole()
    {
        const QString face = QString::fromUcs4(U"\U0001F600");
        // The face takes two UTF-16 units, so the added x's shift the pairs against the cut. With
        // none, 483 units on the left would be 241 pairs and a half; with one, the left comes out
        // even and the 483 on the right would begin with a half.
        for (int extra = 0; extra < 4; ++extra) {
            const QString message = "'" + QString(extra, QLatin1Char('x')) + face.repeated(1500) + "' is not a valid integer value";
            const QString text = ErrorReportText(message);
            QVERIFY(text.endsWith(QStringLiteral("' is not a valid integer value.")));
            QVERIFY(text.contains(QStringLiteral("...")));
            QVERIFY(text.size() <= 1001);
            // A lone surrogate has no UTF-8 form and would come back as the replacement character,
            // so a split pair fails this comparison.
            QCOMPARE(QString::fromUtf8(text.toUtf8()), text);
            QVERIFY(!text.contains(QChar::ReplacementCharacter));
            for (qsizetype i = 0; i < text.size(); ++i) {
                if (text.at(i).isHighSurrogate())
                    QVERIFY(i + 1 < text.size() && text.at(i + 1).isLowSurrogate());
                if (text.at(i).isLowSurrogate())
                    QVERIFY(i > 0 && text.at(i - 1).isHighSurrogate());
            }
        }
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

    // What the user reads of a number too long for a field: the start and end of the number and
    // the whole reason.
    void longReportBox()
    {
        ScriptedPrompt prompt;
        Guarded([] { throw EConvertError::notAnInteger(QStringLiteral("12345") + QString(100000, QLatin1Char('9'))); });
        QCOMPARE(prompt.boxes.size(), 1);
        const QString text = prompt.boxes.at(0).text;
        QVERIFY2(text.startsWith(QStringLiteral("'12345999")), qPrintable(text.left(20)));
        QVERIFY2(text.endsWith(QStringLiteral("999' is not a valid integer value.")), qPrintable(text.right(40)));
        // The full 1000 characters plus the stop, from a number of 100005 digits.
        QCOMPARE(text.size(), 1001);
    }

    // The prompt set last answers; without one the default, and without a default (as here,
    // where no window installs Qt's) each message goes to standard error and every question is
    // cancelled, so that nothing waits for a box nobody sees.
    void promptRegistry()
    {
        QTemporaryDir dir;
        const QString captured = dir.filePath(QStringLiteral("stderr.txt"));
        std::FILE *capture = std::fopen(QFile::encodeName(captured).constData(), "w+");
        QVERIFY(capture);
        // Flushed before the descriptor is switched, so that earlier output does not land in the
        // capture; the flush further down likewise gets the messages into the file before standard
        // error is put back.
        std::fflush(stderr);
        const int saved = ::dup(STDERR_FILENO);
        ::dup2(::fileno(capture), STDERR_FILENO);
        Guarded([] { throw EConvertError::notAnInteger(QStringLiteral("abc")); });
        MessageRequest question;
        question.caption = QStringLiteral("Question");
        question.text = QStringLiteral("Save?");
        question.buttons = MsgButtons::YesNo;
        // The answer is mrCancel although the question offers just Yes and No, so a caller has to
        // expect an answer that matches none of its buttons.
        const int answer = UserPrompt().messageBox(nullptr, question);
        const bool noFile = !UserPrompt().fileDialog(nullptr, FileDialogRequest()).has_value();
        const bool noChoice = !UserPrompt().choose(nullptr, ChoiceRequest()).has_value();
        std::fflush(stderr);
        ::dup2(saved, STDERR_FILENO);
        ::close(saved);
        std::fclose(capture);
        // Compared only once standard error is restored and the capture closed: a failing check
        // returns at once and would otherwise leave the process writing to the file. The two lines
        // also show that the file dialog and the choice printed nothing.
        QCOMPARE(contentOf(captured), QByteArray("KVF Editor: 'abc' is not a valid integer value.\nQuestion: Save?\n"));
        QCOMPARE(answer, int(mrCancel));
        QVERIFY(noFile);
        QVERIFY(noChoice);

        ScriptedPrompt standing;
        // Creating the ScriptedPrompt already made it the prompt in use; that is undone here so
        // that it can be reached only as the default.
        SetUserPrompt(nullptr);
        SetDefaultUserPrompt(&standing);
        QCOMPARE(&UserPrompt(), static_cast<IUserPrompt *>(&standing));
        {
            // The inner block ends this prompt's life, after which the default must answer again.
            ScriptedPrompt set;
            QCOMPARE(&UserPrompt(), static_cast<IUserPrompt *>(&set));
            ShowException(QStringLiteral("to the prompt set"));
            QCOMPARE(set.errors(), QStringList{QStringLiteral("to the prompt set.")});
        }
        QCOMPARE(&UserPrompt(), static_cast<IUserPrompt *>(&standing));
        ShowException(QStringLiteral("to the default"));
        // Just one entry: the message sent while the other prompt was set did not reach the
        // default as well.
        QCOMPARE(standing.errors(), QStringList{QStringLiteral("to the default.")});
        // The default is held by address and standing is a local object, so it must be withdrawn
        // before the function returns.
        SetDefaultUserPrompt(nullptr);
        QVERIFY(&UserPrompt() != static_cast<IUserPrompt *>(&standing));
    }

    // The flag for writing decides between the two texts for EIO, which appears once with each
    // value. The last row builds its text from EXDEV itself, as the number belongs to the
    // platform.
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
        QTest::newRow("a loop of symbolic links") << ELOOP << false
                                                  << "The path leads round in a circle of symbolic links";
        QTest::newRow("name too long") << ENAMETOOLONG << true << "The file name is too long";
        QTest::newRow("anything else") << EXDEV << false << QStringLiteral("I/O error %1").arg(EXDEV);
    }
    void errnoTexts()
    {
        QFETCH(int, err);
        QFETCH(bool, writing);
        QFETCH(QString, text);
        QCOMPARE(EInOutError::messageForErrno(err, writing), text);
    }

    // A loop of links, as the user meets it opening and saving through one.
    void symlinkLoop()
    {
        QTemporaryDir dir;
        const QString a = dir.filePath(QStringLiteral("a.kvf")), b = dir.filePath(QStringLiteral("b.kvf"));
        // QFile::link takes the target first and the link's name second, so a points to b and b to
        // a, and resolving either never reaches a file.
        QVERIFY(QFile::link(b, a));
        QVERIFY(QFile::link(a, b));
        const QString expected = QStringLiteral("The path leads round in a circle of symbolic links");
        for (const bool saving : {false, true}) {
            try {
                if (saving)
                    SaveTextFile(a, "X", true);
                else
                    ReadTextFile(a);
                // Reached only if the call returned without throwing.
                QFAIL("no error");
            } catch (const EInOutError &e) {
                QCOMPARE(e.Message, expected);
                QCOMPARE(e.ErrorCode, ELOOP);
            }
        }
        // Neither link was replaced and the failed save left no other file behind. QDir::System is
        // needed because Qt leaves links that lead nowhere out of a listing without it;
        // QDir::Hidden would bring up a leftover whose name starts with a dot.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 (QStringList{QStringLiteral("a.kvf"), QStringLiteral("b.kvf")}));
    }
};

// A class with Q_OBJECT defined in a .cpp file needs its moc output included in that same file,
// after the class; without it the slots could not be found and run.
KVF_TEST_MAIN(PlatformTest)
#include "tst_platform.moc"
