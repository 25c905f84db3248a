/*
 * Reads the preprocessor layer of a resource script: it turns decoded text into tokens, records
 * #define lines with the offset from which they count, follows #include lines and works out 32-bit
 * number expressions. The Lexer passes over blanks, comments and untaken #if branches, handing
 * definitions to Defines and includes to an Includer on the way. IncludeReader answers an include
 * by running a nested Lexer over that file with the same Defines. Evaluator looks names up as of
 * an offset, so the text before it must have been lexed first. Definitions are views into the
 * texts, which must outlive Defines.
 */
#include "kvf/ScriptSource.h"

#include "kvf/Number.h"
#include "kvf/TextDecoding.h"
#include "kvf/Translation.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <utility>

namespace kvf {

ScriptError::ScriptError(const std::string &message, size_t line) : std::runtime_error(message), m_line(line) {}

std::string LocatedMessage(std::string_view fileName, size_t line, std::string_view message)
{
    std::string text(fileName);
    if (line > 0)
        text += ':' + std::to_string(line);
    text += ": ";
    text += message;
    return text;
}

namespace rc {

namespace {

// Limits that keep malformed files from taking unbounded time or memory; real scripts stay
// far below each.
constexpr size_t kMaxDepth = 200;          // nested parentheses, unary operators and #define names
// A body of exactly 4096 tokens is still taken; one more token makes the definition unusable.
constexpr size_t kMaxBodyTokens = 4096;    // of one #define
constexpr size_t kMaxSteps = 20'000'000;   // #define body tokens worked out by one reading
// Describe moves the cut back to the start of a UTF-8 character, so a few bytes fewer may be
// shown.
constexpr size_t kDescribeLimit = 40;      // bytes of a token named in a message

// The classes of the characters the lexer tells apart, one table lookup each.
enum CharClass : unsigned char {
    // Each class is a bit of its own, so one table entry can hold several and one mask can ask for
    // several, as directiveText does with kLineEnd | kLineTurn.
    kWordStart = 1, kWord = 2, kDigit = 4, kLineEnd = 8, kBlank = 16, kLineTurn = 32, kMarkStop = 64
};

// Worked out at compile time. Bytes from 0x80 up count as letters, which keeps a name in UTF-8 one
// word. A digit gets kWord | kDigit = 6 and so can go on a word but not begin one; a line feed
// gets kLineEnd | kMarkStop = 72.
constexpr std::array<unsigned char, 256> makeClasses()
{
    std::array<unsigned char, 256> classes{};
    for (int c = 0; c < 256; ++c) {
        unsigned char bits = 0;
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c >= 0x80;
        const bool digit = c >= '0' && c <= '9';
        if (letter)
            bits |= kWordStart | kWord;
        if (digit)
            bits |= kWord | kDigit;
        // Line ends are kept out of the blanks although they are below 32 as well: the lexer must
        // meet each of them to count lines and to know where a directive may begin.
        if (c == '\r' || c == '\n')
            bits |= kLineEnd;
        else if (c <= 32)
            bits |= kBlank;
        // Where a preprocessor line may go on, or hold a comment or a string.
        if (c == '\\' || c == '/' || c == '"')
            bits |= kLineTurn;
        // Where the passing over of what lies between block marks must look closer: a line end, a
        // string, a comment, a brace, and the first letters of BEGIN and END.
        if (c == '\r' || c == '\n' || c == '"' || c == '/' || c == '{' || c == '}' || c == 'B' || c == 'b' ||
            c == 'E' || c == 'e')
            bits |= kMarkStop;
        classes[size_t(c)] = bits;
    }
    return classes;
}

constexpr std::array<unsigned char, 256> kClasses = makeClasses();

// True when the character has at least one of the classes in bits. Without the cast, a byte from
// 0x80 up could be a negative char and index outside the table.
inline bool hasClass(char c, unsigned char bits)
{
    return kClasses[static_cast<unsigned char>(c)] & bits;
}

bool isWordStart(char c)
{
    return hasClass(c, kWordStart);
}

bool isWordChar(char c)
{
    return hasClass(c, kWord);
}

bool isDigit(char c)
{
    return hasClass(c, kDigit);
}

bool isLineEnd(char c)
{
    return hasClass(c, kLineEnd);
}

bool isBlank(char c)
{
    return hasClass(c, kBlank);
}

// A digit's value for any base up to 16; 99 for a character that is no digit.
int digitValue(char c)
{
    // 99 lies above any base used here, so callers only compare with their base: 'G' fails in base
    // 16 by its 99, '8' fails in base 8 by its own value.
    const int value = HexDigitValue(c);
    return value < 0 ? 99 : value;
}

char upper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Past the line end at pos (CR LF counts once).
size_t pastLineEnd(std::string_view text, size_t pos)
{
    // pos must point at a line end within the text. A CR or an LF alone moves by one, so CR LF LF
    // is two line ends.
    if (text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n')
        return pos + 2;
    return pos + 1;
}

// The escape after a backslash at pos (pointing at the character after it); appends its
// character and returns the position after the escape.
size_t escape(std::string_view text, size_t pos, bool wide, std::string &value)
{
    // pos must lie within the text; scanToken tests that before the call.
    const char c = text[pos];
    switch (c) {
    case 'n':
        value += '\n';
        return pos + 1;
    case 't':
        value += '\t';
        return pos + 1;
    case 'r':
        value += '\r';
        return pos + 1;
    case 'a':
        value += '\b'; // the resource compiler's right-alignment mark of menus
        return pos + 1;
    case '\\':
    case '"':
        value += c;
        return pos + 1;
    case 'x':
    case 'X': {
        // A plain string takes two hex digits, a wide one four: \x41B is 'A' followed by the
        // letter B in a plain string, but the single character U+041B in a wide one.
        const size_t most = wide ? 4 : 2;
        uint32_t code = 0;
        size_t i = pos + 1;
        while (i < text.size() && i - pos - 1 < most && digitValue(text[i]) < 16)
            code = code * 16 + static_cast<uint32_t>(digitValue(text[i++]));
        // No hex digit follows: the switch is left for the end of the function, where the
        // backslash is kept and the x is read again as an ordinary character.
        if (i == pos + 1)
            break;
        // In a plain string the code is a Windows-1252 byte and is mapped to its Unicode character
        // first: \x80 becomes the euro sign, U+20AC.
        AppendUtf8(value, wide ? code : FromWindows1252(static_cast<unsigned char>(code)));
        return i;
    }
    default:
        // At most three octal digits belong to the escape, so \1234 is code 83, the letter S,
        // followed by the character 4.
        if (c >= '0' && c <= '7') {
            uint32_t code = 0;
            size_t i = pos;
            while (i < text.size() && i - pos < 3 && text[i] >= '0' && text[i] <= '7')
                code = code * 8 + static_cast<uint32_t>(text[i++] - '0');
            // Three octal digits reach 511, more than a byte holds. A plain string keeps the low
            // eight bits, so \400 (256) becomes code 0 there and stays 256 in a wide string.
            AppendUtf8(value, wide ? code : FromWindows1252(static_cast<unsigned char>(code & 0xFF)));
            return i;
        }
        break;
    }
    // Not an escape: the backslash stays, as in file names written with single backslashes.
    value += '\\';
    // pos is returned unmoved, so the caller's loop reads the character after the backslash as an
    // ordinary one: in C:\dir both the backslash and the d stay.
    return pos;
}

// One token at pos, which holds neither a blank, a line end nor a comment.
Token scanToken(std::string_view text, size_t &pos, size_t &line)
{
    // pos must lie within the text. token.line stays the line on which the token begins, while
    // line moves on with a string that is continued.
    Token token;
    token.line = line;
    token.offset = pos;
    const char c = text[pos];
    // An L belongs to the string only when the quote follows at once; otherwise it begins a word
    // like any other letter.
    const bool wide = (c == 'L' || c == 'l') && pos + 1 < text.size() && text[pos + 1] == '"';
    if (c == '"' || wide) {
        token.type = TokenType::String;
        pos += wide ? 2 : 1;
        for (;;) {
            // A line end without a backslash before it faults just as the end of the text does.
            // The error names the line where the string began.
            if (pos >= text.size() || isLineEnd(text[pos]))
                throw SourceError(KVF_TR("kvf::ScriptSource", "unterminated string"), token.line);
            const char s = text[pos];
            if (s == '"') {
                // A doubled quote is one quote character of the value and does not end the string.
                if (pos + 1 < text.size() && text[pos + 1] == '"') {
                    token.value += '"';
                    pos += 2;
                    continue;
                }
                ++pos;
                // text keeps the L, the quotes and the escapes as written; the resolved characters
                // are in value only.
                token.text = text.substr(token.offset, pos - token.offset);
                return token;
            }
            if (s == '\\' && pos + 1 < text.size()) {
                if (isLineEnd(text[pos + 1])) { // continued on the next line
                    pos = pastLineEnd(text, pos + 1);
                    // The backslash and the line end add nothing to value, but the line must be
                    // counted, or the tokens after the string would name wrong lines.
                    ++line;
                    continue;
                }
                pos = escape(text, pos + 1, wide, token.value);
                continue;
            }
            token.value += s;
            ++pos;
        }
    }
    const size_t start = pos;
    // A digit takes in the word characters after it, so 0x1F, 10L and also 12ab are one Number
    // token each. Whether that is a number is left to numberValue.
    if (isDigit(c)) {
        token.type = TokenType::Number;
        while (pos < text.size() && isWordChar(text[pos]))
            ++pos;
    } else if (isWordStart(c)) {
        token.type = TokenType::Word;
        while (pos < text.size() && isWordChar(text[pos]))
            ++pos;
    } else {
        token.type = TokenType::Punct;
        ++pos;
    }
    token.text = text.substr(start, pos - start);
    return token;
}

// Takes off line ends and control characters along with spaces. The result is a view of the same
// text, empty if nothing else is left.
std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && static_cast<unsigned char>(text.front()) <= 32)
        text.remove_prefix(1);
    while (!text.empty() && static_cast<unsigned char>(text.back()) <= 32)
        text.remove_suffix(1);
    return text;
}

// A whole number as written (decimal, 0x hex, 0o octal, with L and U suffixes), or none.
std::optional<uint32_t> numberValue(std::string_view text)
{
    // At most two suffix letters go, in either order and case, and the last character left is not
    // touched: 10UL, 10lu and 10LL are all 10. Both callers pass text that begins with a digit.
    for (int i = 0; i < 2 && text.size() > 1; ++i) {
        const char last = upper(text.back());
        if (last != 'L' && last != 'U')
            break;
        text.remove_suffix(1);
    }
    uint32_t base = 10;
    // The size test asks for something after the prefix: "0x" alone stays decimal and is refused
    // at the x. A leading 0 without x or o changes nothing, so 010 is ten.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    } else if (text.size() > 2 && text[0] == '0' && (text[1] == 'o' || text[1] == 'O')) {
        base = 8;
        text.remove_prefix(2);
    }
    uint64_t value = 0;
    for (char c : text) {
        const int d = digitValue(c);
        if (d >= static_cast<int>(base))
            return std::nullopt;
        value = value * base + static_cast<uint64_t>(d);
        // Tested after each digit, so value is at most 4294967295 before the next step and the
        // multiplication stays far within 64 bits. 4294967296 gives none.
        if (value > UINT32_MAX)
            return std::nullopt;
    }
    return static_cast<uint32_t>(value);
}

// A plain number after #if, or none for a condition this reader does not work out.
std::optional<uint32_t> literalCondition(std::string_view text)
{
    text = trimmed(text);
    // The condition must be a number as a whole: "0" gives 0, while "0 || X" and "defined(X)" give
    // none, and directive then takes the branch if no earlier one was taken.
    if (text.empty() || !isDigit(text.front()))
        return std::nullopt;
    return numberValue(text);
}

// The names of the system's headers that dialogs use: the ids of the standard buttons, and the
// styles (those that decide what a control is among them). Other names of the system headers
// count 0 in a style, which changes none of the bits looked at.
struct BuiltinName
{
    // Must point at text that lasts as long as the program, as these literals do: the map in
    // builtinNames and the result of KnownName are views of it.
    std::string_view name;
    uint32_t value;
};

// The order counts where names share a value, since KnownName gives the first that fits: for
// 0x00020000 and the prefix WS_ that is WS_GROUP, not WS_MINIMIZEBOX. A #define of one of these
// names in a script goes before the table, because Evaluator::name asks Defines first.
constexpr BuiltinName kBuiltinNames[] = {
    {"SS_LEFT", 0x0},           {"SS_CENTER", 0x1},        {"SS_RIGHT", 0x2},
    {"SS_ICON", 0x3},           {"SS_BLACKRECT", 0x4},     {"SS_GRAYRECT", 0x5},
    {"SS_WHITERECT", 0x6},      {"SS_BLACKFRAME", 0x7},    {"SS_GRAYFRAME", 0x8},
    {"SS_WHITEFRAME", 0x9},     {"SS_USERITEM", 0xA},      {"SS_SIMPLE", 0xB},
    {"SS_LEFTNOWORDWRAP", 0xC}, {"SS_OWNERDRAW", 0xD},     {"SS_BITMAP", 0xE},
    {"SS_ENHMETAFILE", 0xF},    {"SS_ETCHEDHORZ", 0x10},   {"SS_ETCHEDVERT", 0x11},
    {"SS_ETCHEDFRAME", 0x12},   {"SS_TYPEMASK", 0x1F},     {"SS_REALSIZECONTROL", 0x40},
    {"SS_NOPREFIX", 0x80},      {"SS_NOTIFY", 0x100},      {"SS_CENTERIMAGE", 0x200},
    {"SS_RIGHTJUST", 0x400},    {"SS_REALSIZEIMAGE", 0x800}, {"SS_SUNKEN", 0x1000},
    {"SS_EDITCONTROL", 0x2000}, {"SS_ENDELLIPSIS", 0x4000}, {"SS_PATHELLIPSIS", 0x8000},
    {"SS_WORDELLIPSIS", 0xC000}, {"SS_ELLIPSISMASK", 0xC000},
    {"ES_LEFT", 0x0},           {"ES_CENTER", 0x1},        {"ES_RIGHT", 0x2},
    {"ES_MULTILINE", 0x4},      {"ES_UPPERCASE", 0x8},     {"ES_LOWERCASE", 0x10},
    {"ES_PASSWORD", 0x20},      {"ES_AUTOVSCROLL", 0x40},  {"ES_AUTOHSCROLL", 0x80},
    {"ES_NOHIDESEL", 0x100},    {"ES_OEMCONVERT", 0x400},  {"ES_READONLY", 0x800},
    {"ES_WANTRETURN", 0x1000},  {"ES_NUMBER", 0x2000},
    {"BS_PUSHBUTTON", 0x0},     {"BS_DEFPUSHBUTTON", 0x1}, {"BS_CHECKBOX", 0x2},
    {"BS_AUTOCHECKBOX", 0x3},   {"BS_RADIOBUTTON", 0x4},   {"BS_3STATE", 0x5},
    {"BS_AUTO3STATE", 0x6},     {"BS_GROUPBOX", 0x7},      {"BS_USERBUTTON", 0x8},
    {"BS_AUTORADIOBUTTON", 0x9}, {"BS_PUSHBOX", 0xA},      {"BS_OWNERDRAW", 0xB},
    {"BS_SPLITBUTTON", 0xC},    {"BS_DEFSPLITBUTTON", 0xD}, {"BS_COMMANDLINK", 0xE},
    {"BS_DEFCOMMANDLINK", 0xF}, {"BS_TYPEMASK", 0xF},      {"BS_LEFTTEXT", 0x20},
    {"BS_RIGHTBUTTON", 0x20},   {"BS_TEXT", 0x0},          {"BS_ICON", 0x40},
    {"BS_BITMAP", 0x80},        {"BS_LEFT", 0x100},        {"BS_RIGHT", 0x200},
    {"BS_CENTER", 0x300},       {"BS_TOP", 0x400},         {"BS_BOTTOM", 0x800},
    {"BS_VCENTER", 0xC00},      {"BS_PUSHLIKE", 0x1000},   {"BS_MULTILINE", 0x2000},
    {"BS_NOTIFY", 0x4000},      {"BS_FLAT", 0x8000},
    {"WS_OVERLAPPED", 0x0},     {"WS_POPUP", 0x80000000},  {"WS_CHILD", 0x40000000},
    {"WS_MINIMIZE", 0x20000000}, {"WS_VISIBLE", 0x10000000}, {"WS_DISABLED", 0x08000000},
    {"WS_CLIPSIBLINGS", 0x04000000}, {"WS_CLIPCHILDREN", 0x02000000},
    {"WS_MAXIMIZE", 0x01000000}, {"WS_CAPTION", 0x00C00000}, {"WS_BORDER", 0x00800000},
    {"WS_DLGFRAME", 0x00400000}, {"WS_VSCROLL", 0x00200000}, {"WS_HSCROLL", 0x00100000},
    {"WS_SYSMENU", 0x00080000}, {"WS_THICKFRAME", 0x00040000}, {"WS_GROUP", 0x00020000},
    {"WS_TABSTOP", 0x00010000}, {"WS_MINIMIZEBOX", 0x00020000}, {"WS_MAXIMIZEBOX", 0x00010000},
    {"WS_TILED", 0x0},          {"WS_ICONIC", 0x20000000}, {"WS_SIZEBOX", 0x00040000},
    {"WS_CHILDWINDOW", 0x40000000}, {"WS_OVERLAPPEDWINDOW", 0x00CF0000}, {"WS_TILEDWINDOW", 0x00CF0000},
    {"WS_POPUPWINDOW", 0x80880000},
    {"WS_EX_DLGMODALFRAME", 0x1}, {"WS_EX_NOPARENTNOTIFY", 0x4}, {"WS_EX_TOPMOST", 0x8},
    {"WS_EX_ACCEPTFILES", 0x10}, {"WS_EX_TRANSPARENT", 0x20}, {"WS_EX_MDICHILD", 0x40},
    {"WS_EX_TOOLWINDOW", 0x80}, {"WS_EX_WINDOWEDGE", 0x100}, {"WS_EX_CLIENTEDGE", 0x200},
    {"WS_EX_CONTEXTHELP", 0x400}, {"WS_EX_RIGHT", 0x1000}, {"WS_EX_LEFT", 0x0},
    {"WS_EX_RTLREADING", 0x2000}, {"WS_EX_LTRREADING", 0x0}, {"WS_EX_LEFTSCROLLBAR", 0x4000},
    {"WS_EX_RIGHTSCROLLBAR", 0x0}, {"WS_EX_CONTROLPARENT", 0x10000}, {"WS_EX_STATICEDGE", 0x20000},
    {"WS_EX_APPWINDOW", 0x40000}, {"WS_EX_LAYERED", 0x80000}, {"WS_EX_NOINHERITLAYOUT", 0x100000},
    {"WS_EX_LAYOUTRTL", 0x400000}, {"WS_EX_COMPOSITED", 0x2000000}, {"WS_EX_NOACTIVATE", 0x8000000},
    {"DS_ABSALIGN", 0x1},       {"DS_SYSMODAL", 0x2},      {"DS_3DLOOK", 0x4},
    {"DS_FIXEDSYS", 0x8},       {"DS_NOFAILCREATE", 0x10}, {"DS_LOCALEDIT", 0x20},
    {"DS_SETFONT", 0x40},       {"DS_MODALFRAME", 0x80},   {"DS_NOIDLEMSG", 0x100},
    {"DS_SETFOREGROUND", 0x200}, {"DS_CONTROL", 0x400},    {"DS_CENTER", 0x800},
    {"DS_CENTERMOUSE", 0x1000}, {"DS_CONTEXTHELP", 0x2000}, {"DS_SHELLFONT", 0x48},
    {"IDOK", 1},                {"IDCANCEL", 2},           {"IDABORT", 3},
    {"IDRETRY", 4},             {"IDIGNORE", 5},           {"IDYES", 6},
    {"IDNO", 7},                {"IDCLOSE", 8},            {"IDHELP", 9},
    {"IDTRYAGAIN", 10},         {"IDCONTINUE", 11},        {"IDC_STATIC", 0xFFFFFFFF},
};

// Filled on the first call and shared from then on. Names are matched with their case, unlike the
// keywords IsWord compares.
const std::unordered_map<std::string_view, uint32_t> &builtinNames()
{
    static const std::unordered_map<std::string_view, uint32_t> names = [] {
        std::unordered_map<std::string_view, uint32_t> all;
        for (const BuiltinName &builtin : kBuiltinNames)
            all.emplace(builtin.name, builtin.value);
        return all;
    }();
    return names;
}

// A limit of the reader was reached: passed on as it is, never taken for a malformed #define.
class LimitError : public ScriptError
{
public:
    using ScriptError::ScriptError;
};

} // namespace

