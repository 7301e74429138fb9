// The trace file: only with ZNTRACE, started anew by every call, never
// written through a link.
#include "InProcessFilter.h"

#include "ZnTrace.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A file that is missing or cannot be opened gives an empty string, not an error.
std::string readTrace(const std::string& path = traceFilePath)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The search resumes one character after each hit, so overlapping matches count too: "aa" occurs
// twice in "aaa".
int occurrences(const std::string& text, const std::string& part)
{
    int count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// The 6 x 6 grey image is the source of the "image size - 36" that the header test looks for.
void callPrepare()
{
    FilterHostStandIn host(zvfilter::patternImage(6, 6, 1, false), ZnHost::plugInModeGrayScale);
    EXPECT_EQ(host.call(&PluginMain, ZnHost::filterSelectorPrepare), 0);
}

} // namespace

TEST(Trace, OnlyWithZntrace)
{
    unlink(traceFilePath);
    unsetenv("ZNTRACE");
    callPrepare();
    struct stat st;
    // lstat() looks at the name itself, so even a link that points nowhere would count as a trace
    // file.
    EXPECT_NE(lstat(traceFilePath, &st), 0) << "a trace file without ZNTRACE";
}

// Two calls are made, yet each line may occur only once. A file that was appended to would show
// every line twice.
TEST(Trace, EveryCallStartsTheFileAnewWithItsHeader)
{
    unlink(traceFilePath);
    setenv("ZNTRACE", "1", 1);
    callPrepare();
    callPrepare();
    unsetenv("ZNTRACE");
    const std::string trace = readTrace();
    // rfind() with position 0 can match only at the start of the text, so the header has to be the
    // first thing in the file.
    EXPECT_EQ(trace.rfind("Kr-Entry Zanther Velarte new session\nSystem Information\n==================\n"
                          "Processor Architecture: ",
                          0),
              0u)
        << trace;
    for (const char* line : {"\nOS Release: ", "\nNumber of CPUs: ", "\nPhysical Memory: ", "\nUser Memory: "})
        EXPECT_EQ(occurrences(trace, line), 1) << line;
    EXPECT_EQ(occurrences(trace, "Kr-PluginMain() - begin\n"), 1) << trace;
    EXPECT_EQ(occurrences(trace, "Kr-Selector - 2\n"), 1);
    EXPECT_EQ(occurrences(trace, "Kr-DoPrepare() - end, image size - 36\n"), 1);
    EXPECT_EQ(occurrences(trace, "Kr-PluginMain() - end\n"), 1);
    struct stat st;
    ASSERT_EQ(stat(traceFilePath, &st), 0);
    // Only the owner may read or write the trace.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    unlink(traceFilePath);
}

TEST(Trace, FileOfAnotherUserIsLeftAlone)
{
    unlink(traceFilePath);
    std::ofstream(traceFilePath) << "not ours\n";
    // Giving a file away normally needs root rights, so an ordinary user's run skips the test. The
    // file is removed first so that it cannot affect the tests after it.
    if (chown(traceFilePath, 65534, 65534) != 0) {
        unlink(traceFilePath);
        GTEST_SKIP() << "cannot give the file to another user here";
    }
    setenv("ZNTRACE", "1", 1);
    callPrepare();
    unsetenv("ZNTRACE");
    // The old text must be intact: neither truncated by the new session nor added to.
    EXPECT_EQ(readTrace(), "not ours\n");
    unlink(traceFilePath);
}

// The trace path is a link to a file with known content. Following it would truncate or extend
// that file, so the unchanged text shows that the link was not written through.
TEST(Trace, PlantedLinkLeavesItsTargetAlone)
{
    const std::string target = ::testing::TempDir() + "zv_trace_target.txt";
    std::ofstream(target) << "precious\n";
    unlink(traceFilePath);
    ASSERT_EQ(symlink(target.c_str(), traceFilePath), 0);
    setenv("ZNTRACE", "1", 1);
    callPrepare();
    unsetenv("ZNTRACE");
    EXPECT_EQ(readTrace(target), "precious\n");
    // This removes the link only; the target needs its own removal.
    unlink(traceFilePath);
    std::remove(target.c_str());
}
