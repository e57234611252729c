// A message-box double for tests: records every box and answers from a script.
#pragma once

#include "platform/message_boxes.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace tavrik::platform::testing {

struct ShownBox {
    std::string caption;
    std::string text;
    MessageIcon icon;
    MessageButtons buttons;
};

class ScriptedMessageBoxes final : public MessageBoxes {
public:
    MessageAnswer show(
        std::string_view caption, std::string_view text, MessageIcon icon, MessageButtons buttons) override
    {
        shown.push_back({std::string(caption), std::string(text), icon, buttons});
        if (onShow)
            onShow();
        if (answers.empty())
            return buttons == MessageButtons::YesNo || buttons == MessageButtons::YesNoCancel ? MessageAnswer::Yes
                                                                                              : MessageAnswer::Ok;
        const MessageAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }

    std::vector<ShownBox> shown;
    std::deque<MessageAnswer> answers;
    // Runs while the box is up, as anything else of the program could.
    std::function<void()> onShow;
};

} // namespace tavrik::platform::testing
