// Starts a program and reports, in milliseconds, the time from exec to the mapping of its
// first top-level window, then its resident memory a moment later. For the start-up
// benchmark; runs against whatever $DISPLAY names.
// Usage: startup_probe SETTLE_MS PROGRAM [ARGS...]
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// The process id that a client stored in the window's _NET_WM_PID property, which ties a map event
// to the child; -1 when the atom, the property or a single 32-bit CARDINAL is missing.
long WindowPid(Display *display, Window window)
{
    // True asks only for an existing atom, so None means nothing on this display has used the
    // name.
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", True);
    if (pidAtom == None)
        return -1;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char *data = nullptr;
    long pid = -1;
    // Xlib returns format-32 data as C longs, so the value is read through a long-sized type on
    // 64-bit hosts too.
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &data) ==
            Success &&
        data != nullptr && count == 1 && format == 32)
        pid = static_cast<long>(*reinterpret_cast<unsigned long *>(data));
    if (data != nullptr)
        XFree(data);
    return pid;
}

// VmRSS in kilobytes, or -1 when there is no such line or the file cannot be read. For "VmRSS:
// 51234 kB", strtol skips the spaces after the six-character tag and stops at " kB", giving 51234.
long ResidentKilobytes(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        (void)std::fprintf(stderr, "usage: startup_probe SETTLE_MS PROGRAM [ARGS...]\n");
        return 2;
    }
    const int settleMs = std::atoi(argv[1]);
    Display *display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        (void)std::fprintf(stderr, "startup_probe: no display\n");
        return 1;
    }
    // Top-level map events are selected and synced with the server before the fork, so the child's
    // first map cannot be missed.
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    // The clock starts before fork, so fork and exec count in the time.
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execv(argv[2], argv + 2);
        _exit(127);
    }
    const auto deadline = start + std::chrono::seconds(20);
    double mappedMs = -1;
    // Waits at most 20 seconds: it drains the queue without blocking, then sleeps 200 µs so the
    // loop does not spin.
    while (mappedMs < 0 && std::chrono::steady_clock::now() < deadline) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            // Override-redirect windows are skipped, and only windows whose pid is the child's
            // count.
            if (event.type == MapNotify && !event.xmap.override_redirect &&
                WindowPid(display, event.xmap.window) == child) {
                mappedMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
                break;
            }
        }
        if (mappedMs < 0)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
    const long rss = ResidentKilobytes(child);
    // The child is stopped and reaped before anything is printed.
    kill(child, SIGTERM);
    int status = 0;
    waitpid(child, &status, 0);
    XCloseDisplay(display);
    if (mappedMs < 0) {
        (void)std::fprintf(stderr, "startup_probe: no window was mapped\n");
        return 1;
    }
    // One line, milliseconds then kilobytes, e.g. "412.3 51234"; the kilobytes are -1 if they
    // could not be read.
    std::printf("%.1f %ld\n", mappedMs, rss);
    return 0;
}
