/*
 * Maps the editor's settings, the window layout, the include folders and each mask's background
 * picture to entries of the settings store and back. Fixed entries are addressed through constants
 * that pair a section with a name, and a reader and its writer share the same constant, so the two
 * cannot drift apart. The functions keep no state of their own: the caller passes the store in,
 * and the readers take it as const. Picture entries are found differently, by normalising the
 * mask's path, hashing it to a group name and then comparing the path kept inside the group.
 */
#include "SettingsStore.h"

#include "MaskRules.h"
#include "Registry.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

namespace {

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
constexpr Key FramesCarryContentsKey{"Settings", "FramesCarryContents"};
constexpr Key FormWidthKey{"Layout", "FormWidth"};
constexpr Key FormHeightKey{"Layout", "FormHeight"};
constexpr Key FormTopKey{"Layout", "FormTop"};
constexpr Key FormLeftKey{"Layout", "FormLeft"};
constexpr Key ToolbarLeftKey{"Layout", "ToolbarLeft"};
constexpr Key ToolbarTopKey{"Layout", "ToolbarTop"};
constexpr Key ZoomKey{"Layout", "Zoom"};
// The folders of included files the user named in the import list, one value each (F00, F01 ...).
const char *const ImportFoldersSection = "ImportFolders";

int read(const TRegIniFile &ini, const Key &key, int fallback)
{
    return ini.ReadInteger(QLatin1String(key.section), QLatin1String(key.name), fallback);
}

// A flag is stored as an integer, 1 or 0; any other nonzero number, such as 2 or -1, reads as
// true.
bool readFlag(const TRegIniFile &ini, const Key &key, bool fallback)
{
    return read(ini, key, fallback ? 1 : 0) != 0;
}

void write(TRegIniFile &ini, const Key &key, int value)
{
    ini.WriteInteger(QLatin1String(key.section), QLatin1String(key.name), value);
}

} // namespace

// The defaults are given here, one per entry. A new stored setting needs a key, a line here and a
// line in WriteEditorSettings.
EditorSettings ReadEditorSettings(const TRegIniFile &ini)
{
    EditorSettings settings;
    settings.makeBackup = readFlag(ini, MakeBAKKey, true);
    settings.rasterOn = readFlag(ini, RasterOnKey, true);
    const int step = read(ini, RasterStepKey, 4);
    // A stored 0 or -3 becomes 4, while 1 is kept.
    settings.rasterStep = step >= 1 ? step : 4;
    settings.showRaster = readFlag(ini, ShowRasterKey, true);
    settings.keepFileOrder = readFlag(ini, KeepFileOrderKey, false);
    settings.framesCarryContents = readFlag(ini, FramesCarryContentsKey, false);
    return settings;
}

void WriteEditorSettings(TRegIniFile &ini, const EditorSettings &settings)
{
    write(ini, MakeBAKKey, settings.makeBackup ? 1 : 0);
    write(ini, RasterOnKey, settings.rasterOn ? 1 : 0);
    write(ini, RasterStepKey, settings.rasterStep);
    write(ini, ShowRasterKey, settings.showRaster ? 1 : 0);
    write(ini, KeepFileOrderKey, settings.keepFileOrder ? 1 : 0);
    write(ini, FramesCarryContentsKey, settings.framesCarryContents ? 1 : 0);
}

WindowLayout ReadWindowLayout(const TRegIniFile &ini)
{
    WindowLayout layout;
    // A side a mask cannot have (edited by hand) is the default's: it would be the form's size
    // of the first document.
    const WindowLayout defaults;
    layout.formWidth = read(ini, FormWidthKey, layout.formWidth);
    // Each side is tested with the default of the other, so one bad side does not cost the good
    // one: a stored width of 500 beside an impossible height gives 500 by 280.
    if (mask::FormSizeProblem(layout.formWidth, defaults.formHeight))
        layout.formWidth = defaults.formWidth;
    layout.formHeight = read(ini, FormHeightKey, layout.formHeight);
    if (mask::FormSizeProblem(defaults.formWidth, layout.formHeight))
        layout.formHeight = defaults.formHeight;
    layout.formTop = read(ini, FormTopKey, layout.formTop);
    layout.formLeft = read(ini, FormLeftKey, layout.formLeft);
    layout.toolbar = {read(ini, ToolbarLeftKey, layout.toolbar.x()), read(ini, ToolbarTopKey, layout.toolbar.y())};
    layout.zoomPercent = read(ini, ZoomKey, layout.zoomPercent);
    return layout;
}

