// Texts that count things ("You have %n macros"): the user's language has a form of its
// own for some counts, English included ("1 macro"). The programs bind the translator with
// the one of platform/translation.h (platform/posix/qt_translations.h).
#pragma once

#include <string>

namespace tavrik::platform {

using CountedTranslator = std::string (*)(
    const char *context, const char *source, const char *disambiguation, int count);

// Binds the translator of every later counted `Translate`; nullptr returns to the source.
// Set once at start, before any thread reads it.
void SetCountedTranslator(CountedTranslator translator);

// `source` in the form of the user's language for `count`, with %n replaced by the count;
// without a translator the source itself. The argument list is that of Qt's translate,
// which is how lupdate knows a text with forms; `disambiguation` is nullptr unless two texts
// share a source. Pass the count as a plain name: lupdate misses the text behind a cast.
std::string Translate(const char *context, const char *source, const char *disambiguation, int count);

} // namespace tavrik::platform
