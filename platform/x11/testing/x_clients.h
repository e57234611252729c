// The X connections of a process, found with the X-Resource extension, and closing one from
// outside the way xkill does: the tests break a connection of the program on purpose.
#pragma once

#include <sys/types.h>
#include <vector>

typedef struct _XDisplay Display;

namespace tavrik::platform::x11::testing {

// The resource base of every connection the process `pid` has open to the server of
// `display`, in the server's order; empty when the server lacks X-Resource 1.2.
std::vector<unsigned long> ClientsOfProcess(Display *display, pid_t pid);

// Makes the server close the connection that owns `resourceBase`; true once it did.
bool KillClient(Display *display, unsigned long resourceBase);

} // namespace tavrik::platform::x11::testing
