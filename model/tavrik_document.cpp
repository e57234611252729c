/*
 * Holds the program's open macro list and settings, and connects the list commands to the engine,
 * the window's dialogs and the message boxes. bindCommands wraps the dialogs and boxes so that
 * each one takes a hold from the shared DocumentHolds while it is up. busy() reads those holds and
 * the engine's playback, and applyHandOver waits on busy() before a second instance's file may
 * replace the list. Start-up calls startInstance, then readSettings and openAtStartUp;
 * openAtStartUp needs the commands bound because its errors go through the held boxes. A run of
 * one macro writes no settings and no list.
 */
#include "tavrik_document.h"

#include "macros/macro_file.h"
#include "platform/translation.h"

#include <cassert>
#include <filesystem>
#include <system_error>

namespace tavrik::model {

namespace fs = std::filesystem;

namespace {

// The list commands' dialogs, each asked under a hold of the document.
class HeldDialogs final : public CommandDialogs {
public:
    HeldDialogs(CommandDialogs &dialogs, DocumentHolds &holds) : m_dialogs(dialogs), m_holds(holds) { }
    // Each call takes a hold that lives until the call returns, so while the user answers, busy()
    // is true and a handed-over file stays pending instead of replacing the list the dialog is
    // about.
    bool askSecurePassword() override
    {
        const DocumentHold hold = m_holds.hold();
        return m_dialogs.askSecurePassword();
    }
    std::optional<std::string> askNewHotKey(std::string_view preset) override
    {
        const DocumentHold hold = m_holds.hold();
        return m_dialogs.askNewHotKey(preset);
    }
    std::optional<std::string> chooseFileToOpen(std::string_view title) override
    {
        const DocumentHold hold = m_holds.hold();
        return m_dialogs.chooseFileToOpen(title);
    }
    std::optional<std::string> chooseFileToSaveAs() override
    {
        const DocumentHold hold = m_holds.hold();
        return m_dialogs.chooseFileToSaveAs();
    }

private:
    // Referenced, not owned: the wrapped dialogs and the holds must outlive this object.
    CommandDialogs &m_dialogs;
    DocumentHolds &m_holds;
};

} // namespace

TavrikDocument::TavrikDocument(DocumentServices services) : m_s(std::move(services))
{ }

TavrikDocument::~TavrikDocument() = default;

void TavrikDocument::bindCommands(
    engine::TriggerControl &triggers, CommandDialogs &dialogs, WindowActions &window, platform::MessageBoxes &boxes)
{
    // sampleFolder() is copied into the commands' services here, which is why setSampleFolder
    // asserts it runs before this and why binding is done once.
    assert(m_commands == nullptr);
    m_triggers = &triggers;
    m_heldDialogs = std::make_unique<HeldDialogs>(dialogs, m_holds);
    m_heldBoxes = std::make_unique<HeldMessageBoxes>(boxes, m_holds);
    // m_boxes points at the held wrapper, so the error boxes of writeSettings and openAtStartUp
    // also hold the list while they are up.
    m_boxes = m_heldBoxes.get();
    m_commands = std::make_unique<MacroListCommands>(MacroListCommands::Services{
        m_list, m_settings, *m_heldBoxes, triggers, *m_heldDialogs, window, sampleFolder(), TodayText, &log()});
    // A program that runs one macro saves nothing, whether or not its macro is found.
    m_commands->setCloseAfterRun(runsOneMacro());
    // Passes on a scheduler set before binding, or null when none was; later changes go through
    // setScheduler.
    m_commands->setScheduler(m_scheduler, m_s.programPath);
}

void TavrikDocument::setScheduler(schedule::Scheduler *scheduler)
{
    m_scheduler = scheduler;
    // Before bindCommands there are no commands to tell; bindCommands hands them m_scheduler then.
    if (m_commands != nullptr)
        m_commands->setScheduler(m_scheduler, m_s.programPath);
}

MacroListCommands &TavrikDocument::commands()
{
    assert(m_commands != nullptr);
    return *m_commands;
}

engine::TriggerControl &TavrikDocument::triggers()
{
    assert(m_triggers != nullptr);
    return *m_triggers;
}

bool TavrikDocument::readSettings(const WindowRect &window)
{
    // The returned settings replace the whole struct; firstRun is true when nothing was stored
    // yet, as on the test's first read of an empty backend.
    ReadResult result = ReadAllSettings(m_s.preferences, m_s.protector, window);
    m_settings = std::move(result.settings);
    return result.firstRun;
}

WriteReport TavrikDocument::writeSettings(const WindowRect &window)
{
    // An empty report: nothing written and no password notice.
    if (runsOneMacro())
        return {};
    // The list's current name becomes the remembered last file; after a failed start-up load that
    // name is the Untitled name.
    m_settings.lastFileName = m_list.fileName();
    const WriteReport report = WriteAllSettings(m_s.preferences, m_s.protector, m_settings, window, m_s.programPath);
    // Told once per document: the flag stays set, so a second write that keeps passwords again
    // shows no box. Before bindCommands m_boxes is null, nothing is shown and the flag stays
    // clear, so a later write can still tell.
    if (report.passwordsKept && !m_toldPasswordsKept && m_boxes != nullptr) {
        m_toldPasswordsKept = true;
        platform::ShowErrorBox(*m_boxes,
            platform::Translate("model",
                "Tavrik was not able to use its key to protect your passwords, so they were not saved.  The passwords "
                "saved before are kept."));
    }
    return report;
}

bool TavrikDocument::prepareSampleCopy() const
{
    // With no sample folder set, sampleFolder() is the program folder, so copy and shipped are one
    // path: an existing file returns true here, and a missing one returns false below.
    const fs::path copy = macros::ResolveMacroFilePath(macros::kSampleMacrosName, sampleFolder());
    // The error_code overloads keep every filesystem failure from throwing; the last exists check
    // decides the result.
    std::error_code error;
    if (fs::exists(copy, error))
        return true;
    const fs::path shipped = macros::ResolveMacroFilePath(macros::kSampleMacrosName, m_s.programFolder);
    if (copy == shipped || !fs::is_regular_file(shipped, error))
        return false;
    // The user's folder may not exist yet, as with a nested data folder on first use.
    fs::create_directories(copy.parent_path(), error);
    // The copy is the user's to change; it does not keep the program folder's read-only mode.
    fs::copy_file(shipped, copy, fs::copy_options::skip_existing, error);
    if (!error)
        fs::permissions(copy, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add, error);
    // The result is whether a copy is there now, not whether each step succeeded.
    return fs::exists(copy, error);
}

InstanceStart TavrikDocument::startInstance(const std::string &fileName)
{
    platform::posix::SingleInstance &lock = instance();
    // First returns a default InstanceStart, whose outcome is First and whose texts are empty.
    switch (lock.check()) {
    case platform::posix::InstanceState::First:
        return {};
    case platform::posix::InstanceState::AnotherRuns:
        // An empty fileName is handed over as well; per the header, the running window then only
        // comes forward.
        if (lock.handOver(fileName))
            return {InstanceStart::Outcome::HandedOver, {}, {}};
        return {InstanceStart::Outcome::Refused,
            platform::Translate("model", "Tavrik is already running, but the file could not be handed to it."),
            lock.handOverFilePath()};
    case platform::posix::InstanceState::Unusable:
        // Falls through to the refusal after the switch, with the lock's problem text as the
        // detail.
        break;
    }
    return {InstanceStart::Outcome::Refused,
        platform::Translate("model",
            "Tavrik cannot make sure that it runs only once, so it does not start: two copies would overwrite each "
            "other's macros."),
        lock.problem()};
}

std::string NewListText(std::string_view path)
{
    // %1 is filled in after translation, so each translation keeps its own place for the path.
    return platform::FillIn(platform::Translate("model",
                                "There is no file \"%1\" yet: this is a new, empty macro list that will be saved "
                                "there when it has macros."),
        {path});
}

macros::LoadResult TavrikDocument::openAtStartUp(
    const std::string &fileName, macros::LoadProgress *progress, bool named)
{
    assert(m_boxes != nullptr);
    // Cleared first, so a notice from an earlier call does not outlive a load that makes none.
    m_startUpNotice.clear();
    // The sample name needs its user copy before the load resolves it against sampleFolder().
    if (fileName == macros::kSampleMacrosName)
        (void)prepareSampleCopy();
    m_list.clear();
    m_list.setFileName(fileName);
    macros::LoadResult loaded = macros::LoadMacroFile(m_list, fileName, sampleFolder(), {nullptr, progress});
    // What an editor does with a file name that is not there yet: a new document of that
    // name. A run of one macro has nothing to play in it and says so its own way.
    std::error_code error;
    // Example: a named fresh.tvx in an existing folder becomes a new list. A lost.tvx in a missing
    // folder, or the same fresh.tvx passed with named false, is reported as an error instead.
    const bool newList = named && !runsOneMacro() && loaded.status == macros::LoadStatus::CannotOpen &&
        loaded.openFailure == macros::OpenFailure::NotFound &&
        fs::is_directory(fs::path(loaded.path).parent_path(), error);
    if (newList) {
        // Emptied again, so nothing the failed load may have left remains.
        m_list.clear();
        m_list.setFileName(fileName);
        m_startUpNotice = NewListText(loaded.path);
        log().note("started a new list \"" + loaded.path + "\" (no such file yet)");
        return loaded;
    }
    if (loaded.ok())
        log().note("loaded \"" + loaded.path + "\": " + std::to_string(m_list.size()) + " macros");
    // A list that was never saved is remembered as "Untitled": there is no file to miss.
    // A run of one macro says only that it found no macro to run.
    const bool neverSaved = loaded.status == macros::LoadStatus::CannotOpen && fileName == macros::kUntitledName;
    // Not told: a load the user cancelled, the never-saved Untitled list, and any failure in a run
    // of one macro.
    const bool tell =
        !loaded.ok() && loaded.status != macros::LoadStatus::Cancelled && !neverSaved && !commandLine().runTrigger;
    if (tell)
        platform::ShowErrorBox(*m_boxes, macros::LoadFailureText(loaded));
    // Any failed load, told or not, leaves an empty Untitled list, so a later save cannot write
    // over the unreadable file.
    if (!loaded.ok()) {
        m_list.clear();
        m_list.setFileName(std::string(macros::kUntitledName));
    }
    return loaded;
}

bool TavrikDocument::busy() const
{
    // Playback takes no hold, so the engine is asked too; before bindCommands only the holds
    // count.
    return m_holds.held() || (m_triggers != nullptr && m_triggers->RunInProgress());
}

HandOverOutcome TavrikDocument::applyHandOver()
{
    if (!m_pendingHandOver)
        return HandOverOutcome::None;
    // Held keeps the name pending for a later call; a newer receiveHandOver replaces it meanwhile.
    if (busy() || m_commands == nullptr)
        return HandOverOutcome::Held;
    // Taken out before the checks, so a name that is already open, or that fails to open, is
    // dropped, not retried.
    const std::string fileName = std::move(*m_pendingHandOver);
    m_pendingHandOver.reset();
    // Starting the program again without a file, or naming the open file: reloading would
    // lose what was not saved yet.
    if (fileName.empty() || m_commands->isOpenFile(fileName))
        return HandOverOutcome::AlreadyOpen;
    if (fileName == macros::kSampleMacrosName)
        (void)prepareSampleCopy();
    // The open list is written before the open is tried, so it is saved even when the open fails
    // and the result is Ignored.
    m_commands->saveBeforeReplacing();
    return m_commands->openByName(fileName) ? HandOverOutcome::Opened : HandOverOutcome::Ignored;
}

} // namespace tavrik::model