// ---- Tokens -------------------------------------------------------------------------------------

bool IsWord(const Token &token, std::string_view keyword)
{
    // The type is tested too, so a string "END" is no keyword. Equal lengths let one index run
    // over both texts.
    if (token.type != TokenType::Word || token.text.size() != keyword.size())
        return false;
    for (size_t i = 0; i < keyword.size(); ++i)
        if (upper(token.text[i]) != keyword[i])
            return false;
    return true;
}

// Lexer::isMark must know the same marks as this function and IsBlockEnd, or NextMark would pass
// over a mark its caller waits for.
bool IsBlockStart(const Token &token)
{
    return IsPunct(token, '{') || IsWord(token, "BEGIN");
}

bool IsBlockEnd(const Token &token)
{
    return IsPunct(token, '}') || IsWord(token, "END");
}

bool IsPunct(const Token &token, char c)
{
    return token.type == TokenType::Punct && token.text.size() == 1 && token.text[0] == c;
}

std::string Describe(const Token &token)
{
    const auto cut = [](std::string_view text) {
        if (text.size() <= kDescribeLimit)
            return std::string(text);
        size_t end = kDescribeLimit;
        // text[end] is the first byte left out. While it is a UTF-8 continuation byte the cut
        // would split a character: with a three-byte character at bytes 39 to 41, end goes from 40
        // back to 39 and the character is left out whole.
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
            --end;
        return std::string(text.substr(0, end)) + "...";
    };
    switch (token.type) {
    case TokenType::End:
        return KVF_TR("kvf::ScriptSource", "the end", "what a message names where a value or a mark is expected");
    // The value is cut first and escaped afterwards, so the limit counts the string's own bytes
    // and the text shown may be longer.
    case TokenType::String: {
        // Control characters as the script writes them, so that a message stays one line.
        const std::string value = cut(token.value);
        std::string shown;
        size_t plain = 0; // where the characters not yet appended begin
        for (size_t i = 0; i < value.size(); ++i) {
            const auto code = static_cast<unsigned char>(value[i]);
            // The unsigned code keeps the bytes of UTF-8 characters, 128 and up, among the plain
            // ones; as signed chars they could be negative and pass for control characters.
            if (code >= 32)
                continue;
            static constexpr char kHex[] = "0123456789ABCDEF";
            shown.append(value, plain, i - plain);
            plain = i + 1;
            switch (value[i]) {
            case '\n':
                shown += "\\n";
                break;
            case '\r':
                shown += "\\r";
                break;
            case '\t':
                shown += "\\t";
                break;
            case '\0':
                shown += "\\0";
                break;
            default:
                // High digit first: code 27 is shown as \x1B.
                shown += std::string("\\x") + kHex[code >> 4] + kHex[code & 0xF];
            }
        }
        // Each control character sets plain to at least 1, so 0 means that none was met and the
        // value can be shown as it is.
        if (plain == 0)
            return '"' + value + '"';
        shown.append(value, plain, std::string::npos);
        return '"' + shown + '"';
    }
    default:
        return "'" + cut(token.text) + "'";
    }
}

