/*
 * Checks the text and level of the lines VxDebug sends to the engine log, with its development
 * flag on and off. A capturing sink takes the place of the platform log, and the sink that
 * VxDebug::Init installs writes its formatted lines there, whether they come from VxDebug or from
 * engine::Log.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/framework/VxDebug.h"

namespace game {
namespace {

using engine::LogLevel;

struct VxDebugTest : ::testing::Test {
    engine::CapturingLogSink capture;  // installed first: the platform log the sinks write to
    // The destructor body runs before the members are destroyed, so VxDebug lets go of its sink
    // while the capture still exists.
    ~VxDebugTest() override { VxDebug::Shutdown(); }
};

struct SinkCase {
    bool isDev;
    void (*write)(std::string_view);
    // False means the line is filtered out; level is then not compared.
    bool written;
    LogLevel level;
    const char* line;
};

TEST_F(VxDebugTest, EachSinkWritesItsLevelsTagsAndColours) {
    // In development mode everything goes out at Info level and the colour tells the kinds apart.
    // Otherwise Info is dropped, and the other two keep their own level and are white.
    const SinkCase cases[] = {
        {true, VxDebug::Info, true, LogLevel::Info, "<color=#00ff00>[Info] : m</color>"},
        {true, VxDebug::Warnning, true, LogLevel::Info, "<color=#ffff00>[Warning] : m</color>"},
        {true, VxDebug::Error, true, LogLevel::Info, "<color=#ff0000>[Error] : m</color>"},
        {false, VxDebug::Info, false, LogLevel::Info, ""},
        {false, VxDebug::Warnning, true, LogLevel::Warning, "<color=#ffffff>[Warning] : m</color>"},
        {false, VxDebug::Error, true, LogLevel::Error, "<color=#ffffff>[Error] : m</color>"},
    };
    for (const SinkCase& c : cases) {
        SCOPED_TRACE(c.line);
        capture.Clear();
        VxDebug::Init(c.isDev);
        c.write("m");
        if (!c.written) {
            EXPECT_TRUE(capture.Entries().empty());
            continue;
        }
        ASSERT_EQ(capture.Entries().size(), 1u);
        EXPECT_EQ(capture.Entries()[0].level, c.level);
        EXPECT_EQ(capture.Entries()[0].message, c.line);
    }
}

TEST_F(VxDebugTest, EngineLogLinesTakeTheSameSinkAndFormat) {
    VxDebug::Init(true);
    // The braces must come through as they are, not be read as a format placeholder.
    engine::Log::Warning("disk {full}");
    VxDebug::Init(false);  // again: replaces the sink instead of chaining the two
    engine::Log::Error("e");
    engine::Log::Info("dropped");
    // Two entries for three calls: Info is dropped after the second Init, and the error appears
    // once.
    ASSERT_EQ(capture.Entries().size(), 2u);
    EXPECT_EQ(capture.Entries()[0].message, "<color=#ffff00>[Warning] : disk {full}</color>");
    EXPECT_EQ(capture.Entries()[1].level, LogLevel::Error);
    EXPECT_EQ(capture.Entries()[1].message, "<color=#ffffff>[Error] : e</color>");
}

TEST_F(VxDebugTest, WithoutASinkLinesReachTheEngineLogUnformatted) {
    VxDebug::Shutdown();
    VxDebug::Error("early");
    ASSERT_EQ(capture.Entries().size(), 1u);
    EXPECT_EQ(capture.Entries()[0].level, LogLevel::Error);
    EXPECT_EQ(capture.Entries()[0].message, "early");
    EXPECT_EQ(VxDebug::Format("Info", "x"), "<color=#ffffff>[Info] : x</color>");
}

}  // namespace
}  // namespace game
