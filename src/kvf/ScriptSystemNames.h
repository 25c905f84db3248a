#pragma once
// The names of the system's headers that dialogs use, which the reader knows without reading
// those headers: the ids of the standard buttons (IDOK, IDC_STATIC) and the styles (WS_, DS_,
// ES_, SS_, BS_, WS_EX_).
#include <cstdint>
#include <optional>
#include <string_view>

namespace kvf::rc {

// The value of a name of the system's headers; none for a name not among them (which counts 0
// in a style, changing none of the bits looked at).
std::optional<uint32_t> SystemNameValue(std::string_view name);

// The name the system's headers give value among the names that begin with prefix ("SS_",
// "WS_", "WS_EX_"; "WS_" does not take "WS_EX_" names), the first in the headers' order (WS_GROUP
// rather than WS_MINIMIZEBOX); none when no such name has that value.
std::optional<std::string_view> KnownName(std::string_view prefix, uint32_t value);

} // namespace kvf::rc
