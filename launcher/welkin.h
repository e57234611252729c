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

// What the launcher says when `program` could not be started with the launch result
// `result` (a failing code of platform::LaunchCode, at most 32): that Tavrik could not be
// started, and why, naming the program.
std::string WelkinFailureText(int result, std::string_view program);

// Everything after the launcher's own name, as one file name: the arguments joined by
// spaces, without the double quotes around the whole when a shell left them on.
std::string CommandTail(const std::vector<std::string> &arguments);

// Opens `file` with `parameters`; a launch result code (above 32: success).
using Opener = std::function<int(const std::string &file, const std::string &parameters)>;

// Opens the tail with "/m" and shows the failure, if any. The launcher's exit code (0).
int RunWelkin(const std::string &tail, const Opener &open, platform::MessageBoxes &boxes);

} // namespace tavrik::launcher
