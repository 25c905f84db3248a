#pragma once
// The Settings dialog: the raster, the label marking, the backup copies and whether a click
// keeps the file's order. It shows and
// changes the main window's fields only; they reach the settings store when the program ends.
#include "ModalDialog.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TfrmSettings : public TModalDialog
{
    Q_OBJECT
public:
    explicit TfrmSettings(QWidget *parent = nullptr);

    QPushButton *cmdOk = nullptr;
    QGroupBox *GroupBox1 = nullptr;
    QLineEdit *fldRaster = nullptr;
    QCheckBox *chkRaster = nullptr;
    QLabel *Label1 = nullptr;
    QPushButton *cmdCancel = nullptr;
    QGroupBox *GroupBox2 = nullptr;
    QCheckBox *chkMrkLbl = nullptr;
    QCheckBox *chkBAK = nullptr;
    QCheckBox *chkKeepOrder = nullptr;
    QCheckBox *chkFrameContents = nullptr;

protected:
    void FormActivate() override;
    void cmdOkClick() override;

private:
    void createControls();
};

extern TfrmSettings *frmSettings;
