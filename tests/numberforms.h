#pragma once
// Number texts and what the whole-number conversion makes of them. One table for every place
// that converts a typed or stored number, so that they all agree on the same forms.
#include <cstdint>
#include <optional>

namespace numberforms {

struct Row
{
    const char *name;
    const char *text;
    std::optional<int32_t> value; // nothing: the text is not a whole number
};

inline const Row kRows[] = {
    {"decimal", "12", 12},
    {"leading zeros", "007", 7},
    {"blanks before", "   12", 12},
    {"tab before", "\t12", 12},
    {"blank after", "12 ", std::nullopt},
    {"plus sign", "+7", 7},
    {"minus sign", "-8", -8},
    {"blanks before minus", "  -8", -8},
    {"blank after sign", "- 8", std::nullopt},
    {"dollar hex", "$1F", 31},
    {"0x hex", "0x1F", 31},
    {"0X hex lower digits", "0X1f", 31},
    {"x hex", "x1F", 31},
    {"X hex", "X1F", 31},
    {"hex eight digits top bit", "$FFFFFFFF", -1},
    {"hex nine digits", "$100000000", std::nullopt},
    {"hex prefix alone", "$", std::nullopt},
    {"0x alone", "0x", std::nullopt},
    {"signed hex", "-$1F", std::nullopt},
    {"hex after dollar with sign", "$-1F", std::nullopt},
    {"hex digit in decimal", "1F", std::nullopt},
    {"decimal point", "1.5", std::nullopt},
    {"letters", "abc", std::nullopt},
    {"empty", "", std::nullopt},
    {"blanks only", "   ", std::nullopt},
    {"largest", "2147483647", INT32_MAX},
    {"smallest", "-2147483648", INT32_MIN},
    {"above largest", "2147483648", std::nullopt},
    {"below smallest", "-2147483649", std::nullopt},
};

} // namespace numberforms