void WriteWindowLayout(TRegIniFile &ini, const WindowLayout &layout, bool withPlaces)
{
    // Size and zoom come before the early return, so they are stored even when the places are not.
    write(ini, FormWidthKey, layout.formWidth);
    write(ini, FormHeightKey, layout.formHeight);
    write(ini, ZoomKey, layout.zoomPercent);
    if (!withPlaces)
        return;
    write(ini, FormTopKey, layout.formTop);
    write(ini, FormLeftKey, layout.formLeft);
    write(ini, ToolbarLeftKey, layout.toolbar.x());
    write(ini, ToolbarTopKey, layout.toolbar.y());
}

QStringList ReadImportFolders(const TRegIniFile &ini)
{
    return ini.ReadSectionTexts(QLatin1String(ImportFoldersSection));
}

void WriteImportFolders(TRegIniFile &ini, const QStringList &folders)
{
    const QString section = QLatin1String(ImportFoldersSection);
    // Without erasing first, going from three folders to one would leave F01 and F02 behind, and
    // they would be read back.
    ini.EraseSection(section);
    for (qsizetype i = 0; i < folders.size(); ++i)
        ini.WriteString(section, QStringLiteral("F%1").arg(i, 2, 10, QLatin1Char('0')), folders[i]);
}

namespace {

// The masks' entries: one group each under "Backgrounds", named by the SHA-1 of the mask's
// absolute path (a path's slashes and other characters make no name of a group).
const char *const BackgroundsSection = "Backgrounds";

// The path is hashed as given, so two spellings of one file would get two groups; callers pass it
// through BackgroundKeyOf first.
QString backgroundSection(const QString &absolutePath)
{
    const QByteArray hash = QCryptographicHash::hash(absolutePath.toUtf8(), QCryptographicHash::Sha1).toHex();
    return QLatin1String(BackgroundsSection) + QLatin1Char('/') + QLatin1String(hash);
}

} // namespace

// A relative path is resolved against the current directory, and "/a/b/../m.kvf" becomes
// "/a/m.kvf". Symbolic links are not followed, so a link and its target have separate entries.
QString BackgroundKeyOf(const QString &maskPath)
{
    return QDir::cleanPath(QFileInfo(maskPath).absoluteFilePath());
}

BackgroundPicture ReadBackgroundPicture(const TRegIniFile &ini, const QString &maskPath)
{
    // Masks without a file would otherwise all share one entry.
    if (maskPath.isEmpty())
        return {};
    const QString path = BackgroundKeyOf(maskPath);
    const QString section = backgroundSection(path);
    // An entry of another path (edited by hand) is none of this mask's.
    if (ini.ReadString(section, QStringLiteral("Mask"), QString()) != path)
        return {};
    BackgroundPicture picture;
    picture.file = ini.ReadString(section, QStringLiteral("Picture"), QString());
    picture.scalePercent = ini.ReadInteger(section, QStringLiteral("Scale"), picture.scalePercent);
    picture.transparencyPercent = ini.ReadInteger(section, QStringLiteral("Transparency"), picture.transparencyPercent);
    // Bounding again on reading covers numbers changed in the store by hand.
    return picture.bounded();
}

void WriteBackgroundPicture(TRegIniFile &ini, const QString &maskPath, const BackgroundPicture &picture)
{
    if (maskPath.isEmpty())
        return;
    const QString path = BackgroundKeyOf(maskPath);
    const QString section = backgroundSection(path);
    // Erasing comes before the test below, because for an unset picture it is the whole removal.
    ini.EraseSection(section);
    if (!picture.isSet())
        return;
    const BackgroundPicture bounded = picture.bounded();
    // ReadBackgroundPicture ignores a group whose "Mask" is not this exact path, so the picture is
    // lost to it without this entry.
    ini.WriteString(section, QStringLiteral("Mask"), path);
    ini.WriteString(section, QStringLiteral("Picture"), bounded.file);
    ini.WriteInteger(section, QStringLiteral("Scale"), bounded.scalePercent);
    ini.WriteInteger(section, QStringLiteral("Transparency"), bounded.transparencyPercent);
}
