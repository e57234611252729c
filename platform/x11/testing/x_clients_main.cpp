// tavrik-x-clients: "list PID" prints the resource base of each X connection of a process,
// one a line in hex; "kill BASE" makes the server close the connection owning BASE.
#include "x_clients.h"

#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char **argv)
{
    if (argc != 3 || (std::strcmp(argv[1], "list") != 0 && std::strcmp(argv[1], "kill") != 0)) {
        std::fprintf(stderr, "usage: tavrik-x-clients list PID | kill BASE\n");
        return 2;
    }
    Display *display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "tavrik-x-clients: cannot open the display\n");
        return 1;
    }
    int status = 0;
    if (std::strcmp(argv[1], "list") == 0) {
        const auto pid = static_cast<pid_t>(std::strtol(argv[2], nullptr, 10));
        for (const unsigned long base : tavrik::platform::x11::testing::ClientsOfProcess(display, pid))
            std::printf("0x%lx\n", base);
    } else {
        status = tavrik::platform::x11::testing::KillClient(display, std::strtoul(argv[2], nullptr, 0)) ? 0 : 1;
    }
    XCloseDisplay(display);
    return status;
}
