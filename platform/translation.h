// The user's language for texts the core makes. The core marks each text with
// `Translate(context, source)`; the programs bind the translator to Qt's at start
// (platform/qt_translations.h), and without one every text stays the English source.
// scripts/update-translations.sh finds the texts by the names `Translate` and
// `TAVRIK_TRANSLATABLE`.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Marks a text where it is defined (a constant, a table) for the translators; it is
// translated by `Translate(context, text)` where it is shown.
#define TAVRIK_TRANSLATABLE(context, source) source

namespace tavrik::platform {

using Translator = std::string (*)(const char *context, const char *source);

// Binds the translator of every later `Translate`; nullptr returns to English. Set once at
// start, before any thread reads it.
void SetTranslator(Translator translator);

// `source` in the user's language, UTF-8. `context` groups texts for the translators.
std::string Translate(const char *context, const char *source);

// `text` with %1 to %9 replaced by `parts` in order, in one pass, so that a part that holds
// "%2" stays as it is. A placeholder without its part stays in the text.
std::string FillIn(std::string_view text, std::initializer_list<std::string_view> parts);

} // namespace tavrik::platform
