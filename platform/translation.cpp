/*
 * Routes each Translate through a translator bound in a file-level pointer, falling back to the
 * source when none is bound. FillIn gathers what FillInPieces hands back into one string. The
 * setters write plain pointers without locking, hence binding once before other threads read.
 */
#include "translation.h"

#include "counted_translation.h"
#include "fill_in_pieces.h"

#include <vector>

namespace tavrik::platform {

namespace {

Translator g_translator = nullptr;
CountedTranslator g_countedTranslator = nullptr;

} // namespace

void SetTranslator(Translator translator)
{
    g_translator = translator;
}

void SetCountedTranslator(CountedTranslator translator)
{
    g_countedTranslator = translator;
}

std::string Translate(const char *context, const char *source)
{
    return g_translator != nullptr ? g_translator(context, source) : std::string(source);
}

std::string Translate(const char *context, const char *source, const char *disambiguation, int count)
{
    if (g_countedTranslator != nullptr)
        return g_countedTranslator(context, source, disambiguation, count);
    const std::string number = std::to_string(count);
    std::string result(source);
    // Searching resumes past the inserted digits: "%n of %n" with count 12 becomes "12 of %n",
    // then "12 of 12".
    for (size_t at = result.find("%n"); at != std::string::npos; at = result.find("%n", at + number.size()))
        result.replace(at, 2, number);
    return result;
}

std::string FillIn(std::string_view text, std::initializer_list<std::string_view> parts)
{
    const std::vector<std::string_view> filling(parts);
    std::string result;
    result.reserve(text.size());
    FillInPieces(text, filling, [&result](std::string_view piece) { result += piece; });
    return result;
}

} // namespace tavrik::platform