// Goes through the table in its order and gives the first name with this value that begins with
// prefix and has no further underscore after it, which keeps the WS_EX_ names out when WS_ is
// asked for. "ID" with 1 gives IDOK.
std::optional<std::string_view> KnownName(std::string_view prefix, uint32_t value)
{
    for (const BuiltinName &builtin : kBuiltinNames) {
        const std::string_view name = builtin.name;
        if (builtin.value == value && name.substr(0, prefix.size()) == prefix &&
            name.find('_', prefix.size()) == std::string_view::npos)
            return name;
    }
    return std::nullopt;
}

// ---- Defines ------------------------------------------------------------------------------------

std::string_view Defines::Keep(std::string text)
{
    // Definitions and lexers hold views of the kept strings, so m_kept must not move its strings
    // when it grows, nor give any of them up while those views are in use.
    return m_kept.emplace_back(std::move(text));
}

namespace {

// FNV-1a: quick for the short names of a script.
uint32_t nameHash(std::string_view name)
{
    // The start value and the prime of 32-bit FNV-1a. Unsigned overflow wraps, as the method
    // needs, and the cast keeps bytes from 0x80 up from being widened as negative numbers.
    uint32_t hash = 2166136261u;
    for (char c : name)
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return hash;
}

} // namespace

// Linear probing: from the slot of the hash it walks on, from the last slot to slot 0, until it
// meets the name or an empty slot. The number of slots must be a power of two for the mask to
// work, and one slot must be empty or the loop would not end; growSlots sees to both.
size_t Defines::slotOf(std::string_view name) const
{
    const size_t mask = m_slots.size() - 1;
    for (size_t slot = nameHash(name) & mask;; slot = (slot + 1) & mask) {
        // A slot holds an index into m_all plus one, so that 0 can mean empty.
        const uint32_t held = m_slots[slot];
        if (held == 0 || m_all[held - 1].name == name)
            return slot;
    }
}

