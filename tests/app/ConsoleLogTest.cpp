// The console of a run: the game's colour tags as ANSI escapes on a terminal, stripped
// elsewhere; information lines only when verbose.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "app/ConsoleLog.h"
#include "game/framework/VxDebug.h"

namespace gridpark {
namespace {

using engine::LogLevel;

// Folds Render's two results into one text, so a hidden line can be compared like any other.
std::string Shown(const ConsoleLog& console, LogLevel level, std::string_view message) {
    std::string out;
    return console.Render(level, message, out) ? out : "(hidden)";
}

TEST(ConsoleLog, TagsBecomeEscapesOnATerminalAndGoElsewhere) {
    // The stream may be null because these tests only call Render, which hands its text back. The
    // two consoles differ in the last argument alone, the one that turns tags into escapes.
    const ConsoleLog plain(nullptr, true, false), terminal(nullptr, true, true);
    const std::string warning = game::VxDebug::Format("Warning", "no path", "#ffff00");
    EXPECT_EQ(Shown(plain, LogLevel::Info, warning), "[Warning] : no path");
    EXPECT_EQ(Shown(terminal, LogLevel::Info, warning), "\x1b[38;2;255;255;0m[Warning] : no path\x1b[0m");

    // Of "#ff000080" only the first three pairs reach the escape, giving 255;0;0. A reset ends all
    // colouring, so closing an inner tag must be followed by the outer colour again. A tag left
    // open is reset at the end of the line, or its colour would run into the next one.
    struct Case {
        const char* message;
        const char* plain;
        const char* terminal;
    } cases[] = {
        {"a <color=#ff000080>red</color> word", "[warning] a red word", "[warning] a \x1b[38;2;255;0;0mred\x1b[0m word"},
        {"<color=#00ff00>out <color=#0000ff>in</color> out</color>", "[warning] out in out",
         "[warning] \x1b[38;2;0;255;0mout \x1b[38;2;0;0;255min\x1b[0m\x1b[38;2;0;255;0m out\x1b[0m"},
        {"<color=red>named</color>", "[warning] named", "[warning] named\x1b[0m"},  // no colour, no harm
        {"1 < 2 and <b>", "[warning] 1 < 2 and <b>", "[warning] 1 < 2 and <b>"},  // not our tags
        {"<color=#ffffff>never closed", "[warning] never closed", "[warning] \x1b[38;2;255;255;255mnever closed\x1b[0m"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Shown(plain, LogLevel::Warning, c.message), c.plain) << c.message;
        EXPECT_EQ(Shown(terminal, LogLevel::Warning, c.message), c.terminal) << c.message;
    }
}

TEST(ConsoleLog, InformationLinesOnlyWhenVerbose) {
    const ConsoleLog quiet(nullptr, false, false), verbose(nullptr, true, false);
    struct Case {
        LogLevel level;
        std::string message;
        bool information;
    } cases[] = {
        // The development sink writes every line at information level: its tag decides.
        {LogLevel::Info, game::VxDebug::Format("Info", "Click Pos= (1, 2)", "#00ff00"), true},
        {LogLevel::Info, game::VxDebug::Format("Warning", "slow", "#ffff00"), false},
        {LogLevel::Info, game::VxDebug::Format("Error", "broken", "#ff0000"), false},
        {LogLevel::Warning, game::VxDebug::Format("Warning", "slow"), false},
        {LogLevel::Info, "an engine line before the game's log", true},
        {LogLevel::Error, "an engine error", false},
    };
    for (const Case& c : cases) {
        // The quiet console must hide exactly the lines marked as information, while the verbose
        // one shows every case.
        EXPECT_EQ(Shown(quiet, c.level, c.message) == "(hidden)", c.information) << c.message;
        EXPECT_NE(Shown(verbose, c.level, c.message), "(hidden)") << c.message;
    }
}

TEST(ConsoleLog, WritesShownLinesToItsStream) {
    // A temporary file serves as a stream that is no terminal, and it is removed when closed.
    std::FILE* file = std::tmpfile();
    ASSERT_TRUE(file);
    ConsoleLog console(file, false, false);
    EXPECT_FALSE(ConsoleLog::IsTerminal(file));
    // Both lines come at information level, so only their tags can tell them apart. The exact
    // comparison below also shows that the hidden line leaves no blank line and that the colour
    // tags are stripped.
    console.Write(LogLevel::Info, game::VxDebug::Format("Info", "hidden", "#00ff00"));
    console.Write(LogLevel::Info, game::VxDebug::Format("Error", "shown", "#ff0000"));
    std::rewind(file);
    char buffer[128] = {};
    const size_t n = std::fread(buffer, 1, sizeof buffer - 1, file);
    std::fclose(file);
    EXPECT_EQ(std::string(buffer, n), "[Error] : shown\n");
}

TEST(VxDebugParse, TakesApartWhatFormatMade) {
    std::string_view colour, flag, message;
    // The message itself holds "] : " and "</color>", the marks that Parse splits at. It comes
    // back whole only if the flag ends at the first separator and the message at the last closing
    // tag.
    const std::string line = game::VxDebug::Format("Info", "a ] : tricky </color> text", "#00ff00");
    ASSERT_TRUE(game::VxDebug::Parse(line, colour, flag, message));
    EXPECT_EQ(colour, "#00ff00");
    EXPECT_EQ(flag, "Info");
    EXPECT_EQ(message, "a ] : tricky </color> text");
    // Each text lacks something Format writes: the colour tag, the flag, the closing tag, the " :
    // " after the flag, or everything.
    for (std::string_view other : {"plain", "<color=#fff>no flag</color>", "<color=#fff>[Info] : unclosed",
                                   "<color=#fff>[Info]</color>", ""})
        EXPECT_FALSE(game::VxDebug::Parse(other, colour, flag, message)) << other;
}

}  // namespace
}  // namespace gridpark
