#pragma once
// Base of the program's modal dialogs. No button is the default or the cancel button: Enter
// in a text box does not confirm, Escape does not cancel; Enter or Space on a focused button
// presses it; the title-bar close button and Alt+F4 count as Cancel. At every showing
// FormActivate refills the dialog, and the focus returns to the control that had it when the
// dialog last closed (the first time: the first control in the tab order).
#include <QDialog>
#include <QPointer>

class QPushButton;

class TModalDialog : public QDialog
{
    Q_OBJECT
public:
    explicit TModalDialog(QWidget *parent = nullptr);

    // Fills the dialog and runs it modally; returns the modal result (1 Ok, 2 Cancel).
    int ShowModal();

    // Makes button the dialog's Ok: pressing it sets the result first, then runs
    // cmdOkClick inside the guard, then closes the dialog whatever happened.
    void BindOk(QPushButton *button);
    void BindCancel(QPushButton *button);

    // Turns off Qt's default-button behaviour on every push button of the dialog.
    void DisableDefaultButtons();

protected:
    virtual void FormActivate() {}
    virtual void cmdOkClick() {}

    void keyPressEvent(QKeyEvent *event) override;
    void done(int result) override;

private:
    void pressOk();
    void restoreFocus();
    QPointer<QWidget> m_lastFocus;
};

// The modal results the program's dialogs report.
enum ModalResult { mrResultNone = 0, mrResultOk = 1, mrResultCancel = 2 };
