#pragma once
// The document's notes, one line of the editor per note line.
#include "ModalDialog.h"

#include <QStringList>

class QLabel;
class QPlainTextEdit;
class QPushButton;

class TfrmNotes : public TModalDialog
{
    Q_OBJECT
public:
    explicit TfrmNotes(QWidget *parent = nullptr);

    QWidget *Panel2 = nullptr; // the top strip with the prompt
    QLabel *Label1 = nullptr;
    QPlainTextEdit *Memo1 = nullptr;
    QWidget *Panel1 = nullptr; // the bottom strip with the buttons
    QPushButton *cmdOk = nullptr;
    QPushButton *cmdCancel = nullptr;

    // The note lines a text stands for: its lines, except a last one that is empty.
    static QStringList NoteLines(const QString &text);
    // How a note line shows in the editor.
    static QString ShownLine(const QString &note);

protected:
    void FormActivate() override;
    void cmdOkClick() override;
    void showEvent(QShowEvent *event) override;

private:
    QWidget *makeStrip(const char *name, int height);
    QStringList m_notes; // the notes as the dialog was opened with them
};

extern TfrmNotes *frmNotes;
