// The three working settings and the window layout, read when the main window is created and
// stored when it is destroyed.
#include "u_Main.h"

#include "ToolWindow.h"
#include "uQZTools.h"

namespace {

const QString SettingsSection = QStringLiteral("Settings");
const QString LayoutSection = QStringLiteral("Layout");
const QString ShowRasterKey = QStringLiteral("ShowRaster");

} // namespace

// The user's key, or for a window that keeps nothing a key that holds nothing.
std::unique_ptr<TRegIniFile> TfrmMain::openSettingsKey() const
{
    return m_options.persistent ? TRegIniFile::OpenUserKey() : TRegIniFile::OpenMemoryKey();
}

void TfrmMain::readSettings()
{
    IniSettings = openSettingsKey();
    TRegIniFile &ini = *IniSettings;
    MakeBAK = IntToBool(ini.ReadInteger(SettingsSection, QStringLiteral("MakeBAK"), 1));
    RasterOn = IntToBool(ini.ReadInteger(SettingsSection, QStringLiteral("RasterOn"), 1));
    // A step below 1 cannot snap anything; such a stored value counts as missing.
    const int step = ini.ReadInteger(SettingsSection, QStringLiteral("RasterStep"), 4);
    RasterStep = step >= 1 ? step : 4;
    ShowRaster = IntToBool(ini.ReadInteger(SettingsSection, ShowRasterKey, 1));
    // The dialog's size of the last run is the size of the first document.
    FormValues form = m_document->form();
    form.width = ini.ReadInteger(LayoutSection, QStringLiteral("FormWidth"), 400);
    form.height = ini.ReadInteger(LayoutSection, QStringLiteral("FormHeight"), 280);
    m_document->setForm(form);
    SetTop(ini.ReadInteger(LayoutSection, QStringLiteral("FormTop"), 100));
    SetLeft(ini.ReadInteger(LayoutSection, QStringLiteral("FormLeft"), 100));
    tlbTools->move(ini.ReadInteger(LayoutSection, QStringLiteral("ToolbarLeft"), 246), tlbTools->y());
    tlbTools->move(tlbTools->x(), ini.ReadInteger(LayoutSection, QStringLiteral("ToolbarTop"), 318));
}

void TfrmMain::writeSettings()
{
    TRegIniFile &ini = *IniSettings;
    ini.WriteInteger(SettingsSection, QStringLiteral("MakeBAK"), BoolToInt(MakeBAK));
    ini.WriteInteger(SettingsSection, QStringLiteral("RasterOn"), BoolToInt(RasterOn));
    ini.WriteInteger(SettingsSection, QStringLiteral("RasterStep"), RasterStep);
    ini.WriteInteger(SettingsSection, ShowRasterKey, BoolToInt(ShowRaster));
    ini.WriteInteger(LayoutSection, QStringLiteral("FormWidth"), Width());
    ini.WriteInteger(LayoutSection, QStringLiteral("FormHeight"), Height());
    ini.WriteInteger(LayoutSection, QStringLiteral("FormTop"), Top());
    ini.WriteInteger(LayoutSection, QStringLiteral("FormLeft"), Left());
    ini.WriteInteger(LayoutSection, QStringLiteral("ToolbarLeft"), tlbTools->x());
    ini.WriteInteger(LayoutSection, QStringLiteral("ToolbarTop"), tlbTools->y());
    ini.Flush();
}

void TfrmMain::ApplySettings(bool rasterOn, int rasterStep, bool markLabels, bool makeBak)
{
    RasterOn = rasterOn;
    RasterStep = rasterStep;
    MarkLabels = markLabels;
    MakeBAK = makeBak;
}

void TfrmMain::FormDestroy()
{
    // The store is absent only when creating it failed; there is nothing to write to then.
    if (IniSettings)
        writeSettings();
}
