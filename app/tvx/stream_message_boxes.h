// Message boxes for a command-line tool: each box becomes a line on the error stream and
// is answered with its default.
#pragma once

#include "platform/message_boxes.h"

#include <ostream>

namespace tavrik::app {

class StreamMessageBoxes final : public platform::MessageBoxes {
public:
    explicit StreamMessageBoxes(std::ostream &err) : m_err(err) { }

    platform::MessageAnswer show(std::string_view caption, std::string_view text, platform::MessageIcon,
        platform::MessageButtons buttons) override
    {
        m_err << caption << ": " << text << '\n';
        const bool asks =
            buttons == platform::MessageButtons::YesNo || buttons == platform::MessageButtons::YesNoCancel;
        return asks ? platform::MessageAnswer::No : platform::MessageAnswer::Ok;
    }

private:
    std::ostream &m_err;
};

} // namespace tavrik::app
