#pragma once
// What every test program may share, whatever layer it tests: a prompt that stands in for the
// user at every message box and file dialog, and small file helpers. Nothing here needs a
// widget; the windows' helpers are in testsupport.h.
#include "UserPrompt.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QQueue>
#include <QStringList>
#include <QTest>

#include <functional>

// ---- The prompt -----------------------------------------------------------------------------

// Answers the program's message boxes and file dialogs from a script while it lives, and
// records every one of them, so that tests can check texts, captions, buttons, icons and
// default buttons. Error reports (an Ok button only) need no script and are answered Ok. A
// question or file dialog nothing was scripted for fails the test and is cancelled.
class ScriptedPrompt : public IUserPrompt
{
public:
    ScriptedPrompt() : m_previous(SetUserPrompt(this)) {}
    ~ScriptedPrompt() override { SetUserPrompt(m_previous); }
    ScriptedPrompt(const ScriptedPrompt &) = delete;
    ScriptedPrompt &operator=(const ScriptedPrompt &) = delete;

    // Answers for the next questions (MsgResult values).
    QQueue<int> answers;
    // Answers for the next file dialogs: a path, or an empty string for Cancel.
    QQueue<QString> files;
    // Answers for the next choices: the indices, or none for Cancel; and the line of text each
    // answers with (the request's own when none is scripted).
    QQueue<QList<int>> choices;
    QQueue<QString> fields;
    QList<ChoiceRequest> choiceLists;

    QList<MessageRequest> boxes;
    QList<FileDialogRequest> dialogs;

    int messageBox(QWidget *, const MessageRequest &request) override
    {
        boxes << request;
        if (request.buttons == MsgButtons::Ok)
            return mrOk;
        if (answers.isEmpty()) {
            QTest::qFail(qPrintable(QStringLiteral("unexpected question: ") + request.text), __FILE__, __LINE__);
            return mrCancel;
        }
        return answers.dequeue();
    }

    std::optional<QString> fileDialog(QWidget *, const FileDialogRequest &request) override
    {
        dialogs << request;
        if (files.isEmpty()) {
            QTest::qFail("unexpected file dialog", __FILE__, __LINE__);
            return std::nullopt;
        }
        const QString path = files.dequeue();
        if (path.isEmpty())
            return std::nullopt;
        return path;
    }

    std::optional<ChoiceAnswer> choose(QWidget *, const ChoiceRequest &request) override
    {
        choiceLists << request;
        if (choices.isEmpty()) {
            QTest::qFail("unexpected choice", __FILE__, __LINE__);
            return std::nullopt;
        }
        ChoiceAnswer answer{choices.dequeue(), fields.isEmpty() ? request.field : fields.dequeue()};
        if (answer.chosen.isEmpty())
            return std::nullopt;
        return answer;
    }

    // Forgets what was shown and what was scripted, for a prompt that serves several tests.
    void clear()
    {
        answers.clear();
        files.clear();
        choices.clear();
        fields.clear();
        choiceLists.clear();
        boxes.clear();
        dialogs.clear();
    }

    // The texts and captions of every box shown so far.
    QStringList texts() const { return textsOf([](const MessageRequest &) { return true; }); }
    QStringList captions() const
    {
        QStringList list;
        for (const MessageRequest &box : boxes)
            list << box.caption;
        return list;
    }
    // The texts of the error reports, and of the questions, shown so far.
    QStringList errors() const { return textsOf([](const MessageRequest &box) { return box.buttons == MsgButtons::Ok; }); }
    QStringList questions() const
    {
        return textsOf([](const MessageRequest &box) { return box.buttons != MsgButtons::Ok; });
    }

private:
    QStringList textsOf(const std::function<bool(const MessageRequest &)> &wanted) const
    {
        QStringList list;
        for (const MessageRequest &box : boxes)
            if (wanted(box))
                list << box.text;
        return list;
    }

    IUserPrompt *m_previous = nullptr;
};

// ---- Files ----------------------------------------------------------------------------------

// A file of tests/fixtures.
inline QString fixture(const QString &name)
{
    return QStringLiteral(KVF_FIXTURES "/") + name;
}

// The bytes of a file, or a marker when it cannot be read, so that a missing file never
// passes for an empty one.
inline QByteArray contentOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return file.readAll();
}

// Makes bytes the whole content of a file, creating its folder where it is missing.
inline void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}
