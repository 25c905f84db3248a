#pragma once
// The #define and #undef lines of a resource script and of the files it includes, in the order
// of reading: which definition of a name counts at a place of the script, and a definition's
// value as tokens, made when the name is first used.
#include "kvf/ScriptScanner.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kvf::rc {

// One #define or #undef, in the order of reading. Kept small, as a header may hold tens of
// thousands: its value's tokens are made when the name is first used (most names of a header
// never are), and kept by Defines.
struct Definition
{
    std::string_view name;
    std::string_view text; // what follows the name
    size_t offset = 0; // of its '#' in the script, or of the #include that read it: it counts for what comes after
    size_t line = 0;   // in its file
    uint32_t file = 0; // 0: the script; else the included file of that number
    bool removed = false; // #undef

    // Worked out on first use (Defines::Prepare).
    struct Prepared
    {
        // Why the definition cannot stand for a number: it takes arguments, or its body is too
        // long to keep or holds an unclosed string; empty when it can.
        std::string unusable;
        std::vector<Token> body;
    };
};

// The definitions point into the texts they were read from: those texts live as long as the
// definitions (the script's own with the script, the others kept here).
class Defines
{
public:
    void Add(Definition definition);
    // Room for more definitions, so that adding them moves nothing.
    void Reserve(size_t more);
    // Keeps a text for as long as the definitions, which may point into it.
    std::string_view Keep(std::string text);
    // The definition's tokens, made on first use.
    const Definition::Prepared &Prepare(const Definition &definition) const;
    // The definition of name that counts at offset, or none.
    const Definition *Find(std::string_view name, size_t offset) const;
    // How many definitions come before offset: equal numbers mean equal meanings of all names.
    size_t Generation(size_t offset) const;
    size_t IndexOf(const Definition *definition) const { return static_cast<size_t>(definition - m_all.data()); }
    size_t Size() const { return m_all.size(); }
    // The included files, numbered from 1 in the order they were read, by the path they were read from.
    size_t AddFile(std::string path);
    const std::string &FileName(size_t file) const { return m_files[file]; }
    // How a definition is named in a message: "#define X", with its place when it is not the script's.
    std::string Named(const Definition &definition) const;

private:
    // The slot of name in m_slots: the one that holds it, or the empty one where it belongs.
    size_t slotOf(std::string_view name) const;
    void growSlots(size_t names);

    std::vector<Definition> m_all;
    std::vector<std::string> m_files{std::string()};
    // Each name's first definition (its index plus one; 0: empty), found by an open-addressing
    // table kept at most half full: a header of thousands of names costs no allocation for each.
    std::vector<uint32_t> m_slots;
    size_t m_names = 0;
    // The names defined more than once, by their first definition: all their definitions in order.
    std::unordered_map<size_t, std::vector<size_t>> m_redefined;
    mutable std::unordered_map<size_t, Definition::Prepared> m_prepared; // by definition
    std::deque<std::string> m_kept;
};

} // namespace kvf::rc
