#include "translation.h"

#include <vector>

namespace tavrik::platform {

namespace {

Translator g_translator = nullptr;

} // namespace

void SetTranslator(Translator translator)
{
    g_translator = translator;
}

std::string Translate(const char *context, const char *source)
{
    return g_translator != nullptr ? g_translator(context, source) : std::string(source);
}

std::string FillIn(std::string_view text, std::initializer_list<std::string_view> parts)
{
    const std::vector<std::string_view> filling(parts);
    std::string result;
    result.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const bool placeholder = text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9';
        const auto index = placeholder ? static_cast<size_t>(text[i + 1] - '1') : filling.size();
        if (index < filling.size()) {
            result += filling[index];
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

} // namespace tavrik::platform
