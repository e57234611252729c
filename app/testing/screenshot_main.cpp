// Saves the whole screen of $DISPLAY as a PNG file; used by the tests that run the
// program under Xvfb.
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 2) {
        (void)std::fprintf(stderr, "usage: screenshot OUT.png\n");
        return 2;
    }
    QGuiApplication application(argc, argv);
    QScreen *screen = QGuiApplication::primaryScreen();
    if (screen == nullptr || !screen->grabWindow(0).save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        (void)std::fprintf(stderr, "screenshot: cannot grab or save the screen\n");
        return 1;
    }
    return 0;
}