// Keeps the table at most half full: eight names fit 16 slots, the ninth makes it 32. names counts
// different names, not definitions.
void Defines::growSlots(size_t names)
{
    if (names * 2 <= m_slots.size())
        return;
    size_t size = 16;
    while (size < names * 2)
        size *= 2;
    // Made with the new size and zeros, then swapped: afterwards m_slots is the larger empty table
    // and old holds the former entries. Each is placed anew, because its slot depends on the mask.
    std::vector<uint32_t> old(size, 0);
    m_slots.swap(old);
    for (const uint32_t held : old)
        if (held != 0)
            m_slots[slotOf(m_all[held - 1].name)] = held;
}

// Saves repeated growing and changes no result. The definitions to come are counted as if each had
// a new name, so the table may turn out larger than needed.
void Defines::Reserve(size_t more)
{
    m_all.reserve(m_all.size() + more);
    growSlots(m_names + more);
}

// Definitions are appended, not replaced: m_slots leads to the first one of a name, and
// m_redefined lists all of them once there is a second. Offsets must not fall from one call to the
// next, because Find and Generation search by halves.
void Defines::Add(Definition definition)
{
    // Must come before slotOf: growing moves the slots, and before the first name there are none
    // to search.
    growSlots(m_names + 1);
    const size_t slot = slotOf(definition.name);
    if (m_slots[slot] == 0) {
        m_slots[slot] = static_cast<uint32_t>(m_all.size() + 1);
        ++m_names;
    } else {
        const size_t first = m_slots[slot] - 1;
        std::vector<size_t> &all = m_redefined[first];
        // The first redefinition brings the original into the list as well: definitions 3, 7 and 9
        // of one name give m_redefined[3] = {3, 7, 9}.
        if (all.empty())
            all.push_back(first);
        all.push_back(m_all.size());
    }
    m_all.push_back(definition);
}

// Gives the definition in force at offset, or null if none of that name begins before it. An
// #undef is returned like a definition, with removed set, so callers must look at that. The
// pointer leads into m_all and may not be used after a later Add or Reserve.
const Definition *Defines::Find(std::string_view name, size_t offset) const
{
    // With no slots the mask in slotOf would wrap around to the highest number and an empty table
    // would be indexed.
    if (m_slots.empty())
        return nullptr;
    const uint32_t held = m_slots[slotOf(name)];
    if (held == 0)
        return nullptr;
    const size_t first = held - 1;
    const auto redefined = m_redefined.find(first);
    if (redefined == m_redefined.end())
        return m_all[first].offset < offset ? &m_all[first] : nullptr;
    // The last definition before offset.
    const std::vector<size_t> &all = redefined->second;
    // With definitions at 10, 50 and 90 and offset 60, the search ends at the third entry and the
    // one before it, at 50, is in force. One that stands at offset itself does not count yet.
    const auto after =
        std::partition_point(all.begin(), all.end(), [&](size_t i) { return m_all[i].offset < offset; });
    if (after == all.begin())
        return nullptr;
    return &m_all[*(after - 1)];
}

// Returns the number definitions carry in file. Number 0 means the script itself in Named, in
// Evaluator::fail and for IncludeReader's own scope, so an included file must get 1 or more.
size_t Defines::AddFile(std::string path)
{
    m_files.push_back(std::move(path));
    return m_files.size() - 1;
}

std::string Defines::Named(const Definition &definition) const
{
    const std::string name = "#define " + std::string(definition.name);
    // A definition of the script itself is named without its place; one from an included file gets
    // the file and line.
    if (definition.file == 0)
        return name;
    return Format(KVF_TR("kvf::ScriptSource", "%1 at %2:%3", "a #define and the file and line it stands at"),
                  {name, m_files[definition.file], std::to_string(definition.line)});
}

// The number of definitions before offset. Two offsets with the same number see the same
// definitions, so values worked out for one hold for the other: with definitions at 10, 50 and 90,
// offsets 51 and 90 both give 2.
size_t Defines::Generation(size_t offset) const
{
    return static_cast<size_t>(
        std::partition_point(m_all.begin(), m_all.end(), [&](const Definition &d) { return d.offset < offset; }) -
        m_all.begin());
}

// ---- Lexer --------------------------------------------------------------------------------------

Lexer::Lexer(std::string_view text, Defines *defines, Includer *includer)
    : m_text(text), m_defines(defines), m_includer(includer)
{
}

// For an included file: its definitions are recorded with this file number and under one offset,
// that of the #include in the script, whatever their place in the header.
void Lexer::RecordAs(size_t file, size_t offset)
{
    m_file = file;
    m_recordOffset = offset;
}

// Goes back to a token given out before, without reading the text in between again. m_lineStart is
// off because the place is that of a token: a '#' given out as punctuation must not turn into a
// directive.
void Lexer::Restart(const Token &from)
{
    m_pos = from.offset;
    m_line = from.line;
    m_lineStart = false;
    // A token comes from taken branches only, so each level is opened again as active and taken,
    // and a later #else or #elif of it is passed over. The line of the #if itself is not known
    // here; the token's stands in for it.
    m_ifs.assign(from.openIfs, IfLevel{true, true, from.line});
}

void Lexer::lineEnd()
{
    m_pos = pastLineEnd(m_text, m_pos);
    ++m_line;
    // A '#' begins a directive only while this is set. Blanks and comments leave it set, a token
    // turns it off.
    m_lineStart = true;
}

// Stops at the line end instead of passing it, so that lineEnd still counts the line.
void Lexer::skipLine()
{
    while (m_pos < m_text.size() && !isLineEnd(m_text[m_pos]))
        ++m_pos;
}

// At "/*": moves past the comment's end, counting its lines; a blank stands for it in into.
void Lexer::blockComment(std::string *into)
{
    // Kept for the error, which names the line where the comment opens.
    const size_t startLine = m_line;
    m_pos += 2;
    for (;;) {
        if (m_pos >= m_text.size())
            throw SourceError(KVF_TR("kvf::ScriptSource", "unterminated comment"), startLine);
        const char c = m_text[m_pos];
        if (c == '*' && m_pos + 1 < m_text.size() && m_text[m_pos + 1] == '/') {
            m_pos += 2;
            break;
        }
        if (isLineEnd(c)) {
            // Unlike lineEnd, this leaves m_lineStart alone: a '#' after a comment that began
            // behind a token starts no directive, even on a new line.
            m_pos = pastLineEnd(m_text, m_pos);
            ++m_line;
        } else {
            ++m_pos;
        }
    }
    if (into)
        *into += ' ';
}

Token Lexer::Next()
{
    return next(false);
}

// Gives only {, }, BEGIN, END and the end of the text. Directives in between are carried out all
// the same, so definitions and includes are not lost.
Token Lexer::NextMark()
{
    return next(true);
}

Token Lexer::next(bool marksOnly)
{
    for (;;) {
        if (m_pos >= m_text.size()) {
            // The warning names the innermost open #if. The levels are cleared right after it, so
            // asking for the end again does not repeat it.
            if (!m_ifs.empty() && m_includer)
                m_includer->Warn(m_ifs.back().line, KVF_TR("kvf::ScriptSource", "#if without #endif"));
            m_ifs.clear();
            Token end;
            end.line = m_line;
            end.offset = m_pos;
            return end;
        }
        const char c = m_text[m_pos];
        if (isLineEnd(c)) {
            lineEnd();
            continue;
        }
        if (isBlank(c)) {
            do
                ++m_pos;
            while (m_pos < m_text.size() && isBlank(m_text[m_pos]));
            continue;
        }
        // Stands before the test for an active branch, because #else and #endif must also be seen
        // inside an untaken one.
        if (m_lineStart && c == '#') {
            directive();
            continue;
        }
        // Lines of an untaken branch are dropped unread, so an unclosed string or comment there
        // raises no error.
        if (!active()) {
            skipLine();
            continue;
        }
        const char next = m_pos + 1 < m_text.size() ? m_text[m_pos + 1] : '\0';
        if (c == '/' && next == '/') {
            skipLine();
            continue;
        }
        if (c == '/' && next == '*') {
            blockComment(nullptr);
            continue;
        }
        m_lineStart = false;
        // Neither a mark, a blank, a comment nor a line end stands at m_pos here, so
        // skipToPossibleMark moves on by at least one character and the loop cannot stand still.
        if (marksOnly && !isMark()) {
            skipToPossibleMark();
            continue;
        }
        Token token = scanToken(m_text, m_pos, m_line);
        // Kept for Restart, which opens as many levels again.
        token.openIfs = m_ifs.size();
        return token;
    }
}

