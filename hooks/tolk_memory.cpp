// The event-memory exports of libtolk.so: the same allocator the program uses.
#include "event_memory.h"
#include "tavrik_hooks.h"

extern "C" {

TK_EXPORT tagEVENTMSG *AllocEventMsg(void)
{
    return tavrik::hooks::allocEvent();
}

TK_EXPORT void FreeEventMsg(tagEVENTMSG *event)
{
    tavrik::hooks::freeEvent(event);
}

TK_EXPORT void FlushEventList(TkEventList *list)
{
    if (list != nullptr)
        tavrik::hooks::flushEventList(*list);
}

TK_EXPORT int IsKeyboardMsg(uint32_t message)
{
    return tavrik::hooks::IsKeyboardMessage(message) ? 1 : 0;
}

TK_EXPORT int IsMouseMsg(uint32_t message)
{
    return tavrik::hooks::IsMouseMessage(message) ? 1 : 0;
}

} // extern "C"
