#include "x_clients.h"

#include <X11/Xlib.h>
#include <X11/extensions/XRes.h>

namespace tavrik::platform::x11::testing {

std::vector<unsigned long> ClientsOfProcess(Display *display, pid_t pid)
{
    std::vector<unsigned long> bases;
    int eventBase = 0;
    int errorBase = 0;
    int major = 0;
    int minor = 0;
    if (XResQueryExtension(display, &eventBase, &errorBase) == 0 || XResQueryVersion(display, &major, &minor) == 0 ||
        (major < 1 || (major == 1 && minor < 2)))
        return bases;
    XResClientIdSpec everyClient{0, XRES_CLIENT_ID_PID_MASK};
    long count = 0;
    XResClientIdValue *ids = nullptr;
    if (XResQueryClientIds(display, 1, &everyClient, &count, &ids) != Success)
        return bases;
    for (long i = 0; i < count; ++i) {
        if (XResGetClientPid(&ids[i]) != pid)
            continue;
        const auto &[client, length, value] = ids[i];
        bases.push_back(client.client);
    }
    XResClientIdsDestroy(count, ids);
    return bases;
}

bool KillClient(Display *display, unsigned long resourceBase)
{
    XKillClient(display, resourceBase);
    XSync(display, False);
    return true;
}

} // namespace tavrik::platform::x11::testing
