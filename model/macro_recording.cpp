/*
 * Removes the stop hot key's keystrokes from the end of a recorded event list, and runs the
 * prompt-then-check sequence that starts an editor recording. DropStopKey finds the stop key's
 * last run of presses, collects the Shift, Ctrl and Alt presses just before it, marks the later
 * events of all these keys, and erases the marked events from the back. StartEditorRecording names
 * the recorder's stop key in its prompt and calls CheckRecordKinds before the recorder starts.
 */
#include "macro_recording.h"

#include "contract/virtual_keys.h"
#include "platform/translation.h"

#include <set>
#include <vector>

namespace tavrik::model {

namespace {

namespace vk = contract::vk;

bool IsKeyPress(uint32_t message)
{
    return message == TK_WM_KEYDOWN || message == TK_WM_SYSKEYDOWN;
}

bool IsKeyEvent(uint32_t message)
{
    return IsKeyPress(message) || message == TK_WM_KEYUP || message == TK_WM_SYSKEYUP;
}

// Shift, Ctrl or Alt whichever side, as the generic key; 0 for other keys.
uint32_t ModifierOf(uint32_t key)
{
    switch (key) {
    case vk::Shift:
    case vk::LShift:
    case vk::RShift:
        return vk::Shift;
    case vk::Control:
    case vk::LControl:
    case vk::RControl:
        return vk::Control;
    case vk::Menu:
    case vk::LMenu:
    case vk::RMenu:
        return vk::Menu;
    default:
        return 0;
    }
}

uint32_t KeyOf(const tagEVENTMSG &event)
{
    // The virtual key is the low byte of paramL; the higher bits are ignored.
    return event.paramL & 0xFFU;
}

// The index of the stop key's press that ended the recording, before the repeats that
// followed it; `events.size()` when the list holds no press of it.
size_t StopKeyPress(const macros::EventList &events, uint32_t stopKey)
{
    size_t press = events.size();
    // Key events met before any stop-key press, such as its release or modifier releases, are
    // skipped. After one is met, earlier presses of it extend the run and any other key event ends
    // it, so "+F9 +F9 +F9 -F9" gives the first +F9's index.
    for (size_t i = events.size(); i-- > 0;) {
        const tagEVENTMSG &event = events[i];
        if (!IsKeyEvent(event.message))
            continue;
        if (KeyOf(event) != stopKey || !IsKeyPress(event.message)) {
            if (press != events.size())
                break;
            continue;
        }
        press = i;
    }
    return press;
}

} // namespace

void DropStopKey(macros::EventList &events, uint32_t stopKey)
{
    const size_t press = StopKeyPress(events, stopKey);
    const bool pressFound = press != events.size();
    std::vector<bool> dropped(events.size(), false);
    std::set<uint32_t> modifiers;
    // The modifiers pressed just before; without the press, the releases that already
    // followed them are passed over here and taken below.
    size_t first = press;
    // When the press was found, a release or a non-modifier key ends the walk. In "+Ctrl +C -C
    // -Ctrl +Ctrl +Alt +S", only the last Ctrl and Alt presses are collected.
    for (size_t i = press; i-- > 0;) {
        const tagEVENTMSG &event = events[i];
        if (!IsKeyEvent(event.message))
            continue;
        const uint32_t modifier = ModifierOf(KeyOf(event));
        if (modifier == 0 || (pressFound && !IsKeyPress(event.message)))
            break;
        if (IsKeyPress(event.message)) {
            modifiers.insert(modifier);
            dropped[i] = true;
            first = i;
        }
    }
    // From the earliest dropped press on, each event of the stop key or of a collected modifier
    // goes, on either side, because ModifierOf maps LCtrl to Ctrl. Other keys map to 0, which the
    // set never holds.
    for (size_t i = first; i < events.size(); ++i) {
        const tagEVENTMSG &event = events[i];
        if (IsKeyEvent(event.message) && (KeyOf(event) == stopKey || modifiers.count(ModifierOf(KeyOf(event))) != 0))
            dropped[i] = true;
    }
    // Erasing from the back keeps the indices of the marks still to visit valid.
    for (size_t i = events.size(); i-- > 0;) {
        if (dropped[i])
            events.erase(i);
    }
}

bool CheckRecordKinds(platform::MessageBoxes &boxes, bool keyboard, bool mouse)
{
    if (keyboard || mouse)
        return true;
    platform::ShowErrorBox(
        boxes, platform::Translate("model", "Please check the types of events to record, keyboard and/or mouse."));
    return false;
}

bool StartEditorRecording(MacroRecorder &recorder, platform::MessageBoxes &boxes, RecordingWindow &editor,
    macros::EventList &events, bool keyboard, bool mouse)
{
    const std::string text = platform::FillIn(platform::Translate("model",
                                                  "Press <Ok> to begin recording.  When you are finished recording "
                                                  "your macro press the <%1> key on your keyboard.  If you do not want "
                                                  "to record a macro now press <Cancel>."),
        {recorder.stopKeyText()});
    // Any answer other than Ok returns before the kinds are checked, so the kinds error can only
    // follow an Ok.
    if (boxes.show(platform::Translate("model", "Start Recording"), text, platform::MessageIcon::None,
            platform::MessageButtons::OkCancel) != platform::MessageAnswer::Ok)
        return false;
    if (!CheckRecordKinds(boxes, keyboard, mouse))
        return false;
    recorder.startRecording(editor, events, keyboard, mouse);
    return true;
}

} // namespace tavrik::model
