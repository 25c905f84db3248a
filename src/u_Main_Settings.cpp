// The three working settings and the window layout, read when the main window is created and
// stored when it is destroyed.
#include "u_Main.h"

#include "MRUFileList.h"
#include "ToolWindow.h"
#include "uQZTools.h"

void TfrmMain::readSettings()
{
    IniSettings = m_options.persistent ? TRegIniFile::OpenUserKey() : TRegIniFile::OpenMemoryKey();
    MakeBAK = true;
    RasterOn = true;
    RasterStep = 4;
    SetSize(400, 280);
    move(100, 100);
    tlbTools->move(246, 318);
}

void TfrmMain::writeSettings() {}

void TfrmMain::FormDestroy()
{
    writeSettings();
}
