// "Edit Macro": the events of a macro as coloured macro text, with buttons for the key
// tags, a list of commands that compose special commands, and recording into the text.
// OK turns the text back into the events of the macro.
#pragma once

#include "dialog_support.h"
#include "macro_text_edit.h"
#include "macros/event_list.h"
#include "macros/macro_list.h"
#include "model/macro_recording.h"
#include "model/settings.h"
#include "platform/key_names.h"

#include <QDialog>
#include <QPointer>
#include <QTimer>

#include <ctime>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class QGridLayout;
class QListWidget;

namespace tavrik::editor::gui {

class CommandDialog;
class MacroHighlighter;

// What the editor works with besides the macro's events.
struct EditorEnvironment {
    const platform::KeyNames &keys;
    DialogServices &services;
    // Read when needed: the colours at each colouring, the stop key, the mail settings.
    const model::Settings &settings;
    // The macros a Call Macro or Reboot command can name, and the file they are in.
    const macros::MacroList &macros;
    // Records for Insert and Append Recording; null when the opener cannot record, which
    // then fails as a hook that cannot be set.
    model::MacroRecorder *recorder = nullptr;
    // The local time the Date/Time examples show.
    std::function<std::tm()> now;
    // The program's folder, where the sample macro file lives.
    std::string programFolder;
};

// The commands of the command list (their numbers as button ids).
namespace EditorCommand {
inline constexpr int InsertRecording = 1082;
inline constexpr int AppendRecording = 1083;
inline constexpr int InsertComment = 1133;
inline constexpr int ActivateWindow = 1130;
inline constexpr int InsertSound = 1131;
inline constexpr int IncludeFile = 1132;
inline constexpr int InsertDelay = 1084;
inline constexpr int InsertDateTime = 1104;
inline constexpr int InsertPause = 1085;
inline constexpr int InsertClipboard = 1086;
inline constexpr int CloseWindow = 1199;
inline constexpr int CallMacro = 1211;
inline constexpr int CallDll = 1212;
inline constexpr int Reboot = 1200;
inline constexpr int FileOperation = 1202;
inline constexpr int SendEmail = 1201;
inline constexpr int GetEmail = 1214;
inline constexpr int EnterData = 1213;
inline constexpr int MouseClicks = 1215;
} // namespace EditorCommand

class CEditMacroDlg final : public QDialog, public model::RecordingWindow {
public:
    // `events` is the opener's working list: read now, replaced on OK. `retainedText`
    // is the text an earlier opening left (empty for none).
    CEditMacroDlg(QWidget *parent, macros::EventList &events, const EditorEnvironment &environment, bool recordKeyboard,
        bool recordMouse, std::string retainedText);
    ~CEditMacroDlg() override;

    // After OK: the typed text when the user changed it (or it came retained), else empty.
    [[nodiscard]] const std::string &retainedText() const { return m_retainedText; }
    [[nodiscard]] bool userEdited() const { return m_userEdited; }
    [[nodiscard]] bool recording() const { return m_recording; }

    // The text with each line break as a carriage return and line feed.
    [[nodiscard]] std::string editorText() const;
    [[nodiscard]] MacroTextEdit *textControl() const { return m_text; }
    [[nodiscard]] MacroHighlighter &highlighter() const { return *m_highlighter; }

    // Replaces the selection with "<" text ">" and gives the text the focus.
    void replaceSelectionWithTag(std::string_view text);
    // Puts `text` in at the end of the selection and the caret after it; gives the text
    // the focus.
    void insertAtCaret(std::string_view text);
    // Carries out one command of the command list.
    void runCommand(int command);

    void accept() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    // model::RecordingWindow: the editor and the windows that own it hide while a
    // recording started from the editor runs; its events go in at the remembered caret
    // or at the end when it ends.
    void hideForRecording() override;
    void showAfterRecording() override;
    void recordingStarted() override;
    void recordingEnded() override;

private:
    enum class InsertMode { None, Insert, Append };

    void addKeyButtons(QGridLayout *grid, QWidget *row);
    void fillCommandList();
    void startRecording(InsertMode mode);
    void insertCommandText(CommandDialog &dialog, bool asTag);
    void enterData();
    void getEmail();
    void colourTick();

    macros::EventList &m_events;
    EditorEnvironment m_environment;
    bool m_recordKeyboard;
    bool m_recordMouse;
    std::string m_retainedText;
    bool m_userEdited = false;
    InsertMode m_insertMode = InsertMode::None;
    int m_rememberedCaret = 0;
    bool m_recording = false;
    // What a recording from the editor captures; it stays in place while one runs.
    macros::EventList m_recorded;
    std::vector<QPointer<QWidget>> m_hidden; // the windows hidden for a recording
    MacroTextEdit *m_text;
    QListWidget *m_commands;
    MacroHighlighter *m_highlighter;
    QTimer m_colourTimer;
    QTimer m_shownTimer; // colours what a scroll, a resize or an edit brought into view
};

// The record page's Create/Edit: the editor over `events` with the page's record flags and
// kept text, run modally. True on OK, with `retainedText` then the editor's.
bool OpenMacroEditor(const EditorEnvironment &environment, QWidget *owner, macros::EventList &events, bool keyboard,
    bool mouse, std::string &retainedText);

// Control text (one "\n" per line break) and editor text (carriage return and line feed).
QString ToControlText(std::string_view editorText);
std::string ToEditorText(const QString &controlText);

} // namespace tavrik::editor::gui
