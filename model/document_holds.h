// What keeps the open macro list in place: while a dialog asks the user something about
// a row, while the wizard or the preferences are open, or while a recording runs, nothing
// may replace the list under it (a file handed over by a second instance waits). Each of
// them takes a hold for as long as it runs; the list may change hands only once none is
// left. Single-threaded, like the rest of the document.
#pragma once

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
