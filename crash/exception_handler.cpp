/*
 * Catches the fault signals of the process, turns each into an exception record, and shows its
 * report through a separate program, falling back to standard error. Constructing a
 * CExceptionHandler registers it in g_nodes under the current process id, fills in the default
 * report program, prepares an alternate stack and installs OnFaultSignal. Everything the handler
 * later reads sits in the globals below. On a fault, OnFaultSignal maps the signal, and
 * filterException finds this process's handler and passes each nested record to handleException.
 * The answer either ends the process with _exit or restores the default action and raises the
 * signal again.
 */
#include "exception_handler.h"

#include "exception_report.h"
#include "report_text.h"
#include "signal_mapping.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace tavrik::crash {

namespace {

constexpr size_t kAlternateStackSize = size_t{256} * 1024;
constexpr const char *kReportProgramName = "tavrik-crash-report";

// Everything the signal handler reads is prepared beforehand, outside of it.
std::vector<CExceptionHandlerNode> *g_nodes = nullptr;
bool g_runtimePlayer = false;
void (*g_stopPlayback)(void *) = nullptr;
void *g_stopPlaybackContext = nullptr;
// Absolute path of the report program, set by SetDefaultReportProgram or setReportProgram. An
// empty string sends every report straight to standard error. The extra 32 bytes leave room for
// the program name after a folder of up to PATH_MAX bytes.
char g_reportProgram[PATH_MAX + 32] = {};

// Copies at most capacity - 1 bytes and always terminates, so capacity must be at least 1; for
// example "abcdef" with capacity 4 becomes "abc".
void CopyText(std::string_view text, char *target, size_t capacity) noexcept
{
    const size_t length = text.size() < capacity - 1 ? text.size() : capacity - 1;
    std::memcpy(target, text.data(), length);
    target[length] = '\0';
}

void SetDefaultReportProgram() noexcept
{
    char self[PATH_MAX];
    // readlink does not terminate its result, hence one byte kept free and the explicit length
    // below; on failure g_reportProgram stays empty.
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0)
        return;
    std::string_view folder(self, static_cast<size_t>(length));
    // Keeps the folder with its trailing slash: "/a/b/prog" gives "/a/b/". With no slash, rfind
    // returns npos, npos + 1 wraps to 0 and the folder is empty.
    folder = folder.substr(0, folder.rfind('/') + 1);
    char path[sizeof g_reportProgram];
    CopyText(folder, path, sizeof path);
    std::strncat(path, kReportProgramName, sizeof path - std::strlen(path) - 1);
    CopyText(path, g_reportProgram, sizeof g_reportProgram);
}

// The faulting thread runs here on a stack of its own, so that a thread whose stack
// ran out can still report.
void UseAlternateStack() noexcept
{
    // Mapped on the first call only and reused by later constructions. If mmap fails, nothing is
    // registered and the handlers run on the faulting thread's own stack.
    static void *stack = nullptr;
    if (stack == nullptr) {
        void *memory = mmap(nullptr, kAlternateStackSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED)
            return;
        stack = memory;
    }
    stack_t alternate{};
    alternate.ss_sp = stack;
    alternate.ss_size = kAlternateStackSize;
    // sigaltstack affects only the calling thread, so the alternate stack serves the thread that
    // constructed the handler.
    sigaltstack(&alternate, nullptr);
}

void WriteAll(int fd, const char *text, size_t length) noexcept
{
    // Loops over partial writes and retries calls interrupted by a signal. It gives up silently on
    // an error or a zero-byte write.
    while (length > 0) {
        const ssize_t written = write(fd, text, length);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return;
        text += written;
        length -= static_cast<size_t>(written);
    }
}

// fork() without the fork handlers that libraries register: those may take locks that the
// faulting thread holds. The child only calls execve().
pid_t ForkWithoutHandlers() noexcept
{
    return static_cast<pid_t>(syscall(SYS_clone, SIGCHLD, 0, 0, 0, 0));
}

// The system's own handling: the default action of the signal, once the handler returns.
void HandOverToSystem(int signal) noexcept
{
    struct sigaction fallback { };
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    sigaction(signal, &fallback, nullptr);
    // Still blocked while the handler runs; delivered on return. A fault that returns here
    // would also simply happen again, but a breakpoint trap would not.
    (void)raise(signal);
}

void OnFaultSignal(int signal, siginfo_t *info, void *context)
{
    // Saved first, since the mapping and reporting below can change errno for the interrupted
    // code.
    const int savedErrno = errno;
    const SignalFacts facts = FactsFromSignal(signal, info, context);
    ExceptionRecord record;
    // Signals that MapSignalToRecord rejects, such as ones sent by a process, skip reporting and
    // go straight to the system.
    if (MapSignalToRecord(facts, record) && CExceptionHandler::filterException(record) == 1)
        _exit(128 + signal); // ended without the system's own crash handling
    HandOverToSystem(signal);
    errno = savedErrno;
}

