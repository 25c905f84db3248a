/*
 * The constructor builds, styles and sizes the whole box, so a caller only has to show it; the
 * event overrides then handle clicks on the links and centre the window.
 */
#pragma once
// The About box: the program's name and version and two links to its makers.
#include "ModalDialog.h"

class QFrame;
class QLabel;
class QPushButton;
class TVersionView;

class TfrmAbout : public TModalDialog
{
    Q_OBJECT
public:
    explicit TfrmAbout(QWidget *parent = nullptr);

    // Child widgets owned by the dialog through Qt, null until createControls has run.
    QFrame *Bevel2 = nullptr;
    QLabel *ProgramIcon = nullptr;
    QLabel *ProductName = nullptr;
    TVersionView *lblVsnVsn = nullptr;
    QLabel *Image1 = nullptr;
    QLabel *Comments = nullptr;
    QLabel *lblE_mail = nullptr;
    QLabel *Image2 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *lblHttp = nullptr;
    QFrame *Bevel1 = nullptr;
    QLabel *Copyright = nullptr;
    QPushButton *OKButton = nullptr;

    void lblE_mailClick();
    void lblHttpClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void createControls();
    // Call after createControls, since it reads the controls' measured widths.
    void fitToText();
    QLabel *createLink(const char *name, const QString &text, int left, int top);
};

extern TfrmAbout *frmAbout;
