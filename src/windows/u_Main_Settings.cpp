// The working settings and the window layout, read when the main window is created and
// stored when it is destroyed.
#include "u_Main.h"

#include "SettingsStore.h"
#include "Surface.h"
#include "ZoomSteps.h"

#include <cmath>

#include "ToolWindow.h"
#include "WindowSystem.h"

// The user's key, or for a window that keeps nothing a key that holds nothing.
std::unique_ptr<TRegIniFile> TfrmMain::openSettingsKey() const
{
    return m_options.persistent ? TRegIniFile::OpenUserKey() : TRegIniFile::OpenMemoryKey();
}

void TfrmMain::readSettings()
{
    IniSettings = openSettingsKey();
    m_settings = ReadEditorSettings(*IniSettings);
    // The dialog's size of the last run is the size of the first document.
    const WindowLayout layout = ReadWindowLayout(*IniSettings);
    FormValues form = document().form();
    form.width = layout.formWidth;
    form.height = layout.formHeight;
    document().setForm(form);
    SetTop(layout.formTop);
    SetLeft(layout.formLeft);
    tlbTools->SetPlace(layout.toolbar);
    SetZoom(ZoomOfPercent(layout.zoomPercent));
}

void TfrmMain::writeSettings()
{
    WriteEditorSettings(*IniSettings, m_settings);
    // Where the window system reports no positions (Wayland), the stored ones stay as they are.
    WriteWindowLayout(*IniSettings,
                      {Width(), Height(), Left(), Top(), tlbTools->Place(), ZoomPercent(Surface->zoom())},
                      WindowPositionsReported());
    IniSettings->Flush();
}

void TfrmMain::ApplySettings(bool rasterOn, int rasterStep, bool markLabels, bool makeBak, bool keepFileOrder,
                             bool framesCarryContents)
{
    FramesCarryContents = framesCarryContents;
    RasterOn = rasterOn;
    RasterStep = rasterStep;
    MarkLabels = markLabels;
    MakeBAK = makeBak;
    KeepFileOrder = keepFileOrder;
    Surface->settingsChanged();
}

void TfrmMain::FormDestroy()
{
    // The store is absent only when creating it failed; there is nothing to write to then.
    if (IniSettings)
        writeSettings();
}
