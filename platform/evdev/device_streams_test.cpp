#include "device_streams.h"
#include "testing/kernel_events.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace tavrik::platform::evdev {
namespace {

using testing::Codes;
using testing::Event;
using testing::KeyFrame;
using testing::Pipe;
using testing::WriteEvents;

// Polls every device once (the pipes are filled beforehand) and reads what is there.
std::vector<DeviceInput> PollOnce(DeviceStreams &streams)
{
    std::vector<pollfd> list = streams.pollList();
    EXPECT_GE(::poll(list.data(), list.size(), 1000), 0);
    return streams.readReady(list);
}

TEST(DeviceStreamsTest, DevicesComeAndGoWhileTheOthersGoOn)
{
    DeviceStreams streams;
    Pipe keyboard;
    Pipe mouse;
    const int keyboardId = streams.add(keyboard.read, {"keyboard", true, false, {}, {}});
    const int mouseId = streams.add(mouse.read, {"mouse", false, true, {}, {}});
    ASSERT_TRUE(WriteEvents(keyboard.write, KeyFrame(KEY_A, 1)));
    std::vector<DeviceInput> inputs = PollOnce(streams);
    ASSERT_EQ(inputs.size(), 1U);
    EXPECT_EQ(inputs[0].device, keyboardId);
    EXPECT_EQ(Codes(inputs[0].events), (std::vector<uint16_t>{KEY_A, SYN_REPORT}));
    EXPECT_FALSE(inputs[0].gone);

    // A keyboard is plugged in: it is read beside the others.
    Pipe plugged;
    const int pluggedId = streams.add(plugged.read, {"second keyboard", true, false, {}, {}});
    EXPECT_NE(pluggedId, keyboardId);
    EXPECT_EQ(streams.info(pluggedId)->name, "second keyboard");
    ASSERT_TRUE(WriteEvents(plugged.write, KeyFrame(KEY_B, 1)));

    // The mouse is unplugged: its stream ends, and it is reported gone and forgotten.
    ASSERT_TRUE(WriteEvents(mouse.write, {Event(EV_REL, REL_X, 5), Event(EV_SYN, SYN_REPORT, 0)}));
    ::close(mouse.write);
    inputs = PollOnce(streams);
    ASSERT_EQ(inputs.size(), 2U);
    EXPECT_EQ(inputs[0].device, mouseId);
    EXPECT_EQ(Codes(inputs[0].events), (std::vector<uint16_t>{REL_X, SYN_REPORT}));
    EXPECT_EQ(inputs[0].gone, "the device's stream ended");
    EXPECT_EQ(inputs[1].device, pluggedId);
    EXPECT_EQ(Codes(inputs[1].events), (std::vector<uint16_t>{KEY_B, SYN_REPORT}));
    EXPECT_EQ(streams.info(mouseId), nullptr);
    EXPECT_EQ(streams.devices(), (std::vector<int>{keyboardId, pluggedId}));

    ASSERT_TRUE(WriteEvents(keyboard.write, KeyFrame(KEY_A, 0)));
    inputs = PollOnce(streams);
    ASSERT_EQ(inputs.size(), 1U);
    EXPECT_EQ(inputs[0].device, keyboardId);
    EXPECT_EQ(inputs[0].events.size(), 2U);
    ::close(keyboard.write);
    ::close(plugged.write);
}

TEST(DeviceStreamsTest, ARecordCutByTheReadWaitsForItsRest)
{
    DeviceStreams streams;
    Pipe device;
    const int id = streams.add(device.read, {"keyboard", true, false, {}, {}});
    const input_event press = Event(EV_KEY, KEY_Q, 1, 1234);
    const auto *bytes = reinterpret_cast<const char *>(&press);
    const size_t half = sizeof press / 2;
    ASSERT_EQ(::write(device.write, bytes, half), static_cast<ssize_t>(half));
    EXPECT_TRUE(streams.read(id).events.empty());
    ASSERT_EQ(::write(device.write, bytes + half, sizeof press - half), static_cast<ssize_t>(sizeof press - half));
    const DeviceInput input = streams.read(id);
    ASSERT_EQ(input.events.size(), 1U);
    EXPECT_EQ(input.events[0].code, KEY_Q);
    EXPECT_EQ(EventMilliseconds(input.events[0]), 1234U);
    ::close(device.write);
}

} // namespace
} // namespace tavrik::platform::evdev
