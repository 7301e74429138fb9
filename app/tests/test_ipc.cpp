// The shared-memory wrapper of the host bridge: creation and opening, guard
// bytes, owner-only permissions, name removal, and the cross-process mutex.
#include "CZNIPC.h"
#include "IPCParams.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <string>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// Names of our own so that these tests never meet a real host run.
std::string testName(const char* tag)
{
    // The process id keeps test programs that run side by side apart: process 4242 and the tag
    // "pair" give "zvtest_ipc_4242_pair". There is no leading slash; direct calls to shm_open()
    // have to add it.
    return "zvtest_ipc_" + std::to_string(getpid()) + "_" + tag;
}

// Linux shows POSIX shared memory as files in /dev/shm, so a name can be checked without opening
// or creating the segment.
bool shmExists(const std::string& name)
{
    struct stat info;
    return stat(("/dev/shm/" + name).c_str(), &info) == 0;
}

mode_t shmMode(const std::string& name)
{
    // Zeroed so that a missing segment gives mode 0 and not leftover stack content.
    struct stat info {};
    stat(("/dev/shm/" + name).c_str(), &info);
    return info.st_mode & 0777;
}

} // namespace

TEST(IpcLayout, RowBytesLeavesASpareSampleInMultiplesOf16)
{
    // Two bytes per sample plus one spare sample, rounded up to 16. Width 7 needs 16 bytes and
    // fits exactly; width 8 needs 18 and goes up to 32; width 600 needs 1202 and becomes 1216.
    const struct
    {
        int width, rowBytes;
    } cases[] = {{1, 16}, {7, 16}, {8, 32}, {15, 32}, {16, 48}, {600, 1216}};
    for (const auto& c : cases) {
        EXPECT_EQ(ipcRowBytes(c.width), c.rowBytes) << "width " << c.width;
        EXPECT_GE(ipcRowBytes(c.width), 2 * c.width + 2);
    }
}

TEST(CZNIPC, CreatedPairOpensWithCountDataAndGuard)
{
    const std::string name = testName("pair");
    CZNIPC<unsigned char> created(name.c_str(), 100);
    ASSERT_NE(created.data(), nullptr);
    for (int i = 0; i < 100; ++i)
        created.data()[i] = static_cast<unsigned char>(i);
    EXPECT_TRUE(created.guardIntact());
    // The 16 guard bytes follow the last element directly, with no gap, so an overrun by a single
    // byte already changes them.
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(created.data()[100 + i], 0x08);

    // A count of 0 means opening an existing pair; the real count then comes from the shared
    // header.
    CZNIPC<unsigned char> opened(name.c_str(), 0);
    EXPECT_EQ(opened.count(), 100u);
    EXPECT_EQ(opened.data()[42], 42);
    EXPECT_TRUE(opened.guardIntact());
    // 100 bytes of data plus 16 of guard is the least that has to be mapped.
    EXPECT_GE(opened.mappedDataSize(), 116u);
}

TEST(CZNIPC, RecordWrapperCountsRecords)
{
    const std::string name = testName("record");
    CZNIPC<IPCParams> created(name.c_str(), 1);
    created.data()->status = ZnIpcStatus::running;
    CZNIPC<IPCParams> opened(name.c_str(), 0);
    // Counted in records, not in bytes, whereas mappedDataSize() below is in bytes.
    EXPECT_EQ(opened.count(), 1u);
    EXPECT_EQ(opened.data()->status, 0xFF);
    EXPECT_GE(opened.mappedDataSize(), sizeof(IPCParams) + 16);
}

TEST(CZNIPC, SegmentsAreOwnerOnly)
{
    const std::string name = testName("mode");
    CZNIPC<unsigned char> created(name.c_str(), 10);
    // Each wrapper owns two segments, the data and a header segment with "Info" appended, and both
    // need the restricted mode.
    EXPECT_EQ(shmMode(name), 0600u);
    EXPECT_EQ(shmMode(name + "Info"), 0600u);
}

TEST(CZNIPC, DestructionRemovesOnlyItsOwnTwoNames)
{
    const std::string name = testName("own");
    const std::string neighbour = testName("neighbour");
    // Made without the wrapper, and with a name that shares the prefix, so cleaning up by pattern
    // would be noticed. Closing the descriptor does not remove the name.
    const int fd = shm_open(("/" + neighbour).c_str(), O_CREAT | O_RDWR, 0600);
    ASSERT_GE(fd, 0);
    close(fd);
    {
        CZNIPC<unsigned char> created(name.c_str(), 10);
        EXPECT_TRUE(shmExists(name));
        EXPECT_TRUE(shmExists(name + "Info"));
    }
    EXPECT_FALSE(shmExists(name));
    EXPECT_FALSE(shmExists(name + "Info"));
    EXPECT_TRUE(shmExists(neighbour));
    // No wrapper owns this name, and shared memory stays until it is unlinked, even after the
    // process ends.
    shm_unlink(("/" + neighbour).c_str());
}

TEST(CZNIPC, CreatingOverAnExistingNameReplacesThePair)
{
    const std::string name = testName("replace");
    // Stays alive to the end of the test, so its mapping coexists with the new pair of the same
    // name.
    auto first = std::make_unique<CZNIPC<unsigned char>>(name.c_str(), 10);
    first->data()[0] = 7;
    CZNIPC<unsigned char> second(name.c_str(), 20);
    CZNIPC<unsigned char> opened(name.c_str(), 0);
    EXPECT_EQ(opened.count(), 20u);
    // The new segment starts zeroed; a 7 here would mean that the old one had been reused.
    EXPECT_EQ(opened.data()[0], 0);
    // The old mapping stays usable after its names are gone.
    EXPECT_EQ(first->data()[0], 7);
}