void InstallSignalHandlers() noexcept
{
    struct sigaction action { };
    action.sa_sigaction = OnFaultSignal;
    // SA_SIGINFO supplies the siginfo and context that FactsFromSignal reads; SA_ONSTACK runs the
    // handler on the alternate stack where one is registered.
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (const int signal : kFaultSignals)
        sigaction(signal, &action, nullptr);
}

} // namespace

CExceptionHandler::CExceptionHandler()
{
    if (g_nodes == nullptr) {
        // Never deleted, so filterException can still read it while the process tears down; the
        // reserve of 10 avoids reallocating for the first ten entries.
        static auto *nodes = new std::vector<CExceptionHandlerNode>; // lives as long as the process
        nodes->reserve(10);
        g_nodes = nodes;
    }
    const pid_t self = getpid();
    // Removing this process's earlier node first keeps at most one node per process id. Nodes
    // inherited from a parent across fork carry another id and never match.
    std::erase_if(*g_nodes, [self](const CExceptionHandlerNode &node) { return node.process == self; });
    g_nodes->push_back({this, self});
    if (g_reportProgram[0] == '\0')
        SetDefaultReportProgram();
    UseAlternateStack();
    InstallSignalHandlers();
}

CExceptionHandler::~CExceptionHandler()
{
    // Removes by process id, not by this pointer, so destroying any handler of this process
    // unregisters whichever one is current.
    const pid_t self = getpid();
    std::erase_if(*g_nodes, [self](const CExceptionHandlerNode &node) { return node.process == self; });
}

void CExceptionHandler::setRuntimePlayer(void (*stopPlayback)(void *context), void *context) noexcept
{
    g_runtimePlayer = true;
    g_stopPlayback = stopPlayback;
    g_stopPlaybackContext = context;
}

void CExceptionHandler::setReportProgram(std::string_view path) noexcept
{
    CopyText(path, g_reportProgram, sizeof g_reportProgram);
}

void CExceptionHandler::reportUnknownException(uint32_t code)
{
    ReportText text;
    AppendUnknownReport(code, text);
    showReport(text.c_str());
}

void CExceptionHandler::showReport(const char *text)
{
    if (g_reportProgram[0] != '\0') {
        char *const arguments[] = {g_reportProgram, const_cast<char *>(text), nullptr};
        const pid_t child = ForkWithoutHandlers();
        if (child == 0) {
            // The report program gets none of the faulting program's files and sockets.
#ifdef SYS_close_range
            (void)syscall(SYS_close_range, 3U, ~0U, 0U);
#endif
            execve(g_reportProgram, arguments, environ);
            // Reached only when execve fails. _exit keeps the child out of the parent's code, and
            // status 127 makes the parent fall back to standard error.
            _exit(127);
        }
        if (child > 0) {
            int status = 0;
            pid_t waited = 0;
            do {
                waited = waitpid(child, &status, 0);
            } while (waited < 0 && errno == EINTR);
            // Only a normal exit with status 0 counts as shown. A failed fork, a failed exec, a
            // non-zero exit or a killed child all fall through to standard error.
            if (waited == child && WIFEXITED(status) && WEXITSTATUS(status) == 0)
                return;
        }
    }
    WriteAll(STDERR_FILENO, text, std::strlen(text));
    WriteAll(STDERR_FILENO, "\n", 1);
}

int CExceptionHandler::handleException(const ExceptionRecord &record)
{
    ReportText text;
    // Checked before the known texts, so in the runtime player an access violation gets only the
    // window hint, never its address report.
    if (record.code == ExceptionCode::AccessViolation && g_runtimePlayer) {
        if (g_stopPlayback != nullptr)
            g_stopPlayback(g_stopPlaybackContext);
        AppendIncompatibleWindowReport(text);
        showReport(text.c_str());
    } else if (AppendKnownReport(record, text)) {
        showReport(text.c_str());
    } else {
        reportUnknownException(record.code);
    }
    return ReportResult(record);
}

int CExceptionHandler::filterException(const ExceptionRecord &record) noexcept
{
    if (g_nodes == nullptr)
        return 0;
    const pid_t self = getpid();
    CExceptionHandler *handler = nullptr;
    for (const CExceptionHandlerNode &node : *g_nodes) {
        if (node.process == self)
            handler = node.handler;
    }
    if (handler == nullptr)
        return 0;
    int result = 0;
    // Reports the record and then each nested one in turn, stopping after the first answer of 1.
    // Otherwise the answer of the last record in the chain is returned.
    for (const ExceptionRecord *current = &record; current != nullptr; current = current->nested) {
        result = handler->handleException(*current);
        if (result == 1)
            break;
    }
    return result;
}

} // namespace tavrik::crash
