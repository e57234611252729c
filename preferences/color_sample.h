// The Colors page's sample of macro text, coloured with the page's working colours in the
// way the macro editor colours its text.
#pragma once

#include "model/preferences.h"

class QTextEdit;

namespace tavrik::preferences {

inline constexpr char kColorSampleText[] =
    "<Comment: This macro types 'hello world'><Shift Down>h<Shift Up>ello world<Sound:Beep>";

// Puts the sample text into `sample` and colours it: background, plain text and each
// recognised tag in its group's colour and weight.
void ColorSample(QTextEdit &sample, const model::PreferencesPages &pages);

} // namespace tavrik::preferences
