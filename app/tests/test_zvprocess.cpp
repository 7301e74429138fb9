/*
 * Runs short shell scripts through ZvProcess and checks the exit code and captured output, once
 * for a child that dies by a signal and once for one that exits normally. The stack report is
 * expected in the child's stderr, and only after a crash.
 */
#include "ZvProcess.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

zvtest::ProcessResult runShell(const std::string& script)
{
    zvtest::ZvProcess process("/bin/sh", {"sh", "-c", script});
    EXPECT_TRUE(process.start());
    return process.wait(120000);
}

TEST(ZvProcess, ACrashWritesEveryThreadsStackBeforeTheSignalEndsTheProgram)
{
    if (access("/usr/bin/gdb", X_OK) != 0)
        GTEST_SKIP() << "no gdb on this machine";
    // $$ is the shell's own process id, so the shell kills itself; SIGSEGV is the signal 11
    // expected below.
    const zvtest::ProcessResult result = runShell("echo before >&2; kill -SEGV $$");
    ASSERT_FALSE(result.timedOut);
    // A death by signal gives -1000, outside the 0 to 255 of a normal exit.
    EXPECT_EQ(result.exitCode, -1000);
    EXPECT_NE(result.err.find("before"), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("crash stacks: signal 11, every"), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("#0 "), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("/libc.so.6"), std::string::npos) << "where the libraries were loaded\n" << result.err;
    EXPECT_NE(result.err.find("crash stacks: end"), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("ended by signal 11"), std::string::npos) << result.err;
}

TEST(ZvProcess, AProgramThatEndsWellWritesNoStacks)
{
    const zvtest::ProcessResult result = runShell("echo fine; exit 3");
    EXPECT_EQ(result.exitCode, 3);
    EXPECT_EQ(result.out, "fine\n");
    EXPECT_EQ(result.err.find("crash stacks"), std::string::npos) << result.err;
}

} // namespace
