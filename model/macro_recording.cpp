#include "macro_recording.h"

namespace tavrik::model {

bool CheckRecordKinds(platform::MessageBoxes &boxes, bool keyboard, bool mouse)
{
    if (keyboard || mouse)
        return true;
    platform::ShowErrorBox(boxes, "Please check the types of events to record, keyboard and/or mouse.");
    return false;
}

bool StartEditorRecording(MacroRecorder &recorder, platform::MessageBoxes &boxes, RecordingWindow &editor,
    macros::EventList &events, bool keyboard, bool mouse)
{
    const std::string text = "Press <Ok> to begin recording.  When you are finished recording your macro press the <" +
        recorder.stopKeyText() + "> key on your keyboard.  If you do not want to record a macro now press <Cancel>.";
    if (boxes.show("Start Recording", text, platform::MessageIcon::None, platform::MessageButtons::OkCancel) !=
        platform::MessageAnswer::Ok)
        return false;
    if (!CheckRecordKinds(boxes, keyboard, mouse))
        return false;
    recorder.startRecording(editor, events, keyboard, mouse);
    return true;
}

} // namespace tavrik::model
