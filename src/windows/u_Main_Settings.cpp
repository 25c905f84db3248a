// The working settings and the window layout, read when the main window is created and
// stored when it is destroyed.
#include "u_Main.h"

#include "Surface.h"

#include "ToolWindow.h"
#include "WindowSystem.h"
#include "uQZTools.h"

namespace {

// Every value's place in the store, in one place.
struct Key
{
    const char *section;
    const char *name;
};
constexpr Key MakeBAKKey{"Settings", "MakeBAK"};
constexpr Key RasterOnKey{"Settings", "RasterOn"};
constexpr Key RasterStepKey{"Settings", "RasterStep"};
constexpr Key ShowRasterKey{"Settings", "ShowRaster"};
constexpr Key KeepFileOrderKey{"Settings", "KeepFileOrder"};
constexpr Key FormWidthKey{"Layout", "FormWidth"};
constexpr Key FormHeightKey{"Layout", "FormHeight"};
constexpr Key FormTopKey{"Layout", "FormTop"};
constexpr Key FormLeftKey{"Layout", "FormLeft"};
constexpr Key ToolbarLeftKey{"Layout", "ToolbarLeft"};
constexpr Key ToolbarTopKey{"Layout", "ToolbarTop"};
// The folders of included files the user named in the import list, one value each (F00, F01 ...).
const QString ImportFoldersSection = QStringLiteral("ImportFolders");

int read(TRegIniFile &ini, const Key &key, int fallback)
{
    return ini.ReadInteger(QLatin1String(key.section), QLatin1String(key.name), fallback);
}

void write(TRegIniFile &ini, const Key &key, int value)
{
    ini.WriteInteger(QLatin1String(key.section), QLatin1String(key.name), value);
}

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
    MakeBAK = IntToBool(read(ini, MakeBAKKey, 1));
    RasterOn = IntToBool(read(ini, RasterOnKey, 1));
    // A step below 1 cannot snap anything; such a stored value counts as missing.
    const int step = read(ini, RasterStepKey, 4);
    RasterStep = step >= 1 ? step : 4;
    ShowRaster = IntToBool(read(ini, ShowRasterKey, 1));
    KeepFileOrder = IntToBool(read(ini, KeepFileOrderKey, 0));
    // The dialog's size of the last run is the size of the first document.
    FormValues form = document().form();
    form.width = read(ini, FormWidthKey, 400);
    form.height = read(ini, FormHeightKey, 280);
    document().setForm(form);
    SetTop(read(ini, FormTopKey, 100));
    SetLeft(read(ini, FormLeftKey, 100));
    tlbTools->SetPlace(QPoint(read(ini, ToolbarLeftKey, 246), tlbTools->Place().y()));
    tlbTools->SetPlace(QPoint(tlbTools->Place().x(), read(ini, ToolbarTopKey, 318)));
}

void TfrmMain::writeSettings()
{
    TRegIniFile &ini = *IniSettings;
    write(ini, MakeBAKKey, BoolToInt(MakeBAK));
    write(ini, RasterOnKey, BoolToInt(RasterOn));
    write(ini, RasterStepKey, RasterStep);
    write(ini, ShowRasterKey, BoolToInt(ShowRaster));
    write(ini, KeepFileOrderKey, BoolToInt(KeepFileOrder));
    write(ini, FormWidthKey, Width());
    write(ini, FormHeightKey, Height());
    // Where the window system reports no positions (Wayland), the stored ones stay as they are.
    if (WindowPositionsReported()) {
        write(ini, FormTopKey, Top());
        write(ini, FormLeftKey, Left());
        write(ini, ToolbarLeftKey, tlbTools->Place().x());
        write(ini, ToolbarTopKey, tlbTools->Place().y());
    }
    ini.Flush();
}

void TfrmMain::ApplySettings(bool rasterOn, int rasterStep, bool markLabels, bool makeBak, bool keepFileOrder)
{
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

QStringList TfrmMain::ImportFolders() const
{
    return IniSettings->ReadSectionTexts(ImportFoldersSection);
}

void TfrmMain::SetImportFolders(const QStringList &folders)
{
    IniSettings->EraseSection(ImportFoldersSection);
    for (qsizetype i = 0; i < folders.size(); ++i)
        IniSettings->WriteString(ImportFoldersSection, QStringLiteral("F%1").arg(i, 2, 10, QLatin1Char('0')), folders[i]);
}
