// Command-line flags: what is refused, with a message that names the flag, and what a
// flag does without the others.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/Options.h"
#include "engine/core/Settings.h"
#include "tests/TestEngine.h"

namespace nl {
namespace {

TEST(Options, MalformedValuesAreRefusedNamingTheFlag) {
    struct Case {
        std::vector<std::string> args;
        const char* message;  // a part of the error
    };
    // Each flag's wording is spelled out at least once; the shorter entries match only its start
    // or its end. 99999x99999 is well formed, so it gets the range message rather than the format
    // one, and 63 is one below the smallest side.
    const Case cases[] = {
        {{"--frames", "-1"}, "--frames needs a whole number of frames, 1 or more (not \"-1\")"},
        {{"--frames", "0"}, "--frames needs"},
        {{"--frames", "10x"}, "(not \"10x\")"},
        {{"--frames", " 10"}, "--frames needs"},
        {{"--frames", "99999999999"}, "--frames needs"},
        {{"--size", "64x64junk"}, "--size needs WIDTHxHEIGHT, for example 1280x720 (not \"64x64junk\")"},
        {{"--size", "x720"}, "--size needs"},
        {{"--size", "1280x-720"}, "--size needs"},
        {{"--size", "+1280x720"}, "--size needs"},
        {{"--size", "99999x99999"}, "--size 99999x99999 is not a window size the game can draw: each side must be 64 to 16384"},
        {{"--size", "63x720"}, "each side must be 64 to 16384"},
        {{"--data-dir", ""}, "--data-dir needs a folder name"},
        {{"--data-dir"}, "--data-dir needs a value"},
    };
    for (const Case& c : cases) {
        // Brackets keep blanks and empty arguments visible in the trace: an empty folder name
        // prints as [--data-dir][].
        std::string line;
        for (auto& a : c.args) line += "[" + a + "]";
        SCOPED_TRACE(line);
        Options o = ParseOptions(c.args);
        EXPECT_NE(o.error.find(c.message), std::string::npos) << o.error;
    }
}

TEST(Options, WellFormedValuesAreTaken) {
    // 64 and 16384 are the two ends of the accepted range, so both bounds are inclusive.
    Options o = ParseOptions({"--frames", "10", "--size", "64x16384", "--data-dir", "d"});
    EXPECT_EQ(o.error, "");
    EXPECT_EQ(o.screenshotFrame, 10);
    EXPECT_EQ(o.width, 64);
    EXPECT_EQ(o.height, 16384);
    EXPECT_EQ(o.dataDir, "d");
}

// Headless without a play script honours --fresh like every other mode.
TEST(Options, HeadlessFreshStartsFromAFreshInstall) {
    const std::string dir = test::TempDir("fresh");
    {
        // The inner scope destroys this store before the executable opens the same folder.
        Settings s;
        s.Open(dir);
        // Both values are the opposite of what is expected after the run, so leftovers from this
        // store fail the checks.
        s.SetInt("h", 0);
        s.SetInt("ab", 1);
        s.Flush();
    }
    const std::string cmd = std::string("'") + NL_NIGHTLATCH_EXE + "' --headless --fresh --frames 5 --data-dir '" + dir +
                            "' 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    Settings s;
    s.Open(dir);
    // The fallback of -1 makes a missing key fail: the run must have stored a 0.
    EXPECT_EQ(s.GetInt("ab", -1), 0) << "the stored progress is forgotten";
    // Here the fallback equals the expected value, so an absent key passes as well as a stored 1;
    // a surviving 0 fails.
    EXPECT_EQ(s.GetInt("h", 1), 1);
}

}  // namespace
}  // namespace nl