// Between marks, on one line: from the start of a token that is no mark, passes over words,
// numbers, punctuation and strings in one run, and stops where a mark, a comment or the line's
// end may begin. Most bytes are looked at once, by one table lookup.
void Lexer::skipToPossibleMark()
{
    const char *const text = m_text.data();
    const char *const end = text + m_text.size();
    const char *const start = text + m_pos;
    const char *p = start;
    for (;;) {
        while (p < end && !(kClasses[static_cast<unsigned char>(*p)] & kMarkStop))
            ++p;
        if (p == end)
            break;
        const char c = *p;
        if (c == '"') {
            // passString works on m_pos and m_line and may go over line ends, so p is written back
            // before the call and taken from m_pos after it.
            m_pos = static_cast<size_t>(p - text);
            passString(m_pos + 1);
            p = text + m_pos;
            continue;
        }
        if (c == '/') {
            if (p + 1 < end && (p[1] == '/' || p[1] == '*'))
                break;
            ++p;
            continue;
        }
        if (!isWordChar(c))
            break; // a line end or a brace
        // B or E: within a word it is a letter like any other; at a word's start the word may be BEGIN or END.
        if (p != start && isWordChar(p[-1])) {
            ++p;
            continue;
        }
        const char *word = p;
        while (p < end && isWordChar(*p))
            ++p;
        const size_t length = static_cast<size_t>(p - word);
        // Only words as long as END or BEGIN are compared; EDITTEXT, for one, is passed over by
        // its length alone.
        if (length == 3 || length == 5) {
            // isMark reads at m_pos. If the word is a mark, m_pos stays at its start, where next()
            // scans it as a token.
            m_pos = static_cast<size_t>(word - text);
            if (isMark())
                return;
        }
    }
    m_pos = static_cast<size_t>(p - text);
}

// m_pos must be at the start of a token: asked at the E of SEND, it would take the rest of the
// word for END.
bool Lexer::isMark() const
{
    const char c = m_text[m_pos];
    if (c == '{' || c == '}')
        return true;
    if (c != 'B' && c != 'b' && c != 'E' && c != 'e')
        return false;
    size_t end = m_pos;
    while (end < m_text.size() && isWordChar(m_text[end]))
        ++end;
    const std::string_view word = m_text.substr(m_pos, end - m_pos);
    // Words of any length but five are set against END, and the length test below then refuses
    // those that do not have three letters.
    const std::string_view keyword = word.size() == 5 ? "BEGIN" : "END";
    if (word.size() != keyword.size())
        return false;
    for (size_t i = 0; i < word.size(); ++i)
        if (upper(word[i]) != keyword[i])
            return false;
    return true;
}

// Moves past a string whose characters begin at from, as scanToken would, without making it.
void Lexer::passString(size_t from)
{
    // Must agree with scanToken on where a string ends, doubled quotes and continued lines
    // included, or Next and NextMark would read the text after it differently.
    const size_t line = m_line;
    m_pos = from;
    for (;;) {
        if (m_pos >= m_text.size() || isLineEnd(m_text[m_pos]))
            throw SourceError(KVF_TR("kvf::ScriptSource", "unterminated string"), line);
        const char s = m_text[m_pos];
        if (s == '"') {
            if (m_pos + 1 < m_text.size() && m_text[m_pos + 1] == '"') {
                m_pos += 2;
                continue;
            }
            ++m_pos;
            return;
        }
        if (s == '\\' && m_pos + 1 < m_text.size()) {
            if (isLineEnd(m_text[m_pos + 1])) {
                m_pos = pastLineEnd(m_text, m_pos + 1);
                ++m_line;
            } else {
                m_pos += 2; // whatever the escape, the character after the backslash is in the string
            }
            continue;
        }
        ++m_pos;
    }
}

// The text of the directive line at '#', without the '#', its comments and its line ends:
// a backslash at the end of a line continues it on the next one. A view of the text itself,
// or where comments or continuations were taken out, of built.
std::string_view Lexer::directiveText(std::string &built)
{
    // m_pos is left at the line end or the end of the text, where next() goes on and counts the
    // line. m_line moves here only for line ends inside the directive, at continuations and in
    // comments.
    ++m_pos;
    // Most lines hold no continuation, comment or string: they are their text as it stands.
    const size_t start = m_pos;
    size_t end = start;
    while (end < m_text.size() && !hasClass(m_text[end], kLineEnd | kLineTurn))
        ++end;
    if (end == m_text.size() || isLineEnd(m_text[end])) {
        m_pos = end;
        return m_text.substr(start, end - start);
    }
    // A backslash, slash or quote was met. m_pos has not moved, so the line is put together again
    // from its first character.
    std::string &text = built;
    while (m_pos < m_text.size()) {
        const char c = m_text[m_pos];
        if (isLineEnd(c))
            break;
        const char next = m_pos + 1 < m_text.size() ? m_text[m_pos + 1] : '\0';
        if (c == '\\' && isLineEnd(next)) {
            m_pos = pastLineEnd(m_text, m_pos + 1);
            ++m_line;
            // The blank keeps the last word of one line and the first of the next apart.
            text += ' ';
            continue;
        }
        if (c == '/' && next == '/') {
            skipLine();
            break;
        }
        if (c == '/' && next == '*') {
            // A comment may go over several lines; the directive goes on behind it.
            blockComment(&text);
            continue;
        }
        if (c == '"') { // copied whole, so that no // inside it starts a comment
            text += c;
            ++m_pos;
            // A string left open ends with the line and raises nothing here. In a #define, Prepare
            // meets it when the value is asked for.
            while (m_pos < m_text.size() && !isLineEnd(m_text[m_pos])) {
                const char s = m_text[m_pos++];
                text += s;
                // The character after a backslash is copied along with it, so an escaped quote
                // does not end the string.
                if (s == '\\' && m_pos < m_text.size() && !isLineEnd(m_text[m_pos]))
                    text += m_text[m_pos++];
                else if (s == '"')
                    break;
            }
            continue;
        }
        text += c;
        ++m_pos;
    }
    return text;
}

void Lexer::directive()
{
    // Taken before directiveText moves m_pos and perhaps m_line, so that definitions and warnings
    // name the place of the '#'.
    const size_t offset = m_pos;
    const size_t line = m_line;
    // text, name and rest may be views into built, so it must stay alive and unchanged while they
    // are used.
    std::string built;
    const std::string_view text = directiveText(built);
    size_t pos = 0;
    while (pos < text.size() && isBlank(text[pos]))
        ++pos;
    const size_t nameStart = pos;
    while (pos < text.size() && isWordChar(text[pos]))
        ++pos;
    const std::string_view name = text.substr(nameStart, pos - nameStart);
    const std::string_view rest = text.substr(pos);

    if (name == "if" || name == "ifdef" || name == "ifndef") {
        // A condition that is not worked out, #ifdef and #ifndef among them, counts as true: its
        // first branch is read and its #else is not.
        bool taken = true;
        if (name == "if")
            if (const std::optional<uint32_t> value = literalCondition(rest))
                taken = *value != 0;
        const bool enclosing = active();
        // Inside an untaken branch the new level counts as taken from the start, so none of its
        // #elif or #else lines can turn it on.
        m_ifs.push_back({enclosing && taken, !enclosing || taken, line});
    } else if (name == "elif" || name == "else") {
        if (m_ifs.empty())
            return conditionalWithoutIf(name, line);
        IfLevel &level = m_ifs.back();
        // One branch of a level is read at most. For #if 0, #elif 1, #else the level's taken goes
        // false, true, true, and only the #elif branch is active.
        bool taken = !level.taken;
        if (taken && name == "elif")
            if (const std::optional<uint32_t> value = literalCondition(rest))
                taken = *value != 0;
        level.active = parentActive() && taken;
        level.taken = level.taken || taken;
    } else if (name == "endif") {
        if (m_ifs.empty())
            return conditionalWithoutIf(name, line);
        m_ifs.pop_back();
    } else if (active() && m_includer && name == "include") {
        // IncludeReader reads the whole file within this call, so its definitions are recorded
        // before those further down and offsets keep rising.
        m_includer->Include(rest, line, offset);
    } else if (active() && m_defines && (name == "define" || name == "undef")) {
        // A line put together from several is kept: the definitions point into it.
        const bool definition = name == "define";
        // When built is not empty, text is a view of it, so the same pos finds the rest in the
        // kept string. name and rest must not be read after the move, which is why the kind of
        // directive is noted before it.
        const std::string_view kept = built.empty() ? rest : m_defines->Keep(std::move(built)).substr(pos);
        if (definition) {
            define(kept, offset, line);
        } else {
            // An #undef is recorded like a definition: the name is gone from this offset on and
            // keeps its earlier value for places before it.
            Definition removal;
            const std::string_view removed = trimmed(kept);
            removal.name = removed.substr(0, removed.find_first_of(" \t"));
            removal.offset = recordedOffset(offset);
            removal.file = static_cast<uint32_t>(m_file);
            removal.line = line;
            removal.removed = true;
            m_defines->Add(std::move(removal));
        }
    }
    m_lineStart = false;
}

