#pragma once
// What the test programs of the windows share: the prompt and the file helpers of
// testcommon.h, the set-up of the program's windows, and acting on a modal dialog while it runs.
#include "testcommon.h"

#include "AppWindows.h"
#include "EditorCommands.h"
#include "MaskEditor.h"
#include "Surface.h"

#include <QApplication>
#include <QByteArray>
#include <QDialog>
#include <QList>
#include <QMouseEvent>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>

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
        window->editor().markUnsaved();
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
