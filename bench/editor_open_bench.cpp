// Opens the macro editor on a recorded macro of 200,000 events (about 1 MB of macro text)
// and prints the time to the first paint of the text and the keystroke-to-repaint latency
// of 200 characters typed in the middle of it. Then opens it on recorded mouse moves that
// make one line of 2 MB and of 20 MB, and times the open, one typed key and one inserted
// command in the middle of that line, and OK. Runs on Qt's offscreen platform.
// Goals: first paint under 1 s; keystroke latency p99 under 16 ms; on one long line, open
// under 2 s and a key or an inserted command under 50 ms.
#include "editor/gui/edit_macro_dlg.h"
#include "macros/event_codes.h"
#include "platform/message_boxes.h"
#include "platform/us_key_names.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPlainTextEdit>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <vector>

namespace {

using namespace tavrik;

class NoBoxes final : public platform::MessageBoxes {
public:
    platform::MessageAnswer show(
        std::string_view, std::string_view, platform::MessageIcon, platform::MessageButtons) override
    {
        return platform::MessageAnswer::Ok;
    }
};

// Watches for the text area being painted.
class PaintWatch final : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

void AppendKey(macros::EventList &list, uint32_t key)
{
    list.append(macros::MakeEvent(256, key, 0));
    list.append(macros::MakeEvent(257, key, 0));
}

// A recorded session, repeated: the pointer moves to a field (20 moves) and clicks it,
// then a line of 40 characters with two capitals is typed and Enter pressed: 104
// events and about 590 characters of text a time.
macros::EventList RecordedMacro(size_t eventCount)
{
    macros::EventList list;
    list.reserve(eventCount + 128);
    int x = 10;
    while (list.size() < eventCount) {
        for (int i = 0; i < 20; ++i, x = (x + 37) % 1900)
            list.append(macros::MakeEvent(512, static_cast<uint32_t>(x), static_cast<uint32_t>(x % 1000)));
        list.append(macros::MakeEvent(513, static_cast<uint32_t>(x), 500));
        list.append(macros::MakeEvent(514, static_cast<uint32_t>(x), 500));
        for (int i = 0; i < 38; ++i) {
            if (i == 0 || i == 20) {
                list.append(macros::MakeEvent(256, 16, 0));
                AppendKey(list, 'A' + static_cast<uint32_t>(i % 26));
                list.append(macros::MakeEvent(257, 16, 0));
            } else {
                AppendKey(list, i % 7 == 0 ? 32 : 'A' + static_cast<uint32_t>(i % 26));
            }
        }
        AppendKey(list, 13);
    }
    return list;
}

// Mouse moves only: the text they make has no line break.
macros::EventList MouseMoves(size_t textBytes)
{
    // "<Mouse Move:(x,y)>" is about 25 characters.
    const size_t count = textBytes / 25;
    macros::EventList list;
    list.reserve(count);
    for (size_t i = 0; i < count; ++i)
        list.append(macros::MakeEvent(512, static_cast<uint32_t>(i * 37 % 1900), static_cast<uint32_t>(i % 1000)));
    return list;
}

// CPU time of this thread in ms: with other programs busy on the machine, it tells the
// editor's own work apart from the time spent waiting for a processor.
double ThreadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double Percentile(std::vector<double> values, double fraction)
{
    std::sort(values.begin(), values.end());
    const auto index = static_cast<size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(index, values.size() - 1)];
}

struct Spread {
    double median;
    double low;
    double high;
};

Spread SpreadOf(const std::vector<double> &values)
{
    return {Percentile(values, 0.5), Percentile(values, 0.0), Percentile(values, 1.0)};
}

void PrintSpread(const char *what, const std::vector<double> &values, const char *goal)
{
    const Spread spread = SpreadOf(values);
    std::printf("  %-30s median %9.1f ms  (%.1f to %.1f over %zu runs)   %s\n", what, spread.median, spread.low,
        spread.high, values.size(), goal);
}