// A script taken from the middle of a conditional block: the line is passed over.
void Lexer::conditionalWithoutIf(std::string_view name, size_t line)
{
    // No level is opened or closed, so the text after the line is read as before.
    if (m_includer)
        m_includer->Warn(line, Format(KVF_TR("kvf::ScriptSource", "%1 without #if is passed over"), {"#" + std::string(name)}));
    m_lineStart = false;
}

// text must be a view that lasts as long as Defines, as name and value are cut from it. The value
// is not looked at here; Prepare splits it when it is first needed.
void Lexer::define(std::string_view text, size_t offset, size_t line)
{
    size_t pos = 0;
    while (pos < text.size() && isBlank(text[pos]))
        ++pos;
    const size_t nameStart = pos;
    while (pos < text.size() && isWordChar(text[pos]))
        ++pos;
    if (pos == nameStart)
        return; // "#define" with no name defines nothing
    Definition definition;
    definition.name = text.substr(nameStart, pos - nameStart);
    // Keeps the character right after the name, by which Prepare tells a macro with arguments,
    // F(x), from a value in parentheses, F (x).
    definition.text = text.substr(pos);
    definition.offset = recordedOffset(offset);
    definition.file = static_cast<uint32_t>(m_file);
    definition.line = line;
    m_defines->Add(std::move(definition));
}

// Splits a definition's text into tokens on the first call and keeps the outcome, failures
// included. A set unusable holds the pattern of a message; an empty body without it is a #define
// that has no value.
const Definition::Prepared &Defines::Prepare(const Definition &definition) const
{
    // Evaluator::name holds the returned reference while it prepares further names, so m_prepared
    // must keep its values in place as it grows.
    const auto [place, added] = m_prepared.try_emplace(IndexOf(&definition));
    Definition::Prepared &value = place->second;
    if (!added)
        return value;
    const std::string_view text = definition.text;
    // A parenthesis right after the name makes a macro with arguments, which numbers do not use.
    if (!text.empty() && text[0] == '(') {
        // Kept untranslated: Evaluator::name translates the pattern and puts the definition's name
        // in for %1 when it makes the message.
        value.unusable = KVF_TRANSLATE_NOOP("kvf::ScriptSource", "%1 takes arguments: it cannot stand for a number");
        return value;
    }
    size_t pos = 0;
    for (;;) {
        while (pos < text.size() && static_cast<unsigned char>(text[pos]) <= 32)
            ++pos;
        if (pos >= text.size())
            return value;
        if (value.body.size() == kMaxBodyTokens) {
            value.unusable = KVF_TRANSLATE_NOOP("kvf::ScriptSource", "%1 is too long: it cannot stand for a number");
            // Nothing of the body is kept, so its beginning cannot pass for the whole value.
            value.body.clear();
            return value;
        }
        size_t bodyLine = definition.line;
        try {
            value.body.push_back(scanToken(text, pos, bodyLine));
        } catch (const SourceError &) {
            // An unclosed string in a #define spoils that definition only.
            value.unusable =
                KVF_TRANSLATE_NOOP("kvf::ScriptSource", "%1 holds an unterminated string: it cannot stand for a number");
            value.body.clear();
            return value;
        }
    }
}

// ---- Evaluator ----------------------------------------------------------------------------------

namespace {

// What a name that cannot be worked out counts in a Lenient reading.
Value guessedZero()
{
    // guessed is handed on to the results worked out from this value, so a caller can tell an
    // unknown 0 from a real one.
    Value value;
    value.guessed = true;
    return value;
}

} // namespace

// Does not return: it ends in a throw, and callers such as primary go on to use a value that is
// present only if it was not called.
void Evaluator::fail(const std::string &message, size_t line, bool overflow) const
{
    std::string text = message;
    if (m_within) {
        // A line of an included file is not a line of the script: the place of use is named.
        text = Format(KVF_TR("kvf::ScriptSource", "%1 (in %2)", "a message and the #define it arose in"),
                      {text, m_defines.Named(*m_within)});
        if (m_within->file != 0)
            line = 0;
    }
    if (!line)
        line = m_line;
    if (overflow)
        throw OverflowError(text, line);
    throw ScriptError(text, line);
}

// Reads one expression and leaves the first token that cannot continue it in source. A Syntax
// reading checks the form only, and its value means nothing; Strict throws for a name without a
// value; Lenient counts such a name as a guessed 0 but still throws for a malformed expression.
Value Evaluator::Parse(TokenSource &source, EvalMode mode, size_t offset, size_t line)
{
    m_mode = mode;
    m_offset = offset;
    m_line = line;
    m_within = nullptr;
    if (mode != EvalMode::Syntax) {
        // Cached values hold while the same definitions are in force. Any change clears both
        // caches, since a value may rest on other names that were redefined.
        const size_t generation = m_defines.Generation(offset);
        if (generation != m_generation) {
            m_cache[0].clear();
            m_cache[1].clear();
            m_generation = generation;
        }
    }
    return expression(source, 0);
}

// The resource compiler gives its operators + - | & no precedence: they apply left to right.
// * / and % (which other resource compilers take) bind more tightly, as in C.
Value Evaluator::expression(TokenSource &source, size_t depth)
{
    // 1 | 1 + 1 is (1 | 1) + 1 = 2 here, where C gives 3. The loop ends at the first token that is
    // no such operator without taking it; primary, for one, then looks for ')' there.
    Value left = term(source, depth);
    for (;;) {
        const Token &next = source.Peek();
        if (next.type != TokenType::Punct || next.text.size() != 1)
            return left;
        const char op = next.text[0];
        if (op != '+' && op != '-' && op != '|' && op != '&')
            return left;
        const size_t line = source.Take().line;
        const Value right = term(source, depth);
        Value result;
        if (op == '+' || op == '-') {
            result = arithmetic(op, left, right, line);
        } else {
            result.bits = op == '|' ? left.bits | right.bits : left.bits & right.bits;
            result.negative = left.negative || right.negative;
        }
        // "a | NOT b" clears the bits of b.
        result.bits &= ~right.cleared;
        // Handed on so that a NOT inside parentheses or a #define still acts on what stands to its
        // left: with S defined as NOT 0x10000, 0x50010000 | S is 0x50000000.
        result.cleared = left.cleared | right.cleared;
        // A negative number needs its top bit: -1 & 15 leaves the bits 0xF, which are 15 and not
        // negative.
        result.negative = result.negative && (result.bits & 0x80000000u) != 0;
        result.guessed = result.guessed || left.guessed || right.guessed;
        left = result;
    }
}

Value Evaluator::term(TokenSource &source, size_t depth)
{
    // Operands come from unary, which makes these operators bind first: of 2 + 3 * 4, expression
    // gets 2 and then 12.
    Value left = unary(source, depth);
    for (;;) {
        const Token &next = source.Peek();
        if (next.type != TokenType::Punct || next.text.size() != 1 ||
            (next.text[0] != '*' && next.text[0] != '/' && next.text[0] != '%'))
            return left;
        // Copied, because unary moves the source on before the operator's text and line are used.
        const Token op = source.Take();
        const Value right = unary(source, depth);
        Value result = arithmetic(op.text[0], left, right, op.line);
        result.bits &= ~right.cleared;
        result.cleared = left.cleared | right.cleared;
        result.negative = result.negative && (result.bits & 0x80000000u) != 0;
        result.guessed = result.guessed || left.guessed || right.guessed;
        left = result;
    }
}

// One step of arithmetic on whole numbers. A result outside -2^31 to 2^32 - 1 fits neither a
// signed nor an unsigned 32-bit number: in a Strict reading that is an error, in a Lenient one
// it wraps around as the resource compiler's 32-bit arithmetic does.
Value Evaluator::arithmetic(char op, const Value &left, const Value &right, size_t line) const
{
    // A Syntax reading has no real operands, so a division by their zeros must not count as a
    // fault.
    if (m_mode == EvalMode::Syntax)
        return {};
    const int64_t a = left.Number();
    const int64_t b = right.Number();
    // The operands lie within -2^31 to 2^32 - 1: sums and differences fit 64 bits, and so do
    // products but those of two large positive numbers, which fit 64 bits unsigned.
    int64_t result = 0;
    switch (op) {
    case '+':
        result = a + b;
        break;
    case '-':
        result = a - b;
        break;
    case '*':
        if (__builtin_mul_overflow(a, b, &result)) {
            // 4294967295 * 4294967295 = 18446744065119617025 is above 2^63 - 1 but below 2^64, so
            // the unsigned product is exact and the message can show it.
            const uint64_t product = static_cast<uint64_t>(a) * static_cast<uint64_t>(b);
            result = static_cast<int64_t>(product); // its low 32 bits are the wrapped value
            if (m_mode == EvalMode::Strict)
                fail(std::to_string(a) + " * " + std::to_string(b) + " = " + std::to_string(product), line, true);
            Value wrapped;
            wrapped.bits = static_cast<uint32_t>(product);
            return wrapped;
        }
        break;
    default: // '/' and '%', which round towards 0 as in C
        if (b == 0) {
            if (m_mode == EvalMode::Strict)
                fail(KVF_TR("kvf::ScriptSource", "a division by 0"), line);
            Value nothing;
            // The divisor may itself be a guessed 0, so a Lenient reading goes on with a guessed 0
            // in turn.
            nothing.guessed = true;
            return nothing;
        }
        // In 64 bits even -2147483648 / -1 has a result, 2147483648, which the test below accepts
        // as an unsigned number.
        result = op == '/' ? a / b : a % b;
        break;
    }
    Value value;
    // The low 32 bits: -1 gives 0xFFFFFFFF, and 4294967295 + 2 gives 1.
    value.bits = static_cast<uint32_t>(static_cast<uint64_t>(result));
    if (result < int64_t(INT32_MIN) || result > int64_t(UINT32_MAX)) {
        if (m_mode == EvalMode::Strict)
            fail(std::to_string(a) + ' ' + op + ' ' + std::to_string(b) + " = " + std::to_string(result), line, true);
        return value; // wrapped around
    }
    value.negative = result < 0;
    return value;
}

