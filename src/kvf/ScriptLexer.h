#pragma once
// The lexer of a decoded resource script: its tokens with comments removed and the preprocessor
// lines carried out as it walks the text (#if, #ifdef, #ifndef, #elif, #else and #endif; #define
// and #undef recorded in Defines; #include handed to an Includer), and a quick walk that looks at
// the block marks alone.
#include "kvf/ScriptScanner.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kvf::rc {

class Defines;

// What the first reading of a file hands on besides its tokens: its #include lines, and the
// faults of its preprocessor lines, which are passed over with a warning.
class Includer
{
public:
    virtual ~Includer() = default;
    // An #include in a branch that is read: what follows the word, its line and the offset of its '#'.
    virtual void Include(std::string_view target, size_t line, size_t offset) = 0;
    virtual void Warn(size_t line, std::string message) = 0;
};

// Walks the tokens of the decoded text. Lines end with CR LF, a lone CR or a lone LF.
class Lexer
{
public:
    // defines: where #define and #undef are recorded; includer: where #include lines and
    // warnings go. Both are none when the text is read again.
    Lexer(std::string_view text, Defines *defines, Includer *includer = nullptr);
    // For an included file: its definitions are of that file and count from offset of the script.
    void RecordAs(size_t file, size_t offset);
    // Goes on reading at a token read before.
    void Restart(const Token &from);
    Token Next();
    // The next BEGIN, END, { or } (or the end), passing over the tokens between them.
    Token NextMark();

private:
    struct IfLevel
    {
        bool active;
        bool taken;
        size_t line;
    };

    bool active() const { return m_ifs.empty() || m_ifs.back().active; }
    void skipToPossibleMark();
    bool parentActive() const { return m_ifs.size() < 2 || m_ifs[m_ifs.size() - 2].active; }
    Token next(bool marksOnly);
    bool isMark() const;
    void passString(size_t from);
    void lineEnd();
    void skipLine();
    void blockComment(std::string *into);
    void directive();
    std::string_view directiveText(std::string &built);
    void define(std::string_view text, size_t offset, size_t line);
    size_t recordedOffset(size_t offset) const { return m_recordOffset == SIZE_MAX ? offset : m_recordOffset; }
    void conditionalWithoutIf(std::string_view name, size_t line);

    std::string_view m_text;
    Defines *m_defines;
    Includer *m_includer;
    size_t m_file = 0;
    size_t m_recordOffset = SIZE_MAX; // SIZE_MAX: each definition counts from its own place
    size_t m_pos = 0;
    size_t m_line = 1;
    bool m_lineStart = true;
    std::vector<IfLevel> m_ifs;
};

} // namespace kvf::rc
