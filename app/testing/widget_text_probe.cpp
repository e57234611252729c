// A test probe preloaded into the program (LD_PRELOAD): it reads the texts a person sees
// from the windows' own object tree. With TAVRIK_WIDGET_PROBE=FILE set, each time FILE.request
// appears the probe removes it and writes FILE anew: one line per text of every visible
// top-level window, "kind<TAB>text", kind being window (the title), menu (a menu bar entry),
// item (an entry of that menu), button or label.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSaveFile>
#include <QTextStream>
#include <QTimer>
#include <QWidget>

namespace {

constexpr int kPollMilliseconds = 100;

void Line(QTextStream &out, const char *kind, const QString &text)
{
    QString oneLine = text;
    oneLine.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    out << kind << '\t' << oneLine << '\n';
}

void DumpWindow(QTextStream &out, const QWidget &window)
{
    Line(out, "window", window.windowTitle());
    for (const QMenuBar *bar : window.findChildren<QMenuBar *>()) {
        for (const QAction *entry : bar->actions()) {
            Line(out, "menu", entry->text());
            if (const QMenu *menu = entry->menu()) {
                for (const QAction *item : menu->actions()) {
                    if (!item->isSeparator())
                        Line(out, "item", item->text());
                }
            }
        }
    }
    for (const QAbstractButton *button : window.findChildren<QAbstractButton *>()) {
        if (button->isVisible() && !button->text().isEmpty())
            Line(out, "button", button->text());
    }
    for (const QLabel *label : window.findChildren<QLabel *>()) {
        if (label->isVisible() && !label->text().isEmpty())
            Line(out, "label", label->text());
    }
}

void DumpWhenAsked(const QString &file)
{
    if (!QFile::remove(file + QStringLiteral(".request")))
        return;
    QSaveFile dump(file);
    if (!dump.open(QIODevice::WriteOnly | QIODevice::Text))
        return;
    QTextStream out(&dump);
    for (const QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            DumpWindow(out, *window);
    }
    out.flush();
    dump.commit();
}

void StartProbe()
{
    const QString file = qEnvironmentVariable("TAVRIK_WIDGET_PROBE");
    if (file.isEmpty() || qobject_cast<QApplication *>(QCoreApplication::instance()) == nullptr)
        return;
    auto *timer = new QTimer(QCoreApplication::instance());
    QObject::connect(timer, &QTimer::timeout, [file] { DumpWhenAsked(file); });
    timer->start(kPollMilliseconds);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(StartProbe)
