// The native client of the Wayland tests: a window with the given title and a text field
// that takes the focus. The log file is made (empty) once the window has the keyboard focus,
// so that a test knows when keys can arrive; within 10 ms of a change its whole text is written to the log file
// (replaced in one rename, so a reader never sees half of it). Writing at most once per
// 10 ms keeps a long burst of keys from costing a file per key.
//   tavrik-wayland-text-log TITLE LOG-FILE
#include <QApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QTimer>
#include <QWindow>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 3) {
        (void)std::fputs("usage: tavrik-wayland-text-log TITLE LOG-FILE\n", stderr);
        return 2;
    }
    QApplication application(argc, argv);
    const QString logPath = QString::fromLocal8Bit(argv[2]);
    QPlainTextEdit text;
    text.setWindowTitle(QString::fromUtf8(argv[1]));
    text.resize(400, 200);
    QTimer writeSoon;
    writeSoon.setSingleShot(true);
    writeSoon.setInterval(10);
    QObject::connect(&writeSoon, &QTimer::timeout, [&text, &logPath] {
        QSaveFile log(logPath);
        if (log.open(QIODevice::WriteOnly)) {
            log.write(text.toPlainText().toUtf8());
            log.commit();
        }
    });
    QObject::connect(&text, &QPlainTextEdit::textChanged, [&writeSoon] {
        if (!writeSoon.isActive())
            writeSoon.start();
    });
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, [&writeSoon](QWindow *window) {
        if (window != nullptr)
            writeSoon.start(0);
    });
    text.show();
    text.setFocus();
    return QApplication::exec();
}
