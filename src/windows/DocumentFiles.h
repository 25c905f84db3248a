#pragma once
// The document's files as the main window's commands work them: New, Open, a recent-files
// entry, Save, Save As and Export picture, the report of what a read file held that a mask does
// not keep, and the questions before unsaved changes or another file are given up.
#include <QString>

class MaskEditor;
class TfrmMain;
class WorkKeeper;

class DocumentFiles
{
public:
    DocumentFiles(TfrmMain &window, MaskEditor &editor, WorkKeeper &keeper);

    // Before the document is left: asks whether to save unsaved changes; false for Cancel (or a
    // save that did not happen).
    bool querySavedContinue();
    void newDocument();
    void open();
    // Opens the file as the document, lists it among the recent files (unless not listed: the
    // file named on the command line) and reports its lines a mask does not keep.
    void openFile(const QString &fileName, bool listed = true);
    void openRecent(const QString &fileName);
    void reportDroppedLines();
    void save();
    void saveAs();
    // Closing with unsaved changes asks; CanClose false keeps the window open.
    void closeQuery(bool &CanClose);
    // A logout or shutdown asks the close question too.
    void connectSessionManager();
    // A picture of the mask's finished look: PNG at the form's size or twice it, or SVG.
    void exportPicture();

private:
    // Before Save As writes over a file that exists and is not the document's own (by any path
    // to it): asks, No by default; false leaves the file alone.
    bool confirmReplace(const QString &fileName);
    // The question before a file that exists is replaced, No by default; false leaves it.
    bool askReplace(const QString &fileName, bool keptAsBackup);
    // The close question for a logout or shutdown; false keeps the program running.
    bool queryEndSession();

    TfrmMain &m_window;
    MaskEditor &m_editor;
    WorkKeeper &m_keeper;
};
