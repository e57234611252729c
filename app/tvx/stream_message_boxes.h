// Message boxes for the tvx tool: each box becomes a line on the error stream, headed
// "tvx:" as every error of the tool is, and is answered with its default.
#pragma once

#include "platform/message_boxes.h"

#include <ostream>

namespace tavrik::app {

class StreamMessageBoxes final : public platform::MessageBoxes {
public:
    explicit StreamMessageBoxes(std::ostream &err) : m_err(err) { }

    platform::MessageAnswer show(std::string_view /*caption*/, std::string_view text, platform::MessageIcon,
        platform::MessageButtons buttons) override
    {
        m_err << "tvx: " << text << '\n';
        const bool asks =
            buttons == platform::MessageButtons::YesNo || buttons == platform::MessageButtons::YesNoCancel;
        return asks ? platform::MessageAnswer::No : platform::MessageAnswer::Ok;
    }

private:
    std::ostream &m_err;
};

} // namespace tavrik::app
