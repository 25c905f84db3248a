// The files a resource script includes: where an #include line's file is looked for, the
// system's headers that are not read, the limits of what is read, the reading of each file's
// preprocessor lines, and the file input of the disk (a name found without regard to case).
#include "kvf/ScriptIncludes.h"

#include "kvf/Number.h"
#include "kvf/ScriptDefines.h"
#include "kvf/ScriptLexer.h"
#include "kvf/TextDecoding.h"
#include "kvf/Translation.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <utility>

namespace kvf {

namespace rc {

namespace {

// Include limits: real scripts include a few files, a few levels deep.
constexpr size_t kMaxIncludeDepth = 32;
constexpr size_t kMaxIncludedFiles = 1000;
constexpr size_t kMaxIncludedBytes = 64u << 20;

std::string lowerAscii(std::string text)
{
    for (char &c : text)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return text;
}

// The headers of the system and of its class libraries, by their lower-case names: not read.
bool isSystemHeader(std::string_view name)
{
    static const std::set<std::string, std::less<>> headers = {
        "windows.h",  "winres.h",  "winresrc.h", "afxres.h",  "afxres.rh",  "commctrl.h", "commctrl.rh",
        "winuser.h",  "winuser.rh", "winnt.h",   "winnt.rh",  "windef.h",   "richedit.h", "dlgs.h",
        "winver.h",   "verrsrc.h", "ntverp.h",   "prsht.h",   "sdkddkver.h", "atlres.h",  "shellapi.h",
        "shlobj.h",   "mmsystem.h", "ver.h",     "afxres.rc", "afxprint.rc", "afxolecl.rc", "afxolesv.rc",
        "afxdb.rc",   "afxctl.rc"};
    const size_t slash = name.find_last_of("/\\");
    const std::string_view base = slash == std::string_view::npos ? name : name.substr(slash + 1);
    return headers.count(lowerAscii(std::string(base))) != 0;
}

std::string folderOf(const std::string &path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return std::string();
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

std::string joined(const std::string &folder, const std::string &name)
{
    if (folder.empty())
        return name;
    return folder.back() == '/' ? folder + name : folder + '/' + name;
}

// The file name of an #include line: "name" or <name>, with Windows' backslashes as slashes.
std::optional<std::string> includedName(std::string_view target)
{
    target = Trim(target);
    if (target.size() < 2 || (target.front() != '"' && target.front() != '<'))
        return std::nullopt;
    const size_t end = target.find(target.front() == '"' ? '"' : '>', 1);
    if (end == std::string_view::npos || end == 1)
        return std::nullopt;
    std::string name(target.substr(1, end - 1));
    std::replace(name.begin(), name.end(), '\\', '/');
    // "res\\app.rc2" is written with doubled backslashes as often as with single ones.
    name.erase(std::unique(name.begin(), name.end(), [](char a, char b) { return a == '/' && b == '/'; }), name.end());
    return name;
}

// The path of an existing file or folder that is path but for ASCII case, or an empty one.
std::filesystem::path withoutCase(const std::filesystem::path &path, size_t depth = 0)
{
    namespace fs = std::filesystem;
    std::error_code error;
    if (fs::exists(path, error))
        return path;
    const fs::path name = path.filename();
    if (name.empty() || depth > 64)
        return {};
    fs::path parent = path.parent_path();
    if (!parent.empty()) {
        parent = withoutCase(parent, depth + 1);
        if (parent.empty())
            return {};
    }
    if (name == "." || name == "..")
        return fs::exists(parent / name, error) ? parent / name : fs::path();
    const std::string wanted = lowerAscii(name.string());
    constexpr size_t kMostEntries = 100000; // a folder of a script's headers has far fewer
    size_t seen = 0;
    for (fs::directory_iterator entry(parent.empty() ? fs::path(".") : parent, error), end;
         !error && entry != end && seen < kMostEntries; entry.increment(error), ++seen) {
        const std::string candidate = entry->path().filename().string();
        if (lowerAscii(candidate) == wanted)
            return parent.empty() ? fs::path(candidate) : parent / candidate;
    }
    return {};
}

} // namespace

class IncludeReader::Scope : public Includer
{
public:
    Scope(IncludeReader &reader, size_t file, std::string folder, size_t offset)
        : reader(reader), file(file), folder(std::move(folder)), offset(offset)
    {
    }
    void Include(std::string_view target, size_t line, size_t at) override { reader.include(*this, target, line, at); }
    void Warn(size_t line, std::string message) override { reader.warn(file, line, std::move(message)); }

