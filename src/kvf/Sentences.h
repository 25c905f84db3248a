#pragma once
// Messages made of parts whose ends are not known in advance (a file's text, another message):
// each part loses the punctuation it ends with before the message adds its own, so that no
// message reads "keep.;" or "..".
#include <string>
#include <string_view>
#include <vector>

namespace kvf {

// text without the blanks and the run of punctuation (. , ; : ! ?) at its end, for a part that
// more follows; an ellipsis ("...") stays, as it says that something was cut. Blanks and , ; :
// at its start go too.
std::string Clause(std::string_view text);

// text as a sentence: its clause and a full stop; one ending in an ellipsis, a single "?" or
// "!" keeps that end instead.
std::string Sentence(std::string_view text);

// The clauses of the parts, those with nothing left left out, joined by separator ("; "); the
// last keeps the punctuation it ends with, for Sentence to decide on.
std::string JoinClauses(const std::vector<std::string> &parts, std::string_view separator);

} // namespace kvf
