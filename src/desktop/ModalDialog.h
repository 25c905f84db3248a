#pragma once
// Base of the program's modal dialogs. No button is the default or the cancel button: Enter
// in a text box does not confirm, Escape does not cancel; Enter or Space on a focused push
// button presses it; the title-bar close button and Alt+F4 count as Cancel. At every showing
// FormActivate refills the dialog, and the focus returns to the control that had it when the
// dialog last closed (the first time: the first control in the tab order).
#include "UserPrompt.h"

#include <QDialog>
#include <QPointer>

#include <initializer_list>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

class TModalDialog : public QDialog
{
    Q_OBJECT
public:
    explicit TModalDialog(QWidget *parent = nullptr);

    // Fills the dialog and runs it modally; returns mrOk or mrCancel.
    int ShowModal();

    // Makes button the dialog's Ok: pressing it runs cmdOkClick inside the guard and closes
    // the dialog when it succeeds. When it fails, its error is reported and the dialog stays
    // open, with the box that was refused focused and its text selected: cmdOkClick checks
    // every box before it applies anything.
    void BindOk(QPushButton *button);
    void BindCancel(QPushButton *button);

    // Turns off Qt's default-button behaviour on every push button of the dialog.
    void DisableDefaultButtons();

protected:
    virtual void FormActivate() {}
    virtual void cmdOkClick() {}

    // The whole number a box holds; a text that is not one raises EConvertError and marks
    // the box as the one to correct.
    int BoxToInt(QLineEdit *box);
    // Refuses what a box holds, with message, and marks the box as the one to correct.
    [[noreturn]] void RefuseBox(QWidget *box, const QString &message);

    void keyPressEvent(QKeyEvent *event) override;
    void done(int result) override;

    // The controls of a dialog stand where the dialog's design puts them: positions and
    // sizes in pixels within the parent's client area; each is named after its design name.
    // The buttons are never default buttons.
    static QLabel *MakeLabel(QWidget *parent, const char *name, const QString &caption, int left, int top);
    static QLineEdit *MakeBox(QWidget *parent, const char *name, const QString &text, int left, int top, int width,
                              int height);
    static QPushButton *MakeButton(QWidget *parent, const char *name, const QString &caption, int left, int top,
                                   int width, int height);
    // A lowered bevel: decoration only, never in the way of the mouse or the focus.
    static QFrame *MakeBevel(QWidget *parent, const char *name, int left, int top, int width, int height);
    // The dialog's tab order, first to last. An entry that takes no focus itself (a group
    // box) stands for the controls inside it: Tab enters it at its checked radio button, or
    // else at its first control.
    void SetTabOrder(std::initializer_list<QWidget *> controls);
    bool focusNextPrevChild(bool next) override;

private:
    void pressOk();
    void restoreFocus();
    QWidget *firstInTabOrder() const;
    QWidget *focusTargetOf(QWidget *entry) const;
    int tabEntryOf(const QWidget *control) const;
    QPointer<QWidget> m_lastFocus;
    QPointer<QWidget> m_refusedBox;
    QList<QPointer<QWidget>> m_tabOrder;
};

// The font every dialog is designed for: "MS Sans Serif" at 8 points (11 pixels at 96 dots
// per inch).
QFont DialogFont();

// The whole-number conversion of a typed text; a text it does not accept raises
// EConvertError with that text.
int TextToInt(const QString &text);