TEST(CZNIPC, OpeningAMissingSegmentThrowsOpenFailed)
{
    const std::string name = testName("missing");
    // The error is thrown as a plain int. An exception of another type passes this handler and
    // makes the test fail.
    try {
        CZNIPC<unsigned char> opened(name.c_str(), 0);
        FAIL() << "opened a segment that does not exist";
    } catch (int code) {
        EXPECT_EQ(code, CZNIPCError::openFailed);
    }
    // Opening must not create the segment as a side effect.
    EXPECT_FALSE(shmExists(name));
}

TEST(CZNIPC, GuardCheckFailsForOverwrittenGuardOrOversizeCount)
{
    const std::string name = testName("guard");
    CZNIPC<unsigned char> created(name.c_str(), 64);
    CZNIPC<unsigned char> opened(name.c_str(), 0);
    // The last of the 16 guard bytes, at index 79. It is written through one mapping and checked
    // through the other, which works because both show the same memory.
    created.data()[64 + 15] = 0;
    EXPECT_FALSE(opened.guardIntact());
    created.data()[64 + 15] = 0x08;
    EXPECT_TRUE(opened.guardIntact());

    // With this count the guard would begin where the mapping ends. The check has to refuse it by
    // comparing sizes, since reading there would leave the mapping.
    created.header()->count = opened.mappedDataSize(); // more than fits in front of the guard
    CZNIPC<unsigned char> reopened(name.c_str(), 0);
    EXPECT_FALSE(reopened.guardIntact());
}

TEST(CZNIPCMutex, RecursiveForTheOwnerAndClosedToOthers)
{
    const std::string name = testName("mutex");
    CZNIPC<unsigned char> segment(name.c_str(), 4);
    CZNIPCMutex& mutex = segment.header()->mutex;
    ASSERT_TRUE(mutex.try_lock());
    // The second lock by the same thread must succeed at once and has to be matched by a second
    // release.
    ASSERT_TRUE(mutex.try_lock());

    // Both start with the value that would fail the test, so the checks prove that the thread
    // really set them.
    bool otherGotIt = true;
    int otherUnlock = 0;
    std::thread other([&] {
        otherGotIt = mutex.try_lock();
        // Releasing from a thread that does not own the lock must be reported and must leave it
        // held.
        otherUnlock = segment.unlock();
    });
    other.join();
    EXPECT_FALSE(otherGotIt);
    EXPECT_EQ(otherUnlock, CZNIPCError::releaseFailed);

    EXPECT_EQ(segment.unlock(), 0);
    std::thread stillHeld([&] { otherGotIt = mutex.try_lock(); });
    stillHeld.join();
    EXPECT_FALSE(otherGotIt) << "one release of two must keep the lock";

    EXPECT_EQ(segment.unlock(), 0);
    EXPECT_EQ(segment.unlock(), CZNIPCError::releaseFailed) << "releasing a free lock";
    std::thread released([&] {
        otherGotIt = mutex.try_lock();
        // Ownership belongs to the thread, so the lock has to be given back before this thread
        // ends.
        mutex.unlock();
    });
    released.join();
    EXPECT_TRUE(otherGotIt);
}

TEST(CZNIPCMutex, AnotherProcessCannotTakeAHeldLock)
{
    const std::string name = testName("process");
    CZNIPC<unsigned char> segment(name.c_str(), 4);
    ASSERT_TRUE(segment.header()->mutex.try_lock());
    const pid_t child = fork();
    if (child == 0) {
        CZNIPC<unsigned char>* opened = nullptr;
        // Exit codes of the child: 0 when the lock was refused, 1 when it was obtained, 3 when
        // opening threw.
        int result = 3;
        try {
            // Allocated with new and not deleted on purpose, so no destructor in the child removes
            // the segment names while the parent still uses them.
            opened = new CZNIPC<unsigned char>(name.c_str(), 0);
            result = opened->header()->mutex.try_lock() ? 1 : 0;
        } catch (...) {
        }
        _exit(result); // without destructors: the names belong to the parent
    }
    int status = 0;
    waitpid(child, &status, 0);
    // Must be checked first, because WEXITSTATUS has a meaning just for a normal exit.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    segment.unlock();
}

TEST(CZNIPCMutex, BoundedWaitGivesUp)
{
    const std::string name = testName("bound");
    CZNIPC<unsigned char> segment(name.c_str(), 4);
    ASSERT_TRUE(segment.header()->mutex.try_lock());
    bool taken = true;
    std::chrono::steady_clock::duration waited {};
    // The wait has to happen in another thread: the owner would get the recursive lock again
    // without waiting.
    std::thread other([&] {
        const auto start = std::chrono::steady_clock::now();
        taken = segment.header()->mutex.try_lock_for(std::chrono::milliseconds(200));
        waited = std::chrono::steady_clock::now() - start;
    });
    other.join();
    EXPECT_FALSE(taken);
    EXPECT_GE(waited, std::chrono::milliseconds(200));
    // A generous upper bound, so that a busy machine does not fail the test while an endless wait
    // or a much too long one does.
    EXPECT_LT(waited, std::chrono::seconds(5));
    segment.unlock();
}