    IncludeReader &reader;
    size_t file;
    std::string folder;
    size_t offset; // where its definitions count from; SIZE_MAX for the script's own places
};

IncludeReader::IncludeReader(Defines &defines, const IncludeOptions &options, std::vector<ScriptWarning> &warnings)
    : m_defines(defines), m_options(options), m_warnings(warnings),
      m_script(std::make_unique<Scope>(*this, 0, folderOf(options.scriptPath), SIZE_MAX))
{
}

IncludeReader::~IncludeReader() = default;

Includer &IncludeReader::Script()
{
    return *m_script;
}

void IncludeReader::warn(size_t file, size_t line, std::string message)
{
    m_warnings.push_back({m_defines.FileName(file), line, std::move(message)});
}

void IncludeReader::include(const Scope &from, std::string_view target, size_t line, size_t offset)
{
    const std::optional<std::string> name = includedName(target);
    if (!name) {
        warn(from.file, line,
             KVF_TR("kvf::ScriptSource", "#include needs a file name in double quotes or angle brackets; the line is "
                                         "passed over"));
        return;
    }
    if (isSystemHeader(*name))
        return;
    // The folder of the file that includes, the script's folder, then the user's folders.
    std::vector<std::string> folders;
    const auto search = [&](const std::string &folder) {
        if (std::find(folders.begin(), folders.end(), folder) == folders.end())
            folders.push_back(folder);
    };
    if (name->front() == '/') {
        search(std::string());
    } else {
        search(from.folder);
        search(m_script->folder);
        for (const std::string &folder : m_options.folders)
            search(folder);
    }
    const auto read = m_options.read ? m_options.read : FindIncludedFile;
    IncludedFile file;
    std::string path;
    for (const std::string &folder : folders) {
        path = joined(folder, *name);
        file = read(path);
        if (file.status != IncludedFile::Status::Missing)
            break;
    }
    const std::string quoted = "'" + *name + "'";
    const auto notFound = [&] {
        std::vector<std::string> places;
        for (const std::string &folder : folders)
            places.push_back(folder.empty() ? std::string(".") : folder);
        warn(from.file, line, Format(KVF_TR("kvf::ScriptSource", "%1 is not found (looked in %2)"), {quoted, CommaList(places)}));
    };
    if (file.status == IncludedFile::Status::Missing) {
        notFound();
        return;
    }
    if (file.status == IncludedFile::Status::TooLarge || file.bytes.size() > kIncludedFileLimit) {
        warn(from.file, line,
             Format(KVF_TR("kvf::ScriptSource", "%1 is larger than %2 MiB and is not read"),
                    {quoted, std::to_string(kIncludedFileLimit >> 20)}));
        return;
    }
    const std::string identity = file.identity.empty() ? path : file.identity;
    if (std::find(m_open.begin(), m_open.end(), identity) != m_open.end()) {
        warn(from.file, line, Format(KVF_TR("kvf::ScriptSource", "%1 includes itself; it is not read again"), {quoted}));
        return;
    }
    if (m_read.count(identity))
        return; // read before: its definitions count already
    if (file.load) {
        std::optional<std::string> bytes = file.load();
        if (!bytes) {
            notFound();
            return;
        }
        file.bytes = std::move(*bytes);
    }
    std::string limit;
    if (m_open.size() == kMaxIncludeDepth)
        limit = Format(KVF_TR("kvf::ScriptSource", "includes are nested more than %1 deep; %2 is not read"),
                       {std::to_string(kMaxIncludeDepth), quoted});
    else if (m_read.size() == kMaxIncludedFiles)
        limit = Format(KVF_TR("kvf::ScriptSource", "more than %1 files are included; %2 is not read"),
                       {std::to_string(kMaxIncludedFiles), quoted});
    else if (m_bytes + file.bytes.size() > kMaxIncludedBytes)
        limit = Format(KVF_TR("kvf::ScriptSource", "the included files are larger than %1 MiB together; %2 is not read"),
                       {std::to_string(kMaxIncludedBytes >> 20), quoted});
    if (!limit.empty()) {
        warn(from.file, line, limit);
        return;
    }
    m_read.insert(identity);
    m_bytes += file.bytes.size();
    // Most headers are UTF-8: their bytes are kept as they were read, not copied.
    const Encoding encoding = DetectEncoding(file.bytes);
    const std::string_view text =
        m_defines.Keep(encoding == Encoding::Utf8 ? std::move(file.bytes) : ToUtf8(file.bytes, encoding));
    file.bytes = std::string();
    const size_t index = m_defines.AddFile(path);
    // Its own includes are looked for next to the file itself, as found.
    Scope scope(*this, index, folderOf(file.identity.empty() ? path : file.identity),
                from.offset == SIZE_MAX ? offset : from.offset);
    // A header is mostly #define lines: room for them at once.
    size_t marks = 0;
    for (const char *at = text.data(), *end = at + text.size();
         (at = static_cast<const char *>(std::memchr(at, '#', static_cast<size_t>(end - at)))) != nullptr; ++at)
        ++marks;
    m_defines.Reserve(marks);
    Lexer lexer(text, &m_defines, &scope);
    lexer.RecordAs(index, scope.offset);
    m_open.push_back(identity);
    try {
        while (lexer.NextMark().type != TokenType::End) {
        }
    } catch (const SourceError &error) {
        warn(index, error.line(), Format(KVF_TR("kvf::ScriptSource", "%1; the rest of the file is not read"), {error.what()}));
    }
    m_open.pop_back();
}

} // namespace rc

IncludedFile FindIncludedFile(const std::string &path)
{
    namespace fs = std::filesystem;
    IncludedFile file;
    std::error_code error;
    const fs::path found = rc::withoutCase(fs::path(path));
    if (found.empty() || !fs::is_regular_file(found, error))
        return file;
    const uintmax_t size = fs::file_size(found, error);
    if (error)
        return file;
    if (size > kIncludedFileLimit) {
        file.status = IncludedFile::Status::TooLarge;
        return file;
    }
    if (!std::ifstream(found, std::ios::binary))
        return file; // a file that cannot be opened is not found
    file.status = IncludedFile::Status::Read;
    const fs::path canonical = fs::weakly_canonical(found, error);
    file.identity = error ? found.string() : canonical.string();
    // As many bytes as the file had when it was found, not one more.
    file.load = [found, size]() -> std::optional<std::string> {
        std::ifstream stream(found, std::ios::binary);
        std::string bytes(static_cast<size_t>(size), '\0');
        if (!stream.read(bytes.data(), static_cast<std::streamsize>(size)))
            return std::nullopt;
        return bytes;
    };
    return file;
}


} // namespace kvf
