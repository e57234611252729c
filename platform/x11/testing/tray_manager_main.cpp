// A minimal system tray for tests: owns the tray selection of screen 0, announces itself
// as the system tray protocol (the _NET_SYSTEM_TRAY_S0 selection) asks, and prints "dock <window>" for every
// icon that asks to be docked. Ends when its display closes or it is killed.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdio>

int main()
{
    Display *display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fputs("tavrik-tray-manager: cannot open the display\n", stderr);
        return 1;
    }
    const Window root = DefaultRootWindow(display);
    const Window owner = XCreateSimpleWindow(display, root, 0, 0, 1, 1, 0, 0, 0);
    const Atom selection = XInternAtom(display, "_NET_SYSTEM_TRAY_S0", False);
    const Atom opcode = XInternAtom(display, "_NET_SYSTEM_TRAY_OPCODE", False);
    const Atom manager = XInternAtom(display, "MANAGER", False);
    const Atom orientation = XInternAtom(display, "_NET_SYSTEM_TRAY_ORIENTATION", False);
    long horizontal = 0;
    XChangeProperty(display, owner, orientation, XA_CARDINAL, 32, PropModeReplace,
        reinterpret_cast<unsigned char *>(&horizontal), 1);
    XSetSelectionOwner(display, selection, owner, CurrentTime);
    if (XGetSelectionOwner(display, selection) != owner) {
        std::fputs("tavrik-tray-manager: another tray owns the selection\n", stderr);
        return 1;
    }

    XEvent announce{};
    announce.xclient.type = ClientMessage;
    announce.xclient.window = root;
    announce.xclient.message_type = manager;
    announce.xclient.format = 32;
    announce.xclient.data.l[0] = CurrentTime;
    announce.xclient.data.l[1] = static_cast<long>(selection);
    announce.xclient.data.l[2] = static_cast<long>(owner);
    XSendEvent(display, root, False, StructureNotifyMask, &announce);
    XFlush(display);
    std::printf("ready\n");
    std::fflush(stdout);

    constexpr long kRequestDock = 0;
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == ClientMessage && event.xclient.message_type == opcode &&
            event.xclient.data.l[1] == kRequestDock) {
            std::printf("dock %lu\n", static_cast<unsigned long>(event.xclient.data.l[2]));
            std::fflush(stdout);
        }
    }
}
