// Replays the inputs a fuzz target once failed on (FUZZ_REGRESSION_DIR): each
// must now pass through the target without a fault, which the sanitizers of
// a sanitized build and the assertions of the code report, and within a
// time and a growth of the resident memory that no input of a few hundred
// kilobytes needs: a reader whose cost grows faster than its input exceeds
// them on the inputs kept for it.
#include "ResidentMemory.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

const double kSecondsPerInput = 10;
const double kGrowthMBPerInput = 512;

} // namespace

TEST(FuzzRegressions, EveryKeptInputPassesWithinItsBounds)
{
    const QDir dir(QStringLiteral(FUZZ_REGRESSION_DIR));
    const QStringList names = dir.entryList(QDir::Files, QDir::Name);
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        ASSERT_TRUE(zvtest::resetPeakResident()) << "the kernel does not let the peak resident memory be reset";
        const double before = zvtest::statusMB("VmRSS");
        QElapsedTimer timer;
        timer.start();
        EXPECT_EQ(LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size())), 0);
        const double seconds = timer.elapsed() / 1000.0;
        const double grownMB = zvtest::statusMB("VmHWM") - before;
        EXPECT_LT(seconds, kSecondsPerInput);
        EXPECT_LT(grownMB, kGrowthMBPerInput);
        std::printf("%-60s %7.3f s %8.1f MB\n", qPrintable(name), seconds, grownMB);
    }
}
