// The launcher's one job: open the program named on its command line with "/m", so that
// it starts hidden in the tray, and say so when that fails.
#pragma once

#include "platform/message_boxes.h"
#include "platform/translation.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tavrik::launcher {

inline constexpr std::string_view kWelkinCaption = "Quorvane";

// What the launcher says when the shell cannot find the program (codes 2, 3 and 27).
inline constexpr std::string_view kProgramNotFoundText =
    TAVRIK_TRANSLATABLE("welkin", "It seems that your default Web browser is not properly set up.");

// Everything after the launcher's own name, as one file name: the arguments joined by
// spaces, without the double quotes around the whole when a shell left them on.
std::string CommandTail(const std::vector<std::string> &arguments);

// Opens `file` with `parameters`; a shell result code (above 32: success).
using Opener = std::function<int(const std::string &file, const std::string &parameters)>;

// Opens the tail with "/m" and shows the failure, if any. The launcher's exit code (0).
int RunWelkin(const std::string &tail, const Opener &open, platform::MessageBoxes &boxes);

} // namespace tavrik::launcher
