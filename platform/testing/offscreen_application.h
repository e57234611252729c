// One QApplication for a test program, on Qt's offscreen platform: widget tests need no
// display.
#pragma once

#include <QApplication>
#include <QElapsedTimer>

#include <cstdlib>
#include <functional>
#include <string_view>

namespace tavrik::platform::testing {

inline QApplication &OffscreenApplication()
{
    if (auto *existing = qobject_cast<QApplication *>(QCoreApplication::instance()))
        return *existing;
    static int argc = 1;
    static char name[] = "tavrik-widget-test";
    static char *argv[] = {name, nullptr};
    // A test may name options of the offscreen platform, such as a configured screen.
    const char *platform = std::getenv("QT_QPA_PLATFORM");
    if (platform == nullptr || std::string_view(platform).rfind("offscreen", 0) != 0)
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    return *new QApplication(argc, argv);
}

// Lets the event loop run (timers, queued calls) for about `milliseconds`.
inline void ProcessEventsFor(int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Lets the event loop run until `done` holds, for at most about `milliseconds`; gives
// what `done` says then.
inline bool ProcessEventsUntil(const std::function<bool()> &done, int milliseconds = 1000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

} // namespace tavrik::platform::testing
