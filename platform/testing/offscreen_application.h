// One QApplication for a test program, on Qt's offscreen platform: widget tests need no
// display.
#pragma once

#include <QApplication>

#include <cstdlib>

namespace tavrik::platform::testing {

inline QApplication &OffscreenApplication()
{
    if (auto *existing = qobject_cast<QApplication *>(QCoreApplication::instance()))
        return *existing;
    static int argc = 1;
    static char name[] = "tavrik-widget-test";
    static char *argv[] = {name, nullptr};
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    return *new QApplication(argc, argv);
}

} // namespace tavrik::platform::testing