Value Evaluator::unary(TokenSource &source, size_t depth)
{
    // Signs, NOT, parentheses and names each add to depth, and each round of the recursion comes
    // through here. As a LimitError, the fault also ends a Lenient reading inside a #define.
    if (depth > kMaxDepth)
        throw LimitError(KVF_TR("kvf::ScriptSource", "the expression is nested too deeply"), m_line);
    const Token &next = source.Peek();
    if (IsPunct(next, '-') || IsPunct(next, '+') || IsPunct(next, '~')) {
        const Token op = source.Take();
        const Value operand = unary(source, depth + 1);
        Value result;
        if (op.text[0] == '-') {
            const int64_t negated = -operand.Number();
            result.bits = static_cast<uint32_t>(static_cast<uint64_t>(negated));
            // -2147483648 still fits 32 bits, the negation of 2147483649 does not. A Lenient
            // reading then keeps the wrapped bits.
            if (negated >= int64_t(INT32_MIN))
                result.negative = negated < 0;
            else if (m_mode == EvalMode::Strict)
                fail(Format(KVF_TR("kvf::ScriptSource", "the negation of %1"), {std::to_string(operand.Number())}), op.line,
                     true);
        } else if (op.text[0] == '~') {
            // A complement is read as C reads ~ on an int: ~0 is -1.
            result.bits = ~operand.bits;
            result.negative = (result.bits & 0x80000000u) != 0;
        } else {
            result = operand;
            // Behind a sign the operand is a plain number, so bits a NOT under it would clear are
            // not handed on.
            result.cleared = 0;
        }
        result.guessed = operand.guessed;
        return result;
    }
    if (IsWord(next, "NOT")) {
        source.Take();
        const Value operand = unary(source, depth + 1);
        Value result;
        // NOT adds no bits of its own; it names bits that expression takes from what stands to the
        // left. It binds like a sign, so NOT 1 | 2 is (NOT 1) | 2.
        result.cleared = operand.bits;
        result.guessed = operand.guessed;
        return result;
    }
    return primary(source, depth);
}

Value Evaluator::primary(TokenSource &source, size_t depth)
{
    const Token &next = source.Peek();
    if (next.type == TokenType::Number) {
        const Token token = source.Take();
        if (m_mode == EvalMode::Syntax)
            return {};
        const std::optional<uint32_t> value = numberValue(token.text);
        if (!value)
            fail(Format(KVF_TR("kvf::ScriptSource", "%1 is not a number"), {Describe(token)}), token.line);
        return Value{*value, 0};
    }
    // BEGIN and END are words as well, but they belong to the block around the expression: they
    // stay in source and are reported as a missing number.
    if (next.type == TokenType::Word && !IsBlockStart(next) && !IsBlockEnd(next))
        return name(source.Take(), depth);
    if (IsPunct(next, '(')) {
        source.Take();
        const Value inner = expression(source, depth + 1);
        if (!IsPunct(source.Peek(), ')'))
            fail(Format(KVF_TR("kvf::ScriptSource", "')' is expected, found %1"), {Describe(source.Peek())}),
                 source.Peek().line);
        source.Take();
        return inner;
    }
    fail(Format(KVF_TR("kvf::ScriptSource", "a number is expected, found %1"), {Describe(next)}), next.line);
}

// Asks the definitions in force at m_offset first, then the built-in names. A definition's body is
// worked out as an expression of its own and not put in as text: with N defined as 1 + 2, N * 2 is
// 6, not 5.
Value Evaluator::name(const Token &token, size_t depth)
{
    if (m_mode == EvalMode::Syntax)
        return {};
    const bool strict = m_mode == EvalMode::Strict;
    const Definition *definition = m_defines.Find(token.text, m_offset);
    if (definition && !definition->removed) {
        const Definition::Prepared &prepared = m_defines.Prepare(*definition);
        if (!prepared.unusable.empty()) {
            if (strict)
                fail(Format(Translate("kvf::ScriptSource", prepared.unusable.c_str()), {m_defines.Named(*definition)}),
                     token.line);
            return guessedZero();
        }
        const size_t index = m_defines.IndexOf(definition);
        // One cache per mode, because a definition that cannot be worked out has a value, the
        // guessed 0, in a Lenient reading only.
        std::unordered_map<size_t, Value> &cache = m_cache[strict ? 0 : 1];
        if (const auto cached = cache.find(index); cached != cache.end())
            return cached->second;
        // Charged when a body is really worked out, not for a cached name. Parse does not set the
        // sum back, so it runs on over the expressions of one Evaluator.
        m_steps += prepared.body.size() + 1;
        if (m_steps > kMaxSteps)
            throw LimitError(KVF_TR("kvf::ScriptSource", "the #define names take too long to work out"), m_line);
        // Definitions may have been added since the last reading; room is made for all there are
        // now.
        if (m_inProgress.size() <= index)
            m_inProgress.resize(m_defines.Size());
        // The name was met again while its own body is being worked out, as with A defined as B
        // and B as A.
        if (m_inProgress[index])
            throw LimitError(Format(KVF_TR("kvf::ScriptSource", "%1 refers back to itself"), {m_defines.Named(*definition)}),
                             m_line);
        // Marks the definition as being worked out, and names it in messages, until it is done.
        struct Expansion
        {
            Evaluator &evaluator;
            size_t index;
            const Definition *within;
            // The outer definition is kept in within, so nested expansions give m_within back in
            // turn.
            Expansion(Evaluator &e, size_t i, const Definition *definition)
                : evaluator(e), index(i), within(std::exchange(e.m_within, definition))
            {
                evaluator.m_inProgress[index] = true;
            }
            // Runs on an exception too; otherwise a later reading would take the name for one that
            // refers back to itself.
            ~Expansion()
            {
                evaluator.m_inProgress[index] = false;
                evaluator.m_within = within;
            }
        };
        Value value;
        bool whole = false;
        try {
            const Expansion expansion(*this, index, definition);
            VectorSource body(prepared.body);
            if (!prepared.body.empty()) {
                value = expression(body, depth + 1);
                // expression stops at the first token it cannot use: for the body "1 2" that is
                // the 2, and the name counts as no number.
                whole = body.Peek().type == TokenType::End;
            }
        } catch (const LimitError &) {
            // Caught first because a LimitError is a ScriptError too, and the next handler would
            // turn it into a 0 in a Lenient reading.
            throw;
        } catch (const ScriptError &) {
            if (strict)
                throw;
            // For a style, a #define this reader cannot work out counts 0, as a name from a header.
        }
        if (!whole) {
            // The expansion has ended, so m_within is the outer definition again and the message
            // does not name this one twice.
            if (strict)
                fail(Format(prepared.body.empty() ? KVF_TR("kvf::ScriptSource", "%1 has no value")
                                                  : KVF_TR("kvf::ScriptSource", "%1 is not a number"),
                            {m_defines.Named(*definition)}),
                     token.line);
            value = guessedZero();
        }
        // An exception leaves nothing in the cache; what is stored is a finished value or a
        // guessed 0.
        cache[index] = value;
        return value;
    }
    const auto &builtins = builtinNames();
    if (const auto found = builtins.find(token.text); found != builtins.end())
        return Value{found->second, 0};
    if (strict)
        fail(Format(KVF_TR("kvf::ScriptSource", "'%1' is not defined"), {token.text}), token.line);
    return guessedZero();
}

// ---- Included files -----------------------------------------------------------------------------

