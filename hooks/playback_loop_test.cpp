#include "playback_loop.h"

#include "editor/macro_text_reader.h"
#include "hooks/testing/recording_input_sink.h"
#include "macros/event_list.h"
#include "platform/us_key_names.h"
#include "playback/playback_pacer.h"

#include <gtest/gtest.h>

namespace tavrik::hooks {
namespace {

using testing::CompiledKeyboard;
using testing::RecordingInputSink;
using testing::SentInput;
using testing::SteppedClock;

constexpr uint8_t kShift = 50; // evdev key codes
constexpr uint8_t kCtrl = 37;
constexpr uint8_t kAlt = 64;
constexpr uint8_t kBackspace = 22;

class NoActions final : public PlaybackActions {
public:
    void carryOut(const playback::SpecialEvent &event) override { carried.push_back(playback::StoredForm(event).code); }
    void skip(const playback::SpecialEventError &error) override { skipped.push_back(error); }
    void progress(uint32_t percent) override { lastPercent = percent; }
    void pointerAt(int /*x*/, int /*y*/) override { }
    void sent(const tagEVENTMSG & /*event*/) override { ++sentEvents; }
    std::vector<uint32_t> carried;
    std::vector<playback::SpecialEventError> skipped;
    uint32_t lastPercent = 0;
    int sentEvents = 0;
};

// The events of a macro text; with `prefix`, behind the erase group of `eraseKeys` keys
// and the modifier-reset group, as the program puts them ahead of a pass.
macros::EventList Macro(std::string_view text, int32_t speed, int eraseKeys = -1)
{
    macros::EventList list;
    EXPECT_TRUE(editor::ParseMacroText(platform::UsEnglishKeyNames(), text, list));
    list.speed = speed;
    if (eraseKeys < 0)
        return list;
    size_t at = 0;
    for (int i = 0; i < eraseKeys; ++i) {
        list.insert(at++, macros::MakeEvent(TK_WM_KEYDOWN, 8, 0));
        list.insert(at++, macros::MakeEvent(TK_WM_KEYUP, 8, 0));
    }
    const uint32_t reset[8][3] = {{256, 17, 0}, {260, 18, 0x41380001}, {256, 16, 0}, {260, 0, 0}, {261, 0, 0},
        {257, 17, 0}, {261, 18, 0}, {257, 16, 0}};
    for (const auto &stroke : reset)
        list.insert(at++, macros::MakeEvent(stroke[0], stroke[1], stroke[2]));
    return list;
}

struct Player {
    explicit Player(const std::string &layout, platform::x11::LayoutState state = {}) : keyboard(layout, state) { }
    PlaybackOutcome play(const macros::EventList &list, uint32_t start = 0)
    {
        view = list.playbackView();
        PlaybackLoop loop(view, start, sink, keyboard, clock, actions);
        return loop.run();
    }
    std::vector<SentInput> keys() const
    {
        std::vector<SentInput> keys;
        for (const SentInput &s : sink.sent) {
            if (s.kind == SentInput::Key)
                keys.push_back(s);
        }
        return keys;
    }
    SteppedClock clock;
    RecordingInputSink sink{clock};
    CompiledKeyboard keyboard;
    NoActions actions;
    TkEventList view{};
};

SentInput Key(int code, bool press)
{
    return SentInput{SentInput::Key, code, press, 0};
}

TEST(PlaybackLoopTest, TypesWhatTheMacroMeansOnTheActiveLayout)
{
    // On a German keyboard "y@;" is the key left of X, AltGr with Q, Shift with the comma.
    Player run("de");
    const uint8_t altGr = run.keyboard.layout().levelKey(platform::x11::kLevelThree);
    run.play(Macro("y@;", 11));
    EXPECT_EQ(run.keys(),
        (std::vector<SentInput>{Key(52, true), Key(52, false), Key(altGr, true), Key(24, true), Key(24, false),
            Key(altGr, false), Key(kShift, true), Key(59, true), Key(59, false), Key(kShift, false)}));
}

TEST(PlaybackLoopTest, ShiftHeldByTheMacroIsPartOfItsCharactersAndGoesWithOtherKeys)
{
    Player run("de");
    // "<Shift Down>2<Shift Up>" means "@"; Shift with an arrow key is Shift held.
    run.play(Macro("<Shift Down>2<Left><Shift Up>AB", 11));
    const uint8_t altGr = run.keyboard.layout().levelKey(platform::x11::kLevelThree);
    EXPECT_EQ(run.keys(),
        (std::vector<SentInput>{Key(altGr, true), Key(24, true), Key(24, false), Key(altGr, false), Key(kShift, true),
            Key(113, true), Key(113, false), Key(38, true), Key(38, false), Key(56, true), Key(56, false),
            Key(kShift, false)}));
}

TEST(PlaybackLoopTest, CharactersNoKeyTypesAreBoundToSpareKeysInOneChange)
{
    Player run("us");
    run.play(Macro("caf\xC3\xA9 na\xC3\xAFve \xC3\xA9\xE2\x82\xAC", 11));
    EXPECT_EQ(run.keyboard.keymapChanges, 1);
    const std::optional<platform::x11::KeyStroke> e =
        run.keyboard.layout().strokeFor(platform::x11::CharacterMeaning(U'é'));
    ASSERT_TRUE(e);
    const std::vector<SentInput> keys = run.keys();
    EXPECT_EQ(std::count(keys.begin(), keys.end(), Key(e->keycode, true)), 2);
}

TEST(PlaybackLoopTest, HeldKeysAndButtonsAreReleasedWhenPlaybackIsStopped)
{
    Player run("us");
    // Stopped while waiting for b: Ctrl goes out with a, the button after one wait.
    run.clock.stopAtWait = 2;
    macros::EventList list = Macro("<Ctrl Down>a<Left Button Down (5, 6)>bcdef", 5);
    list.erase(2); // the release of a: still down when the stop comes
    run.play(list);
    const std::vector<SentInput> &sent = run.sink.sent;
    ASSERT_GE(sent.size(), 3u);
    // Whatever was down goes up, and nothing of the rest of the macro is sent.
    std::vector<SentInput> tail(sent.end() - 3, sent.end());
    std::sort(tail.begin(), tail.end(), [](const SentInput &a, const SentInput &b) { return a.code < b.code; });
    EXPECT_EQ(tail, (std::vector<SentInput>{{SentInput::Button, 1, false, 0}, Key(kCtrl, false), Key(38, false)}));
    EXPECT_EQ(std::count(sent.begin(), sent.end(), Key(56, true)), 0);
}

TEST(PlaybackLoopTest, ThePrefixGroupsGoAtOnceAndTheResetGroupTouchesNoModifier)
{
    for (const int32_t speed : {1, 5, 10, 0}) {
        Player run("us");
        run.play(Macro("hi", speed, 3));
        const std::vector<SentInput> keys = run.keys();
        ASSERT_EQ(keys.size(), 10u) << speed;
        for (size_t i = 0; i < 6; ++i) {
            EXPECT_EQ(keys[i], Key(kBackspace, i % 2 == 0)) << speed;
            EXPECT_EQ(keys[i].atMs, 0) << speed;
        }
        // The macro's first key goes at once, its own gaps after it.
        EXPECT_EQ(keys[6], Key(43, true));
        EXPECT_EQ(keys[6].atMs, 0) << speed;
        const int64_t gap = speed == 0 ? 0 : playback::kFixedGapsMs[speed - 1];
        EXPECT_EQ(keys[7].atMs, gap) << speed;
        for (const SentInput &key : keys)
            EXPECT_TRUE(key.code != kCtrl && key.code != kAlt && key.code != kShift) << speed;
    }
}

// What the receiving window sees of the pace: when the first character arrives after the
// pass starts, and the gaps between characters. The level keys that give a character
// (Shift, AltGr) go out with it and take no gap of their own.
TEST(PlaybackLoopTest, TheFirstCharacterGoesAtOnceAndCharactersKeepTheirPaceWhateverTheirLevels)
{
    const struct {
        const char *layout;
        const char *text;
    } rows[] = {
        {"us", "abc"}, // lower case
        {"us", "Abc"}, // Shift first
        {"de", "@bc"}, // AltGr first: "@" is AltGr with Q there
        {"us", "aBc"}, // Shift in the middle
        {"de", "a@<Ctrl Down>c<Ctrl Up>"}, // AltGr in the middle, then Ctrl with a letter
    };
    for (const int32_t speed : {1, 5, 11}) {
        const int64_t perCharacter = speed == 11 ? 0 : 2 * int64_t{playback::kFixedGapsMs[speed - 1]};
        for (const auto &row : rows) {
            const std::string name = std::string(row.text) + " on " + row.layout + " at speed " + std::to_string(speed);
            Player run(row.layout);
            const uint8_t altGr = run.keyboard.layout().levelKey(platform::x11::kLevelThree);
            run.play(Macro(row.text, speed, 0));
            std::vector<int64_t> visible;
            for (const SentInput &key : run.keys()) {
                if (key.press && key.code != kShift && key.code != altGr && key.code != kCtrl)
                    visible.push_back(key.atMs);
            }
            ASSERT_EQ(visible.size(), 3u) << name;
            EXPECT_EQ(visible[0], 0) << name;
            EXPECT_EQ(visible[1] - visible[0], perCharacter) << name;
            EXPECT_EQ(visible[2] - visible[1], perCharacter) << name;
        }
    }
}

// Key code 38 is the A key, 53 the X key.
TEST(PlaybackLoopTest, KeysHeldAtTheStartAreWaitedForThenReleased)
{
    const SentInput x[] = {Key(53, true), Key(53, false)};
    const struct {
        const char *name;
        std::vector<uint8_t> held;
        int heldForQueries;
        int eraseKeys; // -1: no head groups; 0: after a hot key; more: after a typed trigger
        std::vector<SentInput> released; // before the macro's X
        int64_t firstKeyAtLeastMs; // the first key sent
    } rows[] = {
        {"a hot key let go within the wait", {kCtrl, kAlt, 38}, 4, 0, {}, 15},
        {"a hot key of one letter let go within the wait", {38}, 4, 0, {}, 15},
        {"a hot key still down after the wait", {kCtrl, 38}, 100000, 0, {Key(kCtrl, false), Key(38, false)},
            kHeldKeysWaitMs},
        // The macro's own first key, held by the player's device: released, then typed.
        {"the macro's first key still down", {53}, 100000, 0, {Key(53, false)}, kHeldKeysWaitMs},
        // The last key of a typed trigger is not waited for; the erase group follows.
        {"a typed trigger's last key", {38}, 100000, 1, {Key(38, false), Key(kBackspace, true), Key(kBackspace, false)},
            0},
        {"a typed trigger with Shift still down", {kShift, 38}, 4, 1, {Key(kBackspace, true), Key(kBackspace, false)},
            15},
    };
    for (const auto &row : rows) {
        Player run("us");
        run.keyboard.held = row.held;
        run.keyboard.heldForQueries = row.heldForQueries;
        run.play(Macro("x", 11, row.eraseKeys));
        std::vector<SentInput> expected = row.released;
        expected.insert(expected.end(), std::begin(x), std::end(x));
        EXPECT_EQ(run.keys(), expected) << row.name;
        ASSERT_EQ(run.keys().size(), expected.size()) << row.name;
        const int64_t firstKeyAt = run.keys().front().atMs;
        EXPECT_GE(firstKeyAt, row.firstKeyAtLeastMs) << row.name;
        if (row.firstKeyAtLeastMs == 0) {
            EXPECT_LT(firstKeyAt, 15) << row.name;
        }
    }
    {
        // Without the reset group (a resumed pass, a list of its own) nothing is waited for.
        Player run("us");
        run.keyboard.held = {kCtrl};
        run.keyboard.heldForQueries = 100000;
        run.play(Macro("x", 11));
        EXPECT_EQ(run.keyboard.keysDownQueries, 0);
    }
}

TEST(PlaybackLoopTest, SpecialEventsAreCarriedOutOrPostedAndFindPassPrefixNeedsTheWholeGroup)
{
    Player run("us");
    const PlaybackOutcome outcome = run.play(Macro("a<Delay (5)>b<Pause:(1)(2)(x)>c", 11));
    EXPECT_EQ(run.actions.carried, (std::vector<uint32_t>{1035}));
    EXPECT_TRUE(outcome.posted);
    EXPECT_EQ(outcome.code, 1040u);
    EXPECT_EQ(outcome.index, 5u);

    macros::EventList partial = Macro("a", 11, 1);
    partial.erase(5);
    const TkEventList view = partial.playbackView();
    EXPECT_FALSE(FindPassPrefix(view, 0).modifierReset);
    const macros::EventList whole = Macro("a", 11, 2);
    const TkEventList wholeView = whole.playbackView();
    EXPECT_EQ(FindPassPrefix(wholeView, 0).length, 12u);
    EXPECT_EQ(FindPassPrefix(wholeView, 0).eraseEvents, 4u);
    EXPECT_EQ(FindPassPrefix(wholeView, 1).length, 0u);
}

// A command the library cannot read is handed over as its error and skipped; the keys
// around it still go out and nothing is posted.
TEST(PlaybackLoopTest, UnreadableSpecialEventsAreSkippedWithTheirErrorAndPlaybackGoesOn)
{
    using playback::SpecialEventError;
    using Problem = playback::SpecialEventProblem;
    const struct {
        std::string_view command;
        SpecialEventError error;
    } rows[] = {
        {"<Activate:Q(x)>", {TK_EV_ACTIVATE, Problem::UnknownActivateForm, "Q(x)"}},
        {"<Activate:A()>", {TK_EV_ACTIVATE, Problem::NothingToActivate, "A()"}},
        {"<CallDLL:(libdemo.so)>", {TK_EV_CALLDLL, Problem::NoFunction, "(libdemo.so)"}},
        {"<FileIO:(Move)(/a)(/b)>", {TK_EV_FILEIO, Problem::UnknownFileOperation, "(Move)(/a)(/b)"}},
        {"<FileIO:(Copy)(/a)>", {TK_EV_FILEIO, Problem::NoTargetFile, "(Copy)(/a)"}},
        {"<MouseClick:(7)>", {TK_EV_MOUSECLICK, Problem::UnknownClick, "7"}},
    };
    for (const auto &row : rows) {
        Player run("us");
        const PlaybackOutcome outcome = run.play(Macro("a" + std::string(row.command) + "b", 11));
        EXPECT_FALSE(outcome.posted) << row.command;
        EXPECT_EQ(run.actions.skipped, std::vector<SpecialEventError>{row.error}) << row.command;
        EXPECT_TRUE(run.actions.carried.empty()) << row.command;
        EXPECT_EQ(run.keys().size(), 4u) << row.command; // a and b, down and up
    }

    // A number between the codes is handed over as no command.
    Player run("us");
    macros::EventList list = Macro("ab", 11);
    list.insert(2, macros::MakeEvent(1041, 0, 5));
    run.play(list);
    const SpecialEventError noCommand{1041, Problem::NotACommand, ""};
    EXPECT_EQ(run.actions.skipped, std::vector<SpecialEventError>{noCommand});
    EXPECT_EQ(run.keys().size(), 4u);
}

} // namespace
} // namespace tavrik::hooks
