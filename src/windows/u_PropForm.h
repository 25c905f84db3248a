#pragma once
// The form's properties: the main window's outer size, caption and font (face and size in
// points), and the file name shown.
#include "ModalDialog.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

class TfrmPropForm : public TModalDialog
{
    Q_OBJECT
public:
    explicit TfrmPropForm(QWidget *parent = nullptr);

    QFrame *Bevel1 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr,
           *Label6 = nullptr;
    QLabel *lblFileName = nullptr;
    QLineEdit *fldWdt = nullptr, *fldHgt = nullptr, *fldCpt = nullptr, *fldFnt = nullptr, *fldFsz = nullptr;
    QPushButton *cmdOk = nullptr;
    QPushButton *cmdCancel = nullptr;

protected:
    void FormActivate() override;
    void cmdOkClick() override;
};

extern TfrmPropForm *frmPropForm;
