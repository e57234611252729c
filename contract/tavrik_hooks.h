/*
 * The contract between the program and its two run-time libraries:
 *   libtolk.so  - event memory, recording and playback (journal hook library)
 *   librunel.so - reporting of keys typed anywhere on the desktop
 *
 * Both are loaded by name from the program's folder and resolved entry by entry,
 * so every export is plain C and never throws. This header is C and C++.
 *
 * Threads: the libraries record and replay on threads of their own. They never call
 * back into the program except through TkMessageSink::post, which must be safe to call
 * from any thread (the program queues the message to its user-interface thread).
 */
#ifndef TAVRIK_HOOKS_H
#define TAVRIK_HOOKS_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#if defined(_WIN32)
#define TK_EXPORT __declspec(dllexport)
#else
#define TK_EXPORT __attribute__((visibility("default")))
#endif

/* Window messages with Windows numbering: macro files and event lists keep them. */
enum {
    TK_WM_CANCELJOURNAL = 0x004B,
    TK_WM_KEYDOWN = 0x0100,
    TK_WM_KEYUP = 0x0101,
    TK_WM_SYSKEYDOWN = 0x0104,
    TK_WM_SYSKEYUP = 0x0105,
    TK_WM_MOUSEMOVE = 0x0200,
    TK_WM_LBUTTONDOWN = 0x0201,
    TK_WM_LBUTTONUP = 0x0202,
    TK_WM_LBUTTONDBLCLK = 0x0203,
    TK_WM_RBUTTONDOWN = 0x0204,
    TK_WM_RBUTTONUP = 0x0205,
    TK_WM_RBUTTONDBLCLK = 0x0206,
    TK_WM_MBUTTONDOWN = 0x0207,
    TK_WM_MBUTTONUP = 0x0208,
    TK_WM_MBUTTONDBLCLK = 0x0209,
    TK_WM_MOUSEWHEEL = 0x020A,
    TK_WM_HOTKEY = 786,
    /* Posted by the libraries to the program. */
    TK_WM_PLAYBACK_EVENT = 1034,
    TK_WM_PLAYBACK_PROGRESS = 1042,
    TK_WM_PLAYBACK_MOUSE = 1044,
    TK_WM_TYPED_KEY = 1124
};

/* Special event codes: an event `message` from 1035 upward is a command of the macro.
 * Macro files keep these numbers. 1041, 1042, 1044 and 1052 are no commands. */
enum {
    TK_EV_DELAY = 1035,
    TK_EV_SOUND = 1036,
    TK_EV_DATETIME = 1037,
    TK_EV_ACTIVATE = 1038,
    TK_EV_INCLUDE = 1039,
    TK_EV_PAUSE = 1040,
    TK_EV_COMMENT = 1043,
    TK_EV_CALLDLL = 1045,
    TK_EV_CALLMACRO = 1046,
    TK_EV_ENTERDATA = 1047,
    TK_EV_REBOOT = 1048,
    TK_EV_EMAIL = 1049,
    TK_EV_FILEIO = 1050,
    TK_EV_GETEMAIL = 1051,
    TK_EV_MOUSECLICK = 1053
};

/*
 * One event of a macro. `message` is a window message (a recorded key or mouse action)
 * or a special event code (1035 upward). Integer data lives in `paramH`; the string of
 * a string-carrying special code lives in `text` (NUL-terminated, malloc-allocated,
 * owned by the event unless the owning list says it is shared). `time` is milliseconds
 * of the recording clock, 0 for events made from macro text. `hwnd` is never used.
 */
typedef struct tagEVENTMSG {
    uint32_t message;
    uint32_t paramL;
    uint32_t paramH;
    int32_t time;
    char *text;
    void *hwnd;
} tagEVENTMSG;

/*
 * The events of a list in playback order, and the speed they play at (0 recorded
 * timing, 1 slowest to 11 fastest). The `events` array is malloc/realloc-allocated.
 * A list handed to InstallRecordHook is appended to by the recording thread and must
 * not be touched by the caller until UnhookRecordHook returns. A list handed to
 * InstallPlaybackHook must stay unchanged until the end notification (0, 0) arrives.
 */
