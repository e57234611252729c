// The event-memory exports of libtolk.so: the same allocator the program uses.
#include "contract/event_memory.h"
#include "contract/tavrik_hooks.h"

extern "C" {

TK_EXPORT tagEVENTMSG *AllocEventMsg(void)
{
    return tavrik::contract::allocEvent();
}

TK_EXPORT void FreeEventMsg(tagEVENTMSG *event)
{
    tavrik::contract::freeEvent(event);
}

TK_EXPORT void FlushEventList(TkEventList *list)
{
    if (list != nullptr)
        tavrik::contract::flushEventList(*list);
}

TK_EXPORT int IsKeyboardMsg(uint32_t message)
{
    return tavrik::contract::IsKeyboardMessage(message) ? 1 : 0;
}

TK_EXPORT int IsMouseMsg(uint32_t message)
{
    return tavrik::contract::IsMouseMessage(message) ? 1 : 0;
}

} // extern "C"
