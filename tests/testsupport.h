#pragma once
// What the test programs share: a prompt that stands in for the user at every message box and
// file dialog, small file helpers, the set-up of the program's windows, and acting on a modal
// dialog while it runs.
#include "AppWindows.h"
#include "EditorCommands.h"
#include "MaskEditor.h"
#include "Surface.h"
#include "UserPrompt.h"

#include <QApplication>
#include <QByteArray>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QMouseEvent>
#include <QQueue>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <algorithm>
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

// ---- The windows ----------------------------------------------------------------------------

// The windows as tests run them: without the settings store and without registering the file
// type on the desktop, so that nothing of one test carries over into the next.
inline TMainOptions TestFormOptions(const QStringList &arguments = {})
{
    TMainOptions options;
    options.persistent = false;
    options.registerFileType = false;
    options.arguments = arguments;
    return options;
}

// The same with the settings store: read when the windows are created, written when they go.
inline TMainOptions StoredFormOptions()
{
    TMainOptions options = TestFormOptions();
    options.persistent = true;
    return options;
}

// Creates the program's windows and shows the main one; false when it never reached the screen
// or its first activation, which runs once the window is on screen, never came.
[[nodiscard]] inline bool ShowTestForms(const TMainOptions &options = TestFormOptions())
{
    CreateForms(options);
    frmMain->show();
    return QTest::qWaitForWindowExposed(frmMain) && QTest::qWaitFor([] { return frmMain->tmrMain->isActive(); });
}

// Destroys the windows a test left, if any.
inline void DestroyTestForms()
{
    if (frmMain)
        DestroyForms();
}

// ---- The document --------------------------------------------------------------------------

// Puts the document's saved state where a test starts from: saved as it stands, or unsaved.
inline void SetSaved(TfrmMain *window, bool saved)
{
    if (saved)
        window->MarkSaved();
    else
        window->MarkUnsaved();
}

// Changes the form's values through the history, as the form dialog's Ok does.
inline void ChangeForm(const std::function<void(FormValues &)> &change)
{
    FormValues form = frmMain->document().form();
    change(form);
    frmMain->EditForm(form, QStringLiteral("Edit form"));
}

// ---- Items, as the editor adds and keeps them -----------------------------------------------

// Each adds one item at the given pixel place through the editor, one step of the history
// named as the Add commands name theirs, without selecting it; an empty text gives the kind's
// default text.
inline void AddLabel(int left, int top, int width, int height, int alignment, const QString &text)
{
    MaskEditor &editor = frmMain->editor();
    ItemValues label = editor.newItem(ItemKind::Label, {left, top, width, height}, text);
    label.alignment = alignment == taCenter ? taCenter : alignment == taRightJustify ? taRightJustify : taLeftJustify;
    editor.addItem(label, QStringLiteral("Add label"), false);
}

inline void AddEdit(int left, int top, int width, int height, const QString &text, bool readOnly)
{
    MaskEditor &editor = frmMain->editor();
    ItemValues field = editor.newItem(ItemKind::Field, {left, top, width, height}, text);
    field.readOnly = readOnly;
    editor.addItem(field, QStringLiteral("Add field"), false);
}

inline void AddFrame(int left, int top, int width, int height, const QString &text)
{
    MaskEditor &editor = frmMain->editor();
    editor.addItem(editor.newItem(ItemKind::Frame, {left, top, width, height}, text), QStringLiteral("Add frame"), false);
}

// The current item's control (the one with the sizing pads), or none.
inline QWidget *ActiveCtl()
{
    return frmMain->Surface->widgetOf(frmMain->selection().current());
}

// Writes the mask as Save writes it, with a .BAK copy as the settings say, and leaves the
// document's file name and saved state alone.
inline void SaveKVFFile(const QString &fileName)
{
    frmMain->editor().write(fileName, frmMain->MakeBAK);
}

// The Align menu's item of an arrangement.
inline QAction *ArrangeAction(Arrangement arrangement)
{
    return frmMain->Action(QLatin1String(ArrangeCommandOf(arrangement).name));
}

// ---- The pointer on the surface -----------------------------------------------------------

// A press, a move and a release on one of the surface's widgets (an item, a pad, the surface),
// at a point of its own, as the window system delivers them to the widget. A move during a drag
// holds the left button.
inline void CtlMouseDown(QWidget *sender, Qt::MouseButton button, int x, int y,
                         Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const QPointF at(x, y);
    QMouseEvent press(QEvent::MouseButtonPress, at, sender->mapToGlobal(at), button, button, modifiers);
    QCoreApplication::sendEvent(sender, &press);
}

inline void CtlMouseMove(QWidget *sender, int x, int y, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const QPointF at(x, y);
    const Qt::MouseButtons held =
        frmMain->input().dragging() || frmMain->input().banding() ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent move(QEvent::MouseMove, at, sender->mapToGlobal(at), Qt::NoButton, held, modifiers);
    QCoreApplication::sendEvent(sender, &move);
}

inline void CtlMouseUp(QWidget *sender)
{
    QWidget *target = sender ? sender : frmMain->Surface;
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(), target->mapToGlobal(QPointF()), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &release);
}

// The values of the item a control of the surface shows.
inline const ItemValues &ValuesOf(QWidget *item)
{
    return frmMain->document().item(ItemOf(item));
}

// Makes the item a control shows the current one, alone, as a press on it would (without
// bringing it to the front).
inline void SelectItem(QWidget *item)
{
    frmMain->selection().select(ItemOf(item));
}

// The control of the item added last.
inline QWidget *NewestItem()
{
    const QList<ItemId> &order = frmMain->document().order();
    return order.isEmpty() ? nullptr : frmMain->Surface->widgetOf(*std::max_element(order.begin(), order.end()));
}

// The items' controls as Qt stacks and paints them: the surface's pages in turn, each page's
// controls back-most first.
inline QList<QWidget *> StackedItemWidgets()
{
    QList<QWidget *> stacked;
    for (QObject *page : frmMain->Surface->children())
        for (QObject *child : page->children())
            if (ItemOf(child) && !static_cast<QWidget *>(child)->isHidden())
                stacked << static_cast<QWidget *>(child);
    return stacked;
}

// ---- Modal dialogs --------------------------------------------------------------------------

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