// Runs `action`, then the event loop until the text area has painted and nothing is left
// to do; the milliseconds that took.
template <typename Action>
double UntilPainted(PaintWatch &watch, Action action)
{
    QElapsedTimer clock;
    clock.start();
    watch.painted = false;
    action();
    while (!watch.painted)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QCoreApplication::processEvents();
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

void PutCaretInTheMiddle(QPlainTextEdit *text)
{
    QTextCursor middle(text->document());
    middle.setPosition(text->document()->characterCount() / 2);
    text->setTextCursor(middle);
    text->setFocus();
}

// The editor on one line of about `textBytes`: open to first paint, a typed key and an
// inserted command in the middle, OK.
void MeasureOneLine(const editor::gui::EditorEnvironment &environment, size_t textBytes, int runs)
{
    const macros::EventList moves = MouseMoves(textBytes);
    std::vector<double> opens;
    std::vector<double> keys;
    std::vector<double> commands;
    std::vector<double> oks;
    size_t characters = 0;
    for (int run = 0; run < runs; ++run) {
        macros::EventList events;
        if (!events.copyFrom(moves, macros::CopyMode::Shallow))
            return;
        PaintWatch watch;
        std::unique_ptr<editor::gui::CEditMacroDlg> dialog;
        opens.push_back(UntilPainted(watch, [&] {
            dialog = std::make_unique<editor::gui::CEditMacroDlg>(nullptr, events, environment, true, true, "");
            dialog->textControl()->viewport()->installEventFilter(&watch);
            dialog->show();
        }));
        QPlainTextEdit *text = dialog->textControl();
        if (run == 0)
            characters = dialog->editorText().size();
        PutCaretInTheMiddle(text);
        keys.push_back(UntilPainted(watch, [&] {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
            QCoreApplication::sendEvent(text, &press);
            QCoreApplication::sendEvent(text, &release);
        }));
        commands.push_back(
            UntilPainted(watch, [&] { dialog->runCommand(editor::gui::EditorCommand::InsertClipboard); }));
        QElapsedTimer clock;
        clock.start();
        dialog->accept();
        oks.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
        dialog.reset();
        QCoreApplication::processEvents();
    }
    std::printf("editor on %zu mouse moves, one line of %zu characters\n", moves.size(), characters);
    PrintSpread("open to first paint:", opens, "(goal < 2000)");
    PrintSpread("typed key to repaint:", keys, "(goal < 50)");
    PrintSpread("Insert Clipboard to repaint:", commands, "(goal < 50)");
    PrintSpread("OK:", oks, "");
}

} // namespace

int main(int argc, char **argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    constexpr size_t kEvents = 200'000;
    macros::EventList events = RecordedMacro(kEvents);
    NoBoxes boxes;
    editor::gui::DialogServices services{boxes, editor::gui::ChooseFileToOpen};
    model::Settings settings;
    macros::MacroList macroList;
    const editor::gui::EditorEnvironment environment{
        platform::UsEnglishKeyNames(), services, settings, macroList, nullptr, {}, {}};

    PaintWatch watch;
    QElapsedTimer clock;
    clock.start();
    editor::gui::CEditMacroDlg dialog(nullptr, events, environment, true, true, {});
    QPlainTextEdit *text = dialog.textControl();
    text->viewport()->installEventFilter(&watch);
    dialog.show();
    while (!watch.painted)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const double firstPaint = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    const size_t characters = static_cast<size_t>(text->document()->characterCount());

    QTextCursor middle(text->document());
    middle.setPosition(text->document()->characterCount() / 2);
    text->setTextCursor(middle);
    text->setFocus();
    std::vector<double> latencies;
    std::vector<double> cpuTimes;
    for (int i = 0; i < 200; ++i) {
        const QChar c = QLatin1Char(static_cast<char>('a' + i % 26));
        watch.painted = false;
        clock.restart();
        const double cpuStart = ThreadCpuMs();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A + i % 26, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_A + i % 26, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(text, &press);
        QCoreApplication::sendEvent(text, &release);
        while (!watch.painted)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        latencies.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
        cpuTimes.push_back(ThreadCpuMs() - cpuStart);
    }
    if (std::getenv("EDITOR_BENCH_DETAIL") != nullptr) {
        for (size_t i = 0; i < latencies.size(); ++i)
            if (latencies[i] > 5)
                std::printf("key %zu: %.2f ms\n", i, latencies[i]);
    }
    std::printf("editor on %zu events (%zu characters of text)\n", events.size(), characters);
    std::printf("  first paint: %.1f ms   (goal < 1000)\n", firstPaint);
    std::printf("  keystroke to repaint, 200 keys in the middle: median %.2f ms, p99 %.2f ms, worst %.2f ms"
                "   (goal p99 < 16)\n",
        Percentile(latencies, 0.5), Percentile(latencies, 0.99), Percentile(latencies, 1.0));
    std::printf("  of which the editor's own processor time: median %.2f ms, p99 %.2f ms, worst %.2f ms\n",
        Percentile(cpuTimes, 0.5), Percentile(cpuTimes, 0.99), Percentile(cpuTimes, 1.0));

    dialog.hide();
    const char *runsText = std::getenv("EDITOR_BENCH_RUNS");
    const int runs = std::max(runsText != nullptr ? std::atoi(runsText) : 5, 1);
    for (const size_t bytes : {size_t{2'000'000}, size_t{20'000'000}})
        MeasureOneLine(environment, bytes, runs);
    return 0;
}
