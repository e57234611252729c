// tavrik-key-logger TITLE LOGFILE: a plain X window titled TITLE that writes every key and
// button event it receives to LOGFILE, one line each, flushed at once:
//   down KEYSYM / up KEYSYM        a key (the keysym with the modifiers in effect)
//   char HEX                       the text a key press typed, in hexadecimal bytes
//   text HEX NANOS                 the character of that keysym in UTF-8 (hexadecimal), and
//                                  the monotonic time it arrived in nanoseconds
//   button down N X Y / button up N X Y
// and "ready" when the window has the focus. Tests read the file.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <xkbcommon/xkbcommon.h>

#include <cstdio>
#include <cstring>
#include <ctime>

int main(int argc, char **argv)
{
    if (argc != 3) {
        (void)std::fprintf(stderr, "usage: tavrik-key-logger TITLE LOGFILE\n");
        return 64;
    }
    Display *display = XOpenDisplay(nullptr);
    std::FILE *log = std::fopen(argv[2], "w");
    if (display == nullptr || log == nullptr)
        return 1;
    const Window window = XCreateSimpleWindow(
        display, DefaultRootWindow(display), 0, 0, 400, 300, 0, BlackPixel(display, 0), WhitePixel(display, 0));
    XStoreName(display, window, argv[1]);
    XChangeProperty(display, window, XInternAtom(display, "_NET_WM_NAME", False),
        XInternAtom(display, "UTF8_STRING", False), 8, PropModeReplace,
        reinterpret_cast<const unsigned char *>(argv[1]), static_cast<int>(std::strlen(argv[1])));
    XSelectInput(
        display, window, KeyPressMask | KeyReleaseMask | ButtonPressMask | ButtonReleaseMask | FocusChangeMask);
    XMapWindow(display, window);
    XFlush(display);
    for (;;) {
        XEvent event{};
        XNextEvent(display, &event);
        switch (event.type) {
        case FocusIn:
            (void)std::fprintf(log, "ready\n");
            break;
        case KeyPress:
        case KeyRelease: {
            char text[16] = {};
            KeySym keysym = NoSymbol;
            const int length = XLookupString(&event.xkey, text, sizeof text, &keysym, nullptr);
            const char *name = XKeysymToString(keysym);
            (void)std::fprintf(log, "%s %s\n", event.type == KeyPress ? "down" : "up", name != nullptr ? name : "?");
            char utf8[8] = {};
            if (event.type == KeyPress && xkb_keysym_to_utf8(static_cast<uint32_t>(keysym), utf8, sizeof utf8) > 1) {
                timespec now{};
                clock_gettime(CLOCK_MONOTONIC, &now);
                (void)std::fprintf(log, "text ");
                for (const char *c = utf8; *c != '\0'; ++c)
                    (void)std::fprintf(log, "%02x", static_cast<unsigned char>(*c));
                (void)std::fprintf(log, " %lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
            }
            if (event.type == KeyPress && length > 0) {
                (void)std::fprintf(log, "char ");
                for (int i = 0; i < length; ++i)
                    (void)std::fprintf(log, "%02x", static_cast<unsigned char>(text[i]));
                (void)std::fprintf(log, "\n");
            }
            break;
        }
        case MappingNotify:
            // Keys bound while the window runs (playback binds characters to spare keys).
            XRefreshKeyboardMapping(&event.xmapping);
            break;
        case ButtonPress:
        case ButtonRelease:
            (void)std::fprintf(log, "button %s %u %d %d\n", event.type == ButtonPress ? "down" : "up",
                event.xbutton.button, event.xbutton.x, event.xbutton.y);
            break;
        default:
            break;
        }
        (void)std::fflush(log);
    }
}
