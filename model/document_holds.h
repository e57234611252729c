// What keeps the open macro list in place: while a dialog or a message asks the user
// something about a row, while a menu of the main window is open, while the wizard or the
// preferences are open, or while a recording runs, nothing may replace the list under it
// (a file handed over by a second instance waits). Each of them takes a hold for as long
// as it runs; the list may change hands only once none is left. This is the one answer to
// "may the list change now?": nothing asks which windows are up instead. Single-threaded,
// like the rest of the document.
#pragma once

#include "platform/message_boxes.h"

#include <cassert>
#include <utility>

namespace tavrik::model {

class DocumentHolds;

// One hold, released when it goes out of scope. Movable, not copyable.
class [[nodiscard]] DocumentHold {
public:
    DocumentHold() = default;
    explicit DocumentHold(DocumentHolds &holds);
    ~DocumentHold() { release(); }
    DocumentHold(DocumentHold &&other) noexcept : m_holds(std::exchange(other.m_holds, nullptr)) { }
    DocumentHold &operator=(DocumentHold &&other) noexcept
    {
        if (this != &other) {
            release();
            m_holds = std::exchange(other.m_holds, nullptr);
        }
        return *this;
    }
    DocumentHold(const DocumentHold &) = delete;
    DocumentHold &operator=(const DocumentHold &) = delete;

    // Gives the hold back before the end of its scope.
    void release();

private:
    DocumentHolds *m_holds = nullptr;
};

class DocumentHolds {
public:
    DocumentHolds() = default;
    DocumentHolds(const DocumentHolds &) = delete;
    DocumentHolds &operator=(const DocumentHolds &) = delete;
    ~DocumentHolds() { assert(m_count == 0 && "a hold outlived the document"); }

    [[nodiscard]] DocumentHold hold() { return DocumentHold(*this); }
    [[nodiscard]] bool held() const { return m_count > 0; }
    [[nodiscard]] int count() const { return m_count; }

private:
    friend class DocumentHold;
    int m_count = 0;
};

// Message boxes that hold the list while one is up, so that what a box says or asks about
// is still there when the user answers.
class HeldMessageBoxes final : public platform::MessageBoxes {
public:
    HeldMessageBoxes(platform::MessageBoxes &boxes, DocumentHolds &holds) : m_boxes(boxes), m_holds(holds) { }
    platform::MessageAnswer show(std::string_view caption, std::string_view text, platform::MessageIcon icon,
        platform::MessageButtons buttons) override
    {
        const DocumentHold hold = m_holds.hold();
        return m_boxes.show(caption, text, icon, buttons);
    }

private:
    platform::MessageBoxes &m_boxes;
    DocumentHolds &m_holds;
};

inline DocumentHold::DocumentHold(DocumentHolds &holds) : m_holds(&holds)
{
    ++holds.m_count;
}

inline void DocumentHold::release()
{
    if (m_holds != nullptr)
        --std::exchange(m_holds, nullptr)->m_count;
}

} // namespace tavrik::model