typedef struct TkEventList {
    tagEVENTMSG **events;
    uint32_t count;
    uint32_t capacity;
    int32_t speed;
} TkEventList;

/* A thread-safe message queue of the program: stands for a window handle. */
typedef struct TkMessageSink {
    void (*post)(void *context, uint32_t message, uintptr_t wParam, intptr_t lParam);
    void *context;
} TkMessageSink;

/* libtolk.so */

/* A zeroed event, or NULL when memory is exhausted. */
TK_EXPORT tagEVENTMSG *AllocEventMsg(void);
/* Frees an event from AllocEventMsg together with its text. NULL is ignored. */
TK_EXPORT void FreeEventMsg(tagEVENTMSG *event);
/* Frees every event of the list and the array; the list is left empty, speed kept. */
TK_EXPORT void FlushEventList(TkEventList *list);
TK_EXPORT int IsKeyboardMsg(uint32_t message);
TK_EXPORT int IsMouseMsg(uint32_t message);
/*
 * Starts recording into `list`; nonzero when recording started. `stopKey` is the
 * virtual key that ends a recording (19, Pause): it is never recorded. When the
 * recording loses its input by itself, TK_WM_CANCELJOURNAL (0, 0) is posted once to
 * `notify` (copied; may be NULL) and nothing more is recorded; the program still calls
 * UnhookRecordHook.
 */
TK_EXPORT int InstallRecordHook(
    const TkMessageSink *notify, TkEventList *list, int keyboard, int mouse, uint32_t stopKey);
/* Stops recording; when it returns the recording thread no longer touches the list. */
TK_EXPORT void UnhookRecordHook(void);
/*
 * Replays `list` from index `start`, paced by list->speed. Posts to `mainWindow`:
 *   TK_WM_PLAYBACK_EVENT (code, index of the event) on codes 1040, 1047, 1048, 1049
 *     and 1051, then stops;
 *   TK_WM_PLAYBACK_EVENT (0, 0) at the end of the list or after UnhookPlaybackHook;
 *   TK_WM_PLAYBACK_PROGRESS (percent, 0) and TK_WM_PLAYBACK_MOUSE (x, y) to `progress`
 *     when it is not NULL.
 * `target` is always NULL. Nonzero when playback started.
 */
TK_EXPORT int InstallPlaybackHook(const TkMessageSink *mainWindow, const TkEventList *list, void *target,
    uint32_t start, const TkMessageSink *progress);
/* Stops playback, releasing any key it holds down; the end notification still comes. */
TK_EXPORT void UnhookPlaybackHook(void);
/* Where playback sends its input, chosen by the program from the session. */
enum {
    TK_INPUT_X11 = 0, /* XTEST on the X display (the default) */
    TK_INPUT_WLROOTS = 1 /* the virtual keyboard and pointer of a wlroots Wayland compositor */
};
/* Takes effect from the next InstallPlaybackHook; nonzero when the library knows `backend`. */
TK_EXPORT int SelectInputBackend(int backend);
/* Resolved by the program but never called. */
TK_EXPORT void PostVKey(uint32_t virtualKey);

/* librunel.so */

/* Posts TK_WM_TYPED_KEY (keyboard message, virtual key) for every key typed. */
TK_EXPORT int InstallKeyboardHook(const TkMessageSink *notify);
TK_EXPORT void UnhookKeyboardHook(void);
/*
 * Nonzero: no key is reported until it is called with 0; the hook stays installed, and
 * the keys typed meanwhile do not even reach the library (a macro's own keys, thousands a
 * second, would cost the display and the program time). When it returns the change is in
 * effect. Keys that went down or up meanwhile are followed without being reported. Holds
 * only for the hook installed when it is called. Optional: the program calls it only when
 * the library has it.
 */
TK_EXPORT void PauseKeyboardHook(int paused);

#ifdef __cplusplus
}
#endif

#endif
