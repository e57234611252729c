#pragma once

#include <string>
#include <string_view>

namespace tavrik::mail {

// Standard Base64 (RFC 4648, "=" padding) with CR LF after every 76 output characters
// except at the very end.
std::string EncodeBase64Lines(std::string_view bytes);

} // namespace tavrik::mail
