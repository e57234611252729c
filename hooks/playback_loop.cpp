/*
 * Runs one playback pass. FindPassPrefix finds the erase and modifier-reset groups at the head of
 * a fresh pass. run then handles those groups without pacing, and settleHeldKeys stands in for the
 * reset group. After that it steps through the rest of the list. Input events are timed by a
 * PlaybackPacer against the clock, then go through the KeyTypist or straight to the InputSink. Any
 * other event first flushes and syncs pending input, then either ends the run or goes to
 * PlaybackActions. Every exit from run calls releaseHeld, which lifts the typist's keys and the
 * buttons tracked in m_heldButtons.
 */
#include "playback_loop.h"

#include "contract/event_memory.h"
#include "contract/virtual_keys.h"
#include "playback/playback_pacer.h"

#include <algorithm>
#include <array>

namespace tavrik::hooks {

namespace {

namespace vk = contract::vk;

constexpr int64_t kNanosPerMs = 1'000'000;
// Poll interval for settleHeldKeys between keysDown queries while it waits for keys to come up.
constexpr int64_t kHeldKeysPollMs = 5;

// One stroke a head-group event must match: its message and its paramL key.
struct Stroke {
    uint32_t message;
    uint32_t key;
};

// The modifier-reset group as the program writes it.
constexpr std::array<Stroke, 8> kModifierReset = {{
    {TK_WM_KEYDOWN, vk::Control},
    {TK_WM_SYSKEYDOWN, vk::Menu},
    {TK_WM_KEYDOWN, vk::Shift},
    {TK_WM_SYSKEYDOWN, 0},
    {TK_WM_SYSKEYUP, 0},
    {TK_WM_KEYUP, vk::Control},
    {TK_WM_SYSKEYUP, vk::Menu},
    {TK_WM_KEYUP, vk::Shift},
}};

// A null event never matches, so a gap in the list ends the group search.
bool Matches(const tagEVENTMSG *event, uint32_t message, uint32_t key)
{
    return event != nullptr && event->message == message && event->paramL == key;
}

} // namespace

// Skips Backspace down/up pairs, then needs all eight reset strokes in order. Anything less gives
// the empty prefix, so the Backspace strokes then play as ordinary events. Example: two erase keys
// give at = 4 and length = 4 + 8 = 12.
PassPrefix FindPassPrefix(const TkEventList &list, uint32_t start)
{
    PassPrefix prefix;
    if (start != 0)
        return prefix;
    uint32_t at = 0;
    while (at + 1 < list.count && Matches(list.events[at], TK_WM_KEYDOWN, vk::Back) &&
        Matches(list.events[at + 1], TK_WM_KEYUP, vk::Back))
        at += 2;
    // Bounds check so the loop below never reads past count.
    if (at + kModifierReset.size() > list.count)
        return prefix;
    for (size_t i = 0; i < kModifierReset.size(); ++i) {
        if (!Matches(list.events[at + i], kModifierReset[i].message, kModifierReset[i].key))
            return prefix;
    }
    prefix.eraseEvents = at;
    prefix.modifierReset = true;
    prefix.length = at + static_cast<uint32_t>(kModifierReset.size());
    return prefix;
}

PlaybackLoop::PlaybackLoop(const TkEventList &list, uint32_t start, InputSink &sink,
    platform::x11::KeyboardAccess &keyboard, PlaybackClock &clock, PlaybackActions &actions)
    : m_list(list), m_start(start), m_sink(sink), m_keyboard(keyboard), m_clock(clock), m_actions(actions),
      m_typist(sink, keyboard)
{ }

PlaybackOutcome PlaybackLoop::run()
{
    const PassPrefix prefix = FindPassPrefix(m_list, m_start);
    const uint32_t count = m_list.count;
    m_typist.prepare(m_list, m_start + prefix.length);
    // Replaces playing the reset group. With an erase group (a typed trigger), only held modifiers
    // are waited for.
    if (prefix.modifierReset)
        settleHeldKeys(prefix.eraseEvents > 0);
    // The erase strokes go out here, before the pacer exists, so no gap is put between them.
    for (uint32_t index = m_start; index < m_start + prefix.eraseEvents; ++index) {
        m_typist.keyEvent(*m_list.events[index]);
        m_actions.sent(*m_list.events[index]);
    }

    playback::PlaybackPacer pacer(m_list.speed);
    unsigned sinceSync = 0;
    // 101 lies outside 0..100, so the first percent computed is always reported.
    uint32_t lastPercent = 101;
    // Starts past both head groups, so the reset strokes are never sent as keys.
    for (uint32_t index = m_start + prefix.length; index < count; ++index) {
        if (m_clock.stopped())
            break;
        const tagEVENTMSG *event = m_list.events[index];
        if (event == nullptr)
            continue;
        if (contract::IsKeyboardMessage(event->message) || contract::IsMouseMessage(event->message)) {
            const int64_t deadline = pacer.deadlineFor(*event, m_clock.now());
            // A late event has its deadline already passed and goes out at once, without a wait.
            if (deadline > m_clock.now()) {
                // Everything due went out in one batch; nothing is held for a character
                // while the player waits.
                m_typist.settleLevels();
                m_sink.sync(false);
                // A stop during the wait breaks out, and held keys are still released below.
                if (!m_clock.waitUntil(deadline))
                    break;
            }
            sendInput(*event);
            m_actions.sent(*event);
            // At the fastest speed nothing waits, so a sync every kEventsPerSync events keeps the
            // display from falling behind.
            if (pacer.fastest() && ++sinceSync >= kEventsPerSync) {
                m_sink.sync(true);
                sinceSync = 0;
            }
        } else {
            // Input sent before a non-input event reaches the display before that event is acted
            // on.
            m_typist.settleLevels();
            m_sink.sync(true);
            m_actions.sent(*event);
            if (playback::CarriedOutByProgram(event->message)) {
                releaseHeld();
                // The outcome carries the message and its index to the caller.
                return PlaybackOutcome{true, event->message, index};
            }
            const playback::ParsedSpecialEvent parsed = playback::ParseSpecialEvent(*event);
            if (const auto *special = std::get_if<playback::SpecialEvent>(&parsed))
                m_actions.carryOut(*special);
            else
                m_actions.skip(std::get<playback::SpecialEventError>(parsed));
            pacer.restart();
        }
        // Computed in 64 bits so index * 100 cannot overflow. For example, index 4 of count 10
        // gives 50, and the last event gives 100.
        const auto percent = static_cast<uint32_t>((uint64_t{index} + 1) * 100 / count);
        if (percent != lastPercent) {
            m_actions.progress(percent);
            lastPercent = percent;
        }
    }
    releaseHeld();
    return PlaybackOutcome{};
}

void PlaybackLoop::settleHeldKeys(bool typedTrigger)
{
    // After a hot key every held key counts; after a typed trigger only modifier keys do.
    const auto waitedFor = [&](uint8_t keycode) { return !typedTrigger || m_keyboard.layout().isModifierKey(keycode); };
    // With kHeldKeysWaitMs = 1000, the limit is one second ahead in nanoseconds.
    const int64_t limit = m_clock.now() + kHeldKeysWaitMs * kNanosPerMs;
    for (;;) {
        const std::vector<uint8_t> held = m_keyboard.keysDown();
        // Once it stops waiting, it releases every held key, including keys that were not waited
        // for.
        if (std::none_of(held.begin(), held.end(), waitedFor) || m_clock.now() >= limit) {
            // Still held after the wait, or not waited for: released for the playback. A
            // release only reaches the display for a key held by the device this playback
            // types on; another device's key stays down until the user lets it go.
            for (const uint8_t keycode : held)
                m_sink.key(keycode, false);
            if (!held.empty())
                m_sink.sync(true);
            return;
        }
        // False means playback was stopped, so it returns without releasing anything.
        if (!m_clock.waitUntil(m_clock.now() + kHeldKeysPollMs * kNanosPerMs))
            return;
    }
}

void PlaybackLoop::sendInput(const tagEVENTMSG &event)
{
    const uint32_t message = event.message;
    if (contract::IsKeyboardMessage(message)) {
        m_typist.keyEvent(event);
        return;
    }
    // The pointer moves before any button goes out, so a press lands at the event's coordinates. A
    // double-click message presses like a plain down. Any other mouse message only moves the
    // pointer.
    m_typist.settleLevels();
    const int x = static_cast<int>(event.paramL);
    const int y = static_cast<int>(event.paramH);
    m_sink.move(x, y);
    switch (message) {
    case TK_WM_LBUTTONDOWN:
    case TK_WM_LBUTTONDBLCLK:
        sendButton(1, true);
        break;
    case TK_WM_LBUTTONUP:
        sendButton(1, false);
        break;
    case TK_WM_MBUTTONDOWN:
    case TK_WM_MBUTTONDBLCLK:
        sendButton(2, true);
        break;
    case TK_WM_MBUTTONUP:
        sendButton(2, false);
        break;
    case TK_WM_RBUTTONDOWN:
    case TK_WM_RBUTTONDBLCLK:
        sendButton(3, true);
        break;
    case TK_WM_RBUTTONUP:
        sendButton(3, false);
        break;
    default:
        break;
    }
    m_actions.pointerAt(x, y);
}

// m_heldButtons is a set, so a repeated press is recorded once and releasing an unheld button
// erases nothing.
void PlaybackLoop::sendButton(unsigned int button, bool press)
{
    m_sink.button(button, press);
    if (press)
        m_heldButtons.insert(button);
    else
        m_heldButtons.erase(button);
}

void PlaybackLoop::releaseHeld()
{
    m_typist.releaseAll();
    // Loops over a copy because sendButton erases from m_heldButtons.
    for (const unsigned int button : std::set(m_heldButtons))
        sendButton(button, false);
    m_sink.sync(true);
}

} // namespace tavrik::hooks
