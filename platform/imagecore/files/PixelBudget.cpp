/*
 * Reads three memory limits, keeps the smallest known one and divides it by the cost of a pixel to
 * get the budget that declared sizes are checked against. A limit of 0 stands for unknown, so a
 * failed lookup does not shrink the budget.
 */
#include "PixelBudget.h"

#include <QFile>
#include <algorithm>
#include <sys/resource.h>
#include <unistd.h>

namespace Imagecore {
namespace detail {

namespace {

std::int64_t physicalMemory()
{
    const long long pages = sysconf(_SC_PHYS_PAGES);
    const long long pageSize = sysconf(_SC_PAGESIZE);
    return pages > 0 && pageSize > 0 ? std::int64_t(pages) * pageSize : 0;
}

std::int64_t addressSpaceLimit()
{
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return 0;
    return std::int64_t(limit.rlim_cur);
}

std::int64_t ownCgroupLimit()
{
    QFile file(QStringLiteral("/sys/fs/cgroup/memory.max"));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return PixelBudget::cgroupLimit(file.readAll().trimmed().constData());
}

} // namespace

std::int64_t PixelBudget::readerMemory(std::int64_t pixels)
{
    return pixels * bytesPerPixel + (std::int64_t(1) << 30);
}

std::int64_t PixelBudget::cgroupLimit(const char* text)
{
    bool ok = false;
    const qlonglong bytes = QByteArray(text).trimmed().toLongLong(&ok);
    return ok && bytes > 0 ? bytes : 0;
}

std::int64_t PixelBudget::usableMemoryBytes()
{
    std::int64_t usable = 0;
    for (const std::int64_t limit : {physicalMemory(), addressSpaceLimit(), ownCgroupLimit()}) {
        if (limit > 0)
            usable = usable == 0 ? limit : std::min(usable, limit);
    }
    return usable;
}

std::int64_t PixelBudget::maxPixelsFor(std::int64_t usableBytes)
{
    // 16 GiB usable gives 357,913,941 pixels; 8 GiB would give 178,956,970 and is raised to
    // minimumPixels, as is an unknown limit of 0.
    return std::max(minimumPixels, usableBytes / bytesPerPixel);
}

std::int64_t PixelBudget::maxPixels()
{
    // Worked out on the first call and kept, so a limit changed later has no effect on this
    // process.
    static const std::int64_t budget = maxPixelsFor(usableMemoryBytes());
    return budget;
}

bool PixelBudget::fits(std::int64_t width, std::int64_t height, std::string& failure)
{
    return fits(width, height, 0, failure);
}

// A side of zero or less passes here, and `failure` is written only on refusal. With 200,000,000
// pixels allowed and a height of 10,000, a width of 20,000 passes and 20,001 does not.
bool PixelBudget::fits(std::int64_t width, std::int64_t height, std::int64_t limit, std::string& failure)
{
    const std::int64_t most = limit > 0 ? std::min(limit, maxPixels()) : maxPixels();
    // Divided, not multiplied: a claimed grid's sides may overflow a product.
    if (width <= 0 || height <= 0 || width <= most / height)
        return true;
    failure = "the image is too large (" + std::to_string(width) + " \u00d7 " + std::to_string(height) + " pixels)";
    return false;
}

} // namespace detail
} // namespace Imagecore
