// Fuzzes what the mail clients make of server and desktop text: POP3 status and header
// lines, the body transparency, and the mail program's command line.
#include "mail/mail_program.h"
#include "mail/pop3_client.h"
#include "mail/smtp_client.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);

    tavrik::mail::MessageCountFromStat(text);
    tavrik::mail::EMAILHEADER_STRUCT header;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        const std::string_view line = text.substr(start, end == std::string_view::npos ? end : end - start + 1);
        tavrik::mail::ApplyHeaderLine(line, header);
        if (header.from.find("\r\n") != std::string::npos || header.subject.find("\r\n") != std::string::npos)
            std::abort();
        start += line.size();
    }

    // Whatever the body holds, the data must not end before the client's own end mark.
    const std::string sent = "\r\n" + tavrik::mail::TransparentBody(text) + "\r\n";
    if (sent.find("\r\n.\r\n") != std::string::npos)
        std::abort();
    for (std::size_t at = 0; at < sent.size(); ++at) {
        const bool bareCr = sent[at] == '\r' && (at + 1 == sent.size() || sent[at + 1] != '\n');
        const bool bareLf = sent[at] == '\n' && (at == 0 || sent[at - 1] != '\r');
        if (bareCr || bareLf)
            std::abort();
    }

    // A command that is not one quoted program keeps none of its field codes.
    const bool quotedProgram = text.starts_with('"');
    for (const std::string &argument : tavrik::mail::MailProgramArguments(text)) {
        if (!quotedProgram && argument.size() == 2 && argument[0] == '%' && argument[1] != '%')
            std::abort();
    }
    return 0;
}