namespace {

// Include limits: real scripts include a few files, a few levels deep.
constexpr size_t kMaxIncludeDepth = 32;
constexpr size_t kMaxIncludedFiles = 1000;
// 64 << 20 = 67108864 bytes, summed over the files as read, before they are decoded.
constexpr size_t kMaxIncludedBytes = 64u << 20;

// The headers of the system and of its class libraries, by their lower-case names: not read.
bool isSystemHeader(std::string_view name)
{
    static const std::set<std::string, std::less<>> headers = {
        "windows.h",  "winres.h",  "winresrc.h", "afxres.h",  "afxres.rh",  "commctrl.h", "commctrl.rh",
        "winuser.h",  "winuser.rh", "winnt.h",   "winnt.rh",  "windef.h",   "richedit.h", "dlgs.h",
        "winver.h",   "verrsrc.h", "ntverp.h",   "prsht.h",   "sdkddkver.h", "atlres.h",  "shellapi.h",
        "shlobj.h",   "mmsystem.h", "ver.h",     "afxres.rc", "afxprint.rc", "afxolecl.rc", "afxolesv.rc",
        "afxdb.rc",   "afxctl.rc"};
    // Only the last part of the name is compared, in lower case: <Windows.h> and sdk/WinRes.h are
    // both passed over, and so is a script's own header that bears a listed name.
    const size_t slash = name.find_last_of("/\\");
    std::string base(slash == std::string_view::npos ? name : name.substr(slash + 1));
    for (char &c : base)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return headers.count(base) != 0;
}

std::string folderOf(const std::string &path)
{
    // "a/b.h" gives "a", "/b.h" gives "/", and "b.h" gives an empty text, with which joined leaves
    // a name as it is.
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
    target = trimmed(target);
    if (target.size() < 2 || (target.front() != '"' && target.front() != '<'))
        return std::nullopt;
    // The search begins behind the opening mark, and what follows the closing one is ignored. A
    // name that is empty or not closed gives none.
    const size_t end = target.find(target.front() == '"' ? '"' : '>', 1);
    if (end == std::string_view::npos || end == 1)
        return std::nullopt;
    std::string name(target.substr(1, end - 1));
    std::replace(name.begin(), name.end(), '\\', '/');
    // "res\\app.rc2" is written with doubled backslashes as often as with single ones.
    name.erase(std::unique(name.begin(), name.end(), [](char a, char b) { return a == '/' && b == '/'; }), name.end());
    return name;
}

std::string lowerAscii(std::string text)
{
    for (char &c : text)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return text;
}

// The path of an existing file or folder that is path but for ASCII case, or an empty one.
std::filesystem::path withoutCase(const std::filesystem::path &path, size_t depth = 0)
{
    namespace fs = std::filesystem;
    // The path is tried as written first. If it is missing, the parent is settled in the same way
    // and then searched for an entry that differs in ASCII case only: Res/App.H finds res/app.h.
    // If several fit, the one the folder lists first is taken.
    std::error_code error;
    if (fs::exists(path, error))
        return path;
    const fs::path name = path.filename();
    // depth counts the parts walked up so far and so bounds the recursion.
    if (name.empty() || depth > 64)
        return {};
    fs::path parent = path.parent_path();
    if (!parent.empty()) {
        parent = withoutCase(parent, depth + 1);
        if (parent.empty())
            return {};
    }
    // A folder's listing holds neither "." nor "..", so these are joined to the parent and not
    // searched for.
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

// Stands for one text being lexed, the script or an included file, and hands the lexer's calls on
// to the reader together with that text's file number, folder and offset. It must not outlive the
// reader.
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

// Defined here, where Scope is a complete type, as the destructor of the unique_ptr needs it to
// be.
IncludeReader::~IncludeReader() = default;

// Meant for the Lexer of the script itself; the reference holds as long as this reader.
Includer &IncludeReader::Script()
{
    return *m_script;
}

void IncludeReader::warn(size_t file, size_t line, std::string message)
{
    m_warnings.push_back({m_defines.FileName(file), line, std::move(message)});
}

// Reads one file with a Lexer of its own for its definitions and further includes; its tokens are
// dropped. A file that is missing, too large or over a limit leaves a warning, and the including
// text is read on.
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
        // Each folder is searched and named in the warning once, even if the including file lies
        // in the script's own folder.
        if (std::find(folders.begin(), folders.end(), folder) == folders.end())
            folders.push_back(folder);
    };
    // An absolute path is tried only as it stands: with an empty folder, joined gives the name
    // back unchanged.
    if (name->front() == '/') {
        search(std::string());
    } else {
        search(from.folder);
        search(m_script->folder);
        for (const std::string &folder : m_options.folders)
            search(folder);
    }
    const auto read = m_options.read ? m_options.read : ReadIncludedFile;
    IncludedFile file;
    std::string path;
    for (const std::string &folder : folders) {
        path = joined(folder, *name);
        file = read(path);
        // The first folder that has the file decides, even if the file turns out too large; later
        // folders are not asked.
        if (file.status != IncludedFile::Status::Missing)
            break;
    }
    const std::string quoted = "'" + *name + "'";
    if (file.status == IncludedFile::Status::Missing) {
        std::vector<std::string> places;
        for (const std::string &folder : folders)
            places.push_back(folder.empty() ? std::string(".") : folder);
        warn(from.file, line, Format(KVF_TR("kvf::ScriptSource", "%1 is not found (looked in %2)"), {quoted, CommaList(places)}));
        return;
    }
    // The size is tested as well, because a reading function from the options may hand over more
    // bytes without setting the status.
    if (file.status == IncludedFile::Status::TooLarge || file.bytes.size() > kIncludedFileLimit) {
        warn(from.file, line,
             Format(KVF_TR("kvf::ScriptSource", "%1 is larger than %2 MiB and is not read"),
                    {quoted, std::to_string(kIncludedFileLimit >> 20)}));
        return;
    }
    // Must be the same for one file however it is reached, or the file would be read twice and a
    // circle of includes would go on to the depth limit.
    const std::string identity = file.identity.empty() ? path : file.identity;
    // m_open holds the files still being read, and these are in m_read too, so this test must come
    // before the one below for the warning to be given.
    if (std::find(m_open.begin(), m_open.end(), identity) != m_open.end()) {
        warn(from.file, line, Format(KVF_TR("kvf::ScriptSource", "%1 includes itself; it is not read again"), {quoted}));
        return;
    }
    if (m_read.count(identity))
        return; // read before: its definitions count already
    // Worked out after the tests for files met before, so a repeated include raises no warning
    // about a limit.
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
    // Counted before file.bytes is moved from below.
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
    // Each definition needs a '#', so their number is an upper bound; a '#' elsewhere only
    // reserves a little more. At the end of the text memchr gets the length 0 and returns null.
    for (const char *at = text.data(), *end = at + text.size();
         (at = static_cast<const char *>(std::memchr(at, '#', static_cast<size_t>(end - at)))) != nullptr; ++at)
        ++marks;
    m_defines.Reserve(marks);
    Lexer lexer(text, &m_defines, &scope);
    // For nested includes this is the place of the outermost #include: a header included at offset
    // 100 and the files it includes in turn all count from 100.
    lexer.RecordAs(index, scope.offset);
    m_open.push_back(identity);
    try {
        // The marks themselves are of no use here; NextMark is asked because it carries out the
        // directives without making a token of each word and string.
        while (lexer.NextMark().type != TokenType::End) {
        }
    } catch (const SourceError &error) {
        // Definitions recorded before the fault stay in force.
        warn(index, error.line(), Format(KVF_TR("kvf::ScriptSource", "%1; the rest of the file is not read"), {error.what()}));
    }
    m_open.pop_back();
}

} // namespace rc

// Finds the file without regard to ASCII case and reads it in one go. If there is no regular file,
// or its size or bytes cannot be had, the result is returned with the status it was made with.
IncludedFile ReadIncludedFile(const std::string &path)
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
    // Tested before memory is taken for the bytes.
    if (size > kIncludedFileLimit) {
        file.status = IncludedFile::Status::TooLarge;
        return file;
    }
    std::ifstream stream(found, std::ios::binary);
    std::string bytes(static_cast<size_t>(size), '\0');
    // Fails if fewer than size bytes can be read, for instance when the file has been shortened
    // meanwhile; a partly read text is not handed on.
    if (!stream.read(bytes.data(), static_cast<std::streamsize>(size)))
        return file;
    file.status = IncludedFile::Status::Read;
    file.bytes = std::move(bytes);
    // Resolves links and ".." parts, so a file reached in two ways gets one identity. If that
    // fails, the path as found is used.
    const fs::path canonical = fs::weakly_canonical(found, error);
    file.identity = error ? found.string() : canonical.string();
    return file;
}

} // namespace kvf
