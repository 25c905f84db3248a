#pragma once
// Driving the program's modal dialogs from a test: the dialog is acted on while its modal
// loop runs, and every message box is answered and recorded.
#include "UserPrompt.h"

#include <QApplication>
#include <QDialog>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <functional>

// Answers every message box with Ok and keeps what it showed.
class RecordingPrompt : public IUserPrompt
{
public:
    int messageBox(QWidget *, const MessageRequest &request) override
    {
        texts << request.text;
        captions << request.caption;
        return mrOk;
    }
    std::optional<QString> fileDialog(QWidget *, const FileDialogRequest &) override { return std::nullopt; }
    void clear()
    {
        texts.clear();
        captions.clear();
    }
    QStringList texts;
    QStringList captions;
};

struct ModalSession
{
    bool shown = false;      // dialog was on the screen when the act began
    bool active = false;     // and had become the active window
    bool leftOpen = false;   // the act did not close it; the session cancelled it
};

// Runs command, which is to show dialog modally, and runs act once the dialog is up. A
// dialog the act leaves open (or any other modal window) is cancelled so that the test goes
// on; the session says so.
inline ModalSession RunModal(QDialog *dialog, const std::function<void()> &command,
                             const std::function<void()> &act)
{
    ModalSession session;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        session.shown = dialog->isVisible();
        session.active = session.shown && QTest::qWaitForWindowActive(dialog);
        if (session.shown)
            act();
        if (auto *modal = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            session.leftOpen = true;
            modal->reject();
        }
    });
    timer.start(0);
    command();
    return session;
}

// The object name of the control that has the keyboard focus in window.
inline QString FocusName(QWidget *window)
{
    QWidget *focus = window->focusWidget();
    return focus ? focus->objectName() : QString();
}
