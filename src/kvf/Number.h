#pragma once
// Text rules shared by the layout file, the property dialogs and the settings store.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kvf {

// The value of a hexadecimal digit (also a decimal one), or -1 for any other character.
int HexDigitValue(char c);

// Removes every character of code 0 to 32 from both ends.
std::string_view Trim(std::string_view text);

// The whole-number conversion: leading blanks (codes 1 to 32), then either an optional sign
// and decimal digits (within the signed 32-bit range), or one of "$", "x", "X", "0x", "0X"
// and one to eight hexadecimal digits read as a 32-bit pattern. Nothing may follow.
std::optional<int32_t> TryStrToInt(std::string_view text);

// A text that is not a whole number; what() is "'<text>' is not a valid integer value".
class ConvertError : public std::runtime_error
{
public:
    explicit ConvertError(std::string text);
    const std::string &text() const { return m_text; }

private:
    std::string m_text;
};

// As TryStrToInt, but raises ConvertError with the text.
int32_t StrToInt(std::string_view text);

} // namespace kvf
