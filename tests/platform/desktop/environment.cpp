#include <gtest/gtest.h>

#include <cstdlib>

namespace {

/// Keeps SDL, here and in any program that a test starts, off the session bus. Where there is a display but no bus,
/// libdbus leaks in trying to launch one, and the leak checker would blame the game.
struct NoSessionBus : testing::Environment {
    void SetUp() override { setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", true); }
};

const auto* const registered = testing::AddGlobalTestEnvironment(new NoSessionBus);

} // namespace
