#include "u_Notes.h"

TfrmNotes *frmNotes = nullptr;

TfrmNotes::TfrmNotes(QWidget *parent) : TModalDialog(parent)
{
    frmNotes = this;
    setObjectName(QStringLiteral("frmNotes"));
    setWindowTitle(QStringLiteral("Notes"));
}
