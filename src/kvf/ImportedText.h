#pragma once
// A text of a dialog as a mask holds it (a label's or frame's text, a field's name, the
// caption, the font's face name, a note): line breaks and other control characters but tabs as
// blanks, cut to kImportedTextLimit bytes; what was changed, and the words a warning says it in.
#include <cstddef>
#include <string>
#include <string_view>

namespace kvf::rc {

// What MaskText changed in a text.
struct TextChange
{
    size_t lineBreaks = 0; // LF, CR LF or a CR alone
    size_t nuls = 0;
    size_t others = 0;  // other control characters but tabs
    size_t cutFrom = 0; // the text's bytes when it was cut, else 0
    size_t cutTo = 0;

    bool Any() const { return lineBreaks + nuls + others > 0 || cutFrom > 0; }
};

// A text as a mask can hold it: line breaks and control characters other than tabs become
// blanks, and it is cut to the limit at a character boundary. change, when given, learns what
// was changed.
std::string MaskText(std::string_view text, TextChange *change = nullptr);

// The text a change is of, as a warning names it.
enum class TextOf { It, Text, Name, FaceName };

// "2 line breaks and a NUL character in its text became blanks, and its text is cut to 900 of
// its 1400 bytes": what MaskText changed in the text named by what ("its text", "it").
std::string ChangeText(const TextChange &change, TextOf what);

} // namespace kvf::rc
