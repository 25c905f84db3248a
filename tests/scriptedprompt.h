#pragma once
// Answers the program's message boxes and file dialogs from a script and records what was
// asked, so that tests can check texts, buttons and icons.
#include "UserPrompt.h"

#include <QList>
#include <QQueue>
#include <QtTest>

class ScriptedPrompt : public IUserPrompt
{
public:
    ScriptedPrompt() { m_previous = SetUserPrompt(this); }
    ~ScriptedPrompt() override { SetUserPrompt(m_previous); }

    // Answers for the next message boxes (MsgResult values); an unexpected box fails the test
    // and is answered Cancel.
    QQueue<int> answers;
    // Answers for the next file dialogs: a path, or an empty string for Cancel.
    QQueue<QString> files;

    QList<MessageRequest> boxes;
    QList<FileDialogRequest> dialogs;

    int messageBox(QWidget *, const MessageRequest &request) override
    {
        boxes << request;
        if (request.buttons == MsgButtons::Ok)
            return mrOk; // error reports need no script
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

    // The texts of the error reports shown so far.
    QStringList errors() const
    {
        QStringList texts;
        for (const MessageRequest &box : boxes)
            if (box.buttons == MsgButtons::Ok)
                texts << box.text;
        return texts;
    }
    QStringList questions() const
    {
        QStringList texts;
        for (const MessageRequest &box : boxes)
            if (box.buttons != MsgButtons::Ok)
                texts << box.text;
        return texts;
    }

private:
    IUserPrompt *m_previous = nullptr;
};
