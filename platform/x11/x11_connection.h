// An X connection owned by one thread, and a way to learn whether a request failed.
//
// Xlib reports errors through one handler for the whole process. ErrorTrap installs a
// handler once that records errors of the connections a thread is currently trapping and
// passes every other error on to the handler that was there before (Qt's, for example).
#pragma once

#include <memory>
#include <string>

typedef struct _XDisplay Display;

namespace tavrik::platform::x11 {

struct DisplayCloser {
    void operator()(Display *display) const;
};
using DisplayPtr = std::unique_ptr<Display, DisplayCloser>;

// Opens the display named by DISPLAY (or `name`); null when it cannot.
DisplayPtr OpenDisplay(const char *name = nullptr);

// Collects the errors of `display` raised on this thread while it lives.
class ErrorTrap {
public:
    explicit ErrorTrap(Display *display);
    ~ErrorTrap();
    ErrorTrap(const ErrorTrap &) = delete;
    ErrorTrap &operator=(const ErrorTrap &) = delete;

    // Waits for the server to handle every request sent so far; true when none failed.
    [[nodiscard]] bool sync();
    // The first error's code (BadAccess ...), 0 when none.
    [[nodiscard]] int errorCode() const { return m_errorCode; }
    [[nodiscard]] std::string errorText() const;

private:
    friend struct ErrorTrapAccess;
    Display *m_display;
    ErrorTrap *m_outer;
    int m_errorCode = 0;
};

} // namespace tavrik::platform::x11
