// The document commands: the window's handlers of the document's files (DocumentFiles).
#include "u_Main.h"

#include "DocumentFiles.h"
#include "ImportFlow.h"

bool TfrmMain::QuerySavedContinue()
{
    return m_files->querySavedContinue();
}

void TfrmMain::tbtnNewClick()
{
    m_files->newDocument();
}

void TfrmMain::tbtnOpenClick()
{
    m_files->open();
}

void TfrmMain::OpenKVFFile(const QString &fileName)
{
    m_files->openFile(fileName);
}

void TfrmMain::MRUFileListMRUItemClick(const QString &AFilename)
{
    m_files->openRecent(AFilename);
}

void TfrmMain::tbtnSaveClick()
{
    m_files->save();
}

void TfrmMain::tbtnSaveAsClick()
{
    m_files->saveAs();
}

void TfrmMain::FormCloseQuery(bool &CanClose)
{
    m_files->closeQuery(CanClose);
}

void TfrmMain::optExportPictureClick()
{
    m_files->exportPicture();
}

void TfrmMain::optImportClick()
{
    ImportDialogs(*this);
}
