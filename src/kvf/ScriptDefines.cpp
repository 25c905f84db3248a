// The definitions of a resource script: a table of names kept at most half full, the
// definition that counts at a place, and a definition's value made into tokens on first use.
#include "kvf/ScriptDefines.h"

#include "kvf/Translation.h"

#include <algorithm>
#include <utility>

namespace kvf::rc {

namespace {

constexpr size_t kMaxBodyTokens = 4096; // of one #define

} // namespace

// The texts sit in a deque, whose elements stay put when more are appended, so views handed out
// earlier stay valid.
std::string_view Defines::Keep(std::string text)
{
    return m_kept.emplace_back(std::move(text));
}

// Linear probing: the mask needs a power-of-two size, and the loop ends for an unknown name only
// because some slot is empty. The table must have slots already, which Add and Find each see to.
size_t Defines::slotOf(std::string_view name) const
{
    const size_t mask = m_slots.size() - 1;
    for (size_t slot = NameHash(name) & mask;; slot = (slot + 1) & mask) {
        const uint32_t held = m_slots[slot];
        if (held == 0 || m_all[held - 1].name == name)
            return slot;
    }
}

void Defines::growSlots(size_t names)
{
    // With 16 slots, 8 names still fit; a ninth needs 18, so the size doubles to 32.
    if (names * 2 <= m_slots.size())
        return;
    size_t size = 16;
    while (size < names * 2)
        size *= 2;
    std::vector<uint32_t> old(size, 0);
    m_slots.swap(old);
    // A name's slot depends on the table's size, so each entry is placed anew by slotOf, which
    // already probes the larger table.
    for (const uint32_t held : old)
        if (held != 0)
            m_slots[slotOf(m_all[held - 1].name)] = held;
}

void Defines::Reserve(size_t more)
{
    m_all.reserve(m_all.size() + more);
    growSlots(m_names + more);
}

void Defines::Add(Definition definition)
{
    // Growing comes before the slot is looked up, as it moves the entries.
    growSlots(m_names + 1);
    const size_t slot = slotOf(definition.name);
    if (m_slots[slot] == 0) {
        m_slots[slot] = static_cast<uint32_t>(m_all.size() + 1);
        ++m_names;
    } else {
        // The slot goes on naming the first definition. If definitions 3 and 7 share a name, the
        // slot holds 4 and the list becomes {3, 7}.
        const size_t first = m_slots[slot] - 1;
        std::vector<size_t> &all = m_redefined[first];
        if (all.empty())
            all.push_back(first);
        all.push_back(m_all.size());
    }
    m_all.push_back(definition);
}

// An #undef is returned like a #define, so the caller must check removed. The pointer leads into
// m_all and is good only until that vector reallocates.
const Definition *Defines::Find(std::string_view name, size_t offset) const
{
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
    // The search relies on definitions being added in order of offset. With offsets 10, 50 and 90,
    // a place at 60 gets the one at 50.
    const auto after =
        std::partition_point(all.begin(), all.end(), [&](size_t i) { return m_all[i].offset < offset; });
    if (after == all.begin())
        return nullptr;
    return &m_all[*(after - 1)];
}

size_t Defines::AddFile(std::string path)
{
    // m_files starts with an empty name for the script, so the first file added gets number 1.
    m_files.push_back(std::move(path));
    return m_files.size() - 1;
}

std::string Defines::Named(const Definition &definition) const
{
    const std::string name = "#define " + std::string(definition.name);
    if (definition.file == 0)
        return name;
    return Format(KVF_TR("kvf::ScriptSource", "%1 at %2:%3", "a #define and the file and line it stands at"),
                  {name, m_files[definition.file], std::to_string(definition.line)});
}

size_t Defines::Generation(size_t offset) const
{
    return static_cast<size_t>(
        std::partition_point(m_all.begin(), m_all.end(), [&](const Definition &d) { return d.offset < offset; }) -
        m_all.begin());
}

const Definition::Prepared &Defines::Prepare(const Definition &definition) const
{
    // The key is the index, as addresses change when m_all grows; definition must therefore be an
    // element of m_all, not a copy. Failures are kept too.
    const auto [place, added] = m_prepared.try_emplace(IndexOf(&definition));
    Definition::Prepared &value = place->second;
    if (!added)
        return value;
    const std::string_view text = definition.text;
    // A parenthesis right after the name makes a macro with arguments, which numbers do not use.
    if (!text.empty() && text[0] == '(') {
        value.unusable = KVF_TRANSLATE_NOOP("kvf::ScriptSource", "%1 takes arguments: it cannot stand for a number");
        return value;
    }
    size_t pos = 0;
    for (;;) {
        // Without the cast, bytes above 127 could count as negative and be skipped as blanks.
        while (pos < text.size() && static_cast<unsigned char>(text[pos]) <= 32)
            ++pos;
        if (pos >= text.size())
            return value;
        if (value.body.size() == kMaxBodyTokens) {
            value.unusable = KVF_TRANSLATE_NOOP("kvf::ScriptSource", "%1 is too long: it cannot stand for a number");
            value.body.clear();
            return value;
        }
        size_t bodyLine = definition.line;
        try {
            value.body.push_back(ScanToken(text, pos, bodyLine));
        } catch (const SourceError &) {
            // An unclosed string in a #define spoils that definition only.
            value.unusable =
                KVF_TRANSLATE_NOOP("kvf::ScriptSource", "%1 holds an unterminated string: it cannot stand for a number");
            value.body.clear();
            return value;
        }
    }
}

} // namespace kvf::rc
