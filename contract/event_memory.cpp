#include "event_memory.h"

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>
#include <sched.h>

#if defined(__SANITIZE_ADDRESS__)
#define TAVRIK_EVENT_POOL 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TAVRIK_EVENT_POOL 0
#endif
#endif
#ifndef TAVRIK_EVENT_POOL
#define TAVRIK_EVENT_POOL 1
#endif

namespace tavrik::contract {

namespace {

// Events are small, many and all of one size, so they come from blocks threaded on a
// free list: faster than the general heap and without its per-allocation header. Blocks
// are never returned, so an event from any pool (the program's or libtolk's copy of
// this code) may be freed into any other. The sanitizer build uses the general heap, so
// that it still sees every misuse of an event.
class EventPool {
public:
    tagEVENTMSG *take() noexcept
    {
        lock();
        if (m_free == nullptr && !grow()) {
            unlock();
            return nullptr;
        }
        Slot *slot = m_free;
        m_free = slot->next;
        unlock();
        return new (slot->bytes) tagEVENTMSG{};
    }

    void give(tagEVENTMSG *event) noexcept
    {
        auto *slot = reinterpret_cast<Slot *>(event);
        lock();
        slot->next = m_free;
        m_free = slot;
        unlock();
    }

private:
    union Slot {
        Slot *next;
        alignas(tagEVENTMSG) unsigned char bytes[sizeof(tagEVENTMSG)];
    };
    // A block with malloc's header stays under 128 KiB: from there up malloc maps each
    // block on its own and rounds it up to one page more (3% more for every event).
    static constexpr size_t kBlockEvents = ((size_t{128} << 10) - 2 * sizeof(void *)) / sizeof(Slot);

    // Held for a few instructions only; the recording thread is the only other user.
    void lock() noexcept
    {
        while (m_busy.test_and_set(std::memory_order_acquire))
            ::sched_yield();
    }
    void unlock() noexcept { m_busy.clear(std::memory_order_release); }

    bool grow() noexcept
    {
        auto *block = static_cast<Slot *>(std::malloc(kBlockEvents * sizeof(Slot)));
        if (block == nullptr)
            return false;
        for (size_t i = 0; i + 1 < kBlockEvents; ++i)
            block[i].next = &block[i + 1];
        block[kBlockEvents - 1].next = m_free;
        m_free = block;
        return true;
    }

    std::atomic_flag m_busy = ATOMIC_FLAG_INIT;
    Slot *m_free = nullptr;
};

EventPool &Pool() noexcept
{
    static EventPool pool;
    return pool;
}

} // namespace

tagEVENTMSG *allocEvent() noexcept
{
    if constexpr (TAVRIK_EVENT_POOL)
        return Pool().take();
    return static_cast<tagEVENTMSG *>(std::calloc(1, sizeof(tagEVENTMSG)));
}

void freeEventKeepText(tagEVENTMSG *event) noexcept
{
    if (event == nullptr)
        return;
    if constexpr (TAVRIK_EVENT_POOL)
        Pool().give(event);
    else
        std::free(event);
}

void freeEvent(tagEVENTMSG *event) noexcept
{
    if (event == nullptr)
        return;
    std::free(event->text);
    freeEventKeepText(event);
}

char *duplicateText(std::string_view text) noexcept
{
    auto *copy = static_cast<char *>(std::malloc(text.size() + 1));
    if (copy == nullptr)
        return nullptr;
    if (!text.empty())
        std::memcpy(copy, text.data(), text.size());
    copy[text.size()] = '\0';
    return copy;
}

bool appendToEventList(TkEventList &list, tagEVENTMSG *event) noexcept
{
    if (list.count == list.capacity) {
        const uint32_t grown = list.capacity < 16 ? 16 : list.capacity * 2;
        if (grown <= list.capacity)
            return false;
        auto *events = static_cast<tagEVENTMSG **>(std::realloc(list.events, grown * sizeof(tagEVENTMSG *)));
        if (events == nullptr)
            return false;
        list.events = events;
        list.capacity = grown;
    }
    list.events[list.count++] = event;
    return true;
}

void flushEventList(TkEventList &list) noexcept
{
    for (uint32_t i = 0; i < list.count; ++i)
        freeEvent(list.events[i]);
    std::free(list.events);
    list.events = nullptr;
    list.count = 0;
    list.capacity = 0;
}

} // namespace tavrik::contract
