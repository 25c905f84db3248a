#pragma once
// The core's messages in the user's language. The core knows no Qt: the program sets a hook
// that looks a message up among its translations; without one, every message is its English
// source text. A message is a whole sentence or clause whose changing parts are the numbered
// placeholders %1 to %9, filled in by Format, so that a translation may put them in any order.
//
// KVF_TR(context, source[, disambiguation[, n]]) translates a message; lupdate reads it as
// QCoreApplication::translate (it is told so with -tr-function-alias translate+=KVF_TR).
// KVF_TRANSLATE_NOOP(context, source) marks a source text that is translated later, where it
// is used (lupdate reads it as QT_TRANSLATE_NOOP).
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace kvf {

// Looks up the translation of source in context; n is -1, or the number whose plural form is
// wanted (Qt's numerus forms: %n in the text stands for it).
using TranslateHook = std::string (*)(const char *context, const char *source, const char *disambiguation, int n);

// The hook the messages go through; nullptr (the default) leaves them in English. Set it once,
// before the core is used.
void SetTranslateHook(TranslateHook hook);

// source in the user's language; with n >= 0, the plural form for n, %n replaced by n.
std::string Translate(const char *context, const char *source, const char *disambiguation = nullptr, int n = -1);

// A count as Translate takes it for the plural forms: beyond INT_MAX it stays INT_MAX.
int CountOf(size_t count);

// text with %1 ... %9 replaced by the arguments, in one pass: a placeholder in an argument (a
// file name with "%2" in it) stays as it is. A placeholder without an argument stays too.
std::string Format(std::string_view text, std::initializer_list<std::string_view> arguments);

// The items as one part of a sentence, in the user's language: "a", "a and b", "a, b and c"
// (or with "or").
std::string AndList(const std::vector<std::string> &items);
std::string OrList(const std::vector<std::string> &items);
// The items joined by commas alone: "a, b, c".
std::string CommaList(const std::vector<std::string> &items);

} // namespace kvf

#define KVF_TR(...) ::kvf::Translate(__VA_ARGS__)
#define KVF_TRANSLATE_NOOP(context, source) source
