// The user's language for texts the core makes. The core marks each text with
// `Translate(context, source)`; the programs bind the translator to Qt's at start
// (platform/qt_translations.h), and without one every text stays the English source.
// scripts/update-translations.sh finds the texts by the names `Translate` and
// `TAVRIK_TRANSLATABLE`.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

// Marks a text where it is defined (a constant, a table) for the translators; it is
// translated by `Translate(context, text)` where it is shown.
#define TAVRIK_TRANSLATABLE(context, source) source

namespace tavrik::platform {

// `count` is -1 for a text that counts nothing.
using Translator = std::string (*)(const char *context, const char *source, const char *disambiguation, int count);

// Binds the translator of every later `Translate`; nullptr returns to English. Set once at
// start, before any thread reads it.
void SetTranslator(Translator translator);

// `source` in the user's language, UTF-8. `context` groups texts for the translators.
std::string Translate(const char *context, const char *source);

// `source` that counts `count` things ("You have %n macros"), in the form of the user's
// language for that count, with %n replaced by the count. English has forms of its own
// (tavrik_en), so that one thing is "1 macro"; without a translator it is the source. The
// argument list is that of Qt's translate, which is how lupdate knows a text with forms;
// `disambiguation` is nullptr unless two texts share a source.
std::string Translate(const char *context, const char *source, const char *disambiguation, int count);

// `text` with %1 to %9 replaced by `parts` in order, in one pass, so that a part that holds
// "%2" stays as it is. A placeholder without its part stays in the text.
std::string FillIn(std::string_view text, std::initializer_list<std::string_view> parts);

// FillIn for callers that must not allocate (a signal handler): hands the result to
// `append` piece by piece, each a view into `text` or one of `parts`.
template <typename Append>
void FillInPieces(std::string_view text, std::span<const std::string_view> parts, Append &&append)
{
    size_t done = 0;
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '%' || text[i + 1] < '1' || text[i + 1] > '9')
            continue;
        const auto index = static_cast<size_t>(text[i + 1] - '1');
        if (index >= parts.size())
            continue;
        append(std::string_view(text.data() + done, i - done));
        append(parts[index]);
        done = i + 2;
        ++i;
    }
    append(std::string_view(text.data() + done, text.size() - done));
}

} // namespace tavrik::platform
