/*
 * Turns socket failures into text for the user, numbered in the Windows Sockets scheme.
 * SocketErrorFromErrno and SocketErrorFromResolver map POSIX errno values and getaddrinfo results
 * into that numbering. SocketErrorText then finds the text for a number in kErrorTexts, translates
 * it and appends the number in parentheses. Both tables are scanned in order; a number that misses
 * falls back to the unknown text, and an errno that misses stays unchanged.
 */
#include "socket_error_text.h"

#include "platform/translation.h"

#include <array>
#include <cerrno>
#include <netdb.h>
#include <string_view>
#include <utility>

namespace tavrik::mail {
namespace {

// Pairs a number with its English text; the text is translated only when looked up.
struct ErrorText {
    int error;
    std::string_view text;
};

// Not every number the mapping produces has an entry here; those numbers get kUnknownErrorText
// with the number appended.
constexpr std::array kErrorTexts{
    ErrorText{10004, TAVRIK_TRANSLATABLE("mail", "The (blocking) call was canceled through WSACancelBlockingCall. ")},
    ErrorText{10014, TAVRIK_TRANSLATABLE("mail", "The lpWSAData is not a valid pointer.")},
    ErrorText{10022, TAVRIK_TRANSLATABLE("mail", "The socket has not been bound with bind. ")},
    ErrorText{10024, TAVRIK_TRANSLATABLE("mail", "No more socket descriptors are available. ")},
    ErrorText{10035, TAVRIK_TRANSLATABLE("mail", "The socket is marked as nonblocking.  The operation would block. ")},
    ErrorText{10036, TAVRIK_TRANSLATABLE("mail", "A blocking Windows Sockets 1.1 operation is in progress. ")},
    ErrorText{10038, TAVRIK_TRANSLATABLE("mail", "The descriptor is not a socket. ")},
    ErrorText{10042,
        TAVRIK_TRANSLATABLE("mail",
            "The option is unknown or unsupported. In particular, SO_BROADCAST is not supported on sockets "
            "of type SOCK_STREAM, while SO_DONTLINGER, SO_KEEPALIVE, SO_LINGER, and SO_OOBINLINE are not "
            "supported on sockets of type SOCK_DGRAM.")},
    ErrorText{10045,
        TAVRIK_TRANSLATABLE("mail", "The referenced socket is not of a type that supports the listen operation. ")},
    ErrorText{10048, TAVRIK_TRANSLATABLE("mail", "An attempt has been made to listen on an address in use. ")},
    ErrorText{10049,
        TAVRIK_TRANSLATABLE("mail",
            "The requested address is not valid in its context. Normally results from an attempt to bind to "
            "an address that is not valid for the local machine, or connect/sendto an address or port that "
            "is not valid for a remote machine (e.g. port 0). ")},
    ErrorText{10050, TAVRIK_TRANSLATABLE("mail", "The network subsystem has failed. ")},
    ErrorText{10054,
        TAVRIK_TRANSLATABLE(
            "mail", "The virtual circuit was reset by the remote side. i.e. The client connection probably shutdown.")},
    ErrorText{10055, TAVRIK_TRANSLATABLE("mail", "No buffer space is available. ")},
    ErrorText{10056, TAVRIK_TRANSLATABLE("mail", "The socket is already connected. ")},
    ErrorText{10067,
        TAVRIK_TRANSLATABLE(
            "mail", "Limit on the number of tasks supported by the Windows Sockets implementation has been reached. ")},
    ErrorText{10091,
        TAVRIK_TRANSLATABLE(
            "mail", "Indicates that the underlying network subsystem is not ready for network communication. ")},
    ErrorText{10092,
        TAVRIK_TRANSLATABLE("mail",
            "The version of Windows Sockets support requested is not provided by this particular Windows "
            "Sockets implementation. ")},
    ErrorText{10093, TAVRIK_TRANSLATABLE("mail", "A successful WSAStartup must occur before using this function. ")},
    ErrorText{11001, TAVRIK_TRANSLATABLE("mail", "Authoritative Answer Service not found. ")},
    ErrorText{11002, TAVRIK_TRANSLATABLE("mail", "Non-Authoritative Service not found, or server failure. ")},
    ErrorText{11003, TAVRIK_TRANSLATABLE("mail", "Nonrecoverable errors, the services database is not accessible. ")},
    ErrorText{11004, TAVRIK_TRANSLATABLE("mail", "Valid name, no data record of requested type. ")},
};

// Also covers raw errno values passed through unchanged by SocketErrorFromErrno.
constexpr std::string_view kUnknownErrorText = TAVRIK_TRANSLATABLE("mail", "Unknown Socket error occured.");

// Several errno values share one number, such as EMFILE and ENFILE, ENOBUFS and ENOMEM, and EPIPE
// and ESHUTDOWN.
constexpr std::array kErrnoNumbers{
    std::pair{EINTR, 10004},
    std::pair{EBADF, 10009},
    std::pair{EACCES, 10013},
    std::pair{EFAULT, 10014},
    std::pair{EINVAL, 10022},
    std::pair{EMFILE, 10024},
    std::pair{ENFILE, 10024},
    std::pair{EWOULDBLOCK, 10035},
    std::pair{EINPROGRESS, 10036},
    std::pair{EALREADY, 10037},
    std::pair{ENOTSOCK, 10038},
    std::pair{EDESTADDRREQ, 10039},
    std::pair{EMSGSIZE, 10040},
    std::pair{EPROTOTYPE, 10041},
    std::pair{ENOPROTOOPT, 10042},
    std::pair{EPROTONOSUPPORT, 10043},
    std::pair{EOPNOTSUPP, 10045},
    std::pair{EAFNOSUPPORT, 10047},
    std::pair{EADDRINUSE, 10048},
    std::pair{EADDRNOTAVAIL, 10049},
    std::pair{ENETDOWN, 10050},
    std::pair{ENETUNREACH, 10051},
    std::pair{ENETRESET, 10052},
    std::pair{ECONNABORTED, 10053},
    std::pair{ECONNRESET, 10054},
    std::pair{ENOBUFS, 10055},
    std::pair{ENOMEM, 10055},
    std::pair{EISCONN, 10056},
    std::pair{ENOTCONN, 10057},
    std::pair{EPIPE, 10058},
    std::pair{ESHUTDOWN, 10058},
    std::pair{ETIMEDOUT, kErrorTimedOut},
    std::pair{ECONNREFUSED, kErrorConnectionRefused},
    std::pair{ELOOP, 10062},
    std::pair{ENAMETOOLONG, 10063},
    std::pair{EHOSTDOWN, 10064},
    std::pair{EHOSTUNREACH, 10065},
};

} // namespace

std::string SocketErrorText(int error)
{
    std::string_view text = kUnknownErrorText;
    // The numbers in kErrorTexts are unique, so a match is the only one even though the loop does
    // not stop.
    for (const ErrorText &entry : kErrorTexts) {
        if (entry.error == error)
            text = entry.text;
    }
    // The "%1 (%2)" pattern is translated too, so a language can reorder text and number. Example:
    // kErrorConnectionRefused has no entry, so it shows the unknown text followed by "(10061)".
    return platform::FillIn(
        platform::Translate("platform", "%1 (%2)"), {platform::Translate("mail", text.data()), std::to_string(error)});
}

int SocketErrorFromErrno(int errnoValue)
{
    // Returns at the first errno that matches.
    for (const auto &[posix, windows] : kErrnoNumbers) {
        if (posix == errnoValue)
            return windows;
    }
    // An unmapped errno comes back as itself, and SocketErrorText then shows it with the unknown
    // text.
    return errnoValue;
}

int SocketErrorFromResolver(int resolverError, int errnoValue)
{
    // Known resolver failures get the 1100x numbers; EAI_MEMORY shares the no-buffer-space number.
    switch (resolverError) {
    case EAI_NONAME:
        return 11001;
    case EAI_AGAIN:
        return 11002;
    case EAI_FAIL:
        return 11003;
    case EAI_NODATA:
    case EAI_ADDRFAMILY:
        return 11004;
    case EAI_MEMORY:
        return 10055;
    case EAI_SYSTEM:
        // errnoValue is read only in this case.
        return SocketErrorFromErrno(errnoValue);
    default:
        // Any other resolver code is reported as 11003.
        return 11003;
    }
}

} // namespace tavrik::mail
