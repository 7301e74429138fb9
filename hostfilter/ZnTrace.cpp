/*
 * Writes diagnostic lines to the trace file while tracing is switched on. ZNTRACE_INIT empties the
 * file and writes a header of system facts; each ZNTRACE call then opens the file, appends one
 * line and closes it, so no stream stays open between calls. When the file cannot be opened the
 * line is silently dropped.
 */
#include "ZnTrace.h"

#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysinfo.h>
#include <sys/utsname.h>
#include <unistd.h>

namespace {

// Presence alone counts: a variable set to an empty value also turns tracing on.
bool tracing()
{
    return std::getenv("ZNTRACE") != nullptr;
}

// The trace file opened for appending, or null when it is not a regular file
// owned by the user (a link at the path is never followed).
FILE* openTrace(bool truncate)
{
    // With O_NOFOLLOW the open fails if the path itself is a link. The 0600 mode matters only when
    // the file is created.
    const int fd = open(traceFilePath, O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return nullptr;
    struct stat st;
    // The tests use the open descriptor, so they describe the very file to be written. Truncation
    // is last in the chain, so a file that fails the type or owner test is not emptied.
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != geteuid() || (truncate && ftruncate(fd, 0) != 0)) {
        close(fd);
        return nullptr;
    }
    FILE* file = fdopen(fd, "a");
    // fdopen takes over the descriptor only on success; after a failure it must be closed here.
    if (!file)
        close(fd);
    return file;
}

void traceLine(const char* format, ...)
{
    FILE* file = openTrace(false);
    if (!file)
        return;
    va_list args;
    va_start(args, format);
    std::vfprintf(file, format, args);
    va_end(args);
    std::fclose(file);
}

// The header prints plain integers, so 8 GiB, or 8589934592 bytes, shows as 2147483647.
int clampedInt(unsigned long long value)
{
    return value > INT_MAX ? INT_MAX : int(value);
}

} // namespace

void ZNTRACE_INIT(const char* title)
{
    if (!tracing())
        return;
    FILE* file = openTrace(true);
    if (!file)
        return;
    // Zeroed first, so a failed query prints as empty text or 0.
    struct utsname system = {};
    uname(&system);
    struct sysinfo memory = {};
    sysinfo(&memory);
    std::fprintf(file, "%s new session\n", title);
    std::fprintf(file, "System Information\n");
    std::fprintf(file, "==================\n");
    std::fprintf(file, "Processor Architecture: %s\n", system.machine);
    std::fprintf(file, "Model: %s\n", system.sysname);
    std::fprintf(file, "OS Release: %s\n", system.release);
    std::fprintf(file, "Number of CPUs: %d\n", int(sysconf(_SC_NPROCESSORS_ONLN)));
    // The kernel interfaces at hand do not report a clock rate.
    std::fprintf(file, "CPU Frequency: %d\n", 0);
    // Memory is counted in units of mem_unit bytes; the cast makes the product 64 bits wide.
    std::fprintf(file, "Physical Memory: %d\n", clampedInt((unsigned long long)memory.totalram * memory.mem_unit));
    std::fprintf(file, "User Memory: %d\n", clampedInt((unsigned long long)memory.freeram * memory.mem_unit));
    std::fprintf(file, "==================\n");
    std::fclose(file);
}

void ZNTRACE(const char* text, const char* value)
{
    if (tracing())
        traceLine("%s - %s\n", text, value);
}

// A literal 0 picks this overload, as it matches int exactly and would need converting to a
// pointer.
void ZNTRACE(const char* text, int value)
{
    if (tracing())
        traceLine("%s - %d\n", text, value);
}

void ZNTRACE(const char* text, const void* value)
{
    if (tracing())
        traceLine("%s - %p\n", text, value);
}
