/*
 * Builds the segment names of a run from one tag and carries that tag across the process start:
 * newTag draws it, argument formats it for the command line, and tagFromArguments reads it back on
 * the other side.
 */
#include "ZnIpcNameSet.h"

#include "IPCParams.h"

#include <atomic>
#include <chrono>
#include <cstring>

#include <unistd.h>

namespace {

constexpr std::size_t maxTagLength = 64;

std::string tagged(const char* name, const std::string& tag)
{
    return tag.empty() ? std::string(name) : std::string(name) + "_" + tag;
}

} // namespace

ZnIpcNameSet::ZnIpcNameSet()
    : ZnIpcNameSet(std::string())
{
}

// m_tag is declared first in the class, so it is ready when the names are built from it.
ZnIpcNameSet::ZnIpcNameSet(const std::string& tag)
    : m_tag(validTag(tag) ? tag : std::string())
    , m_param(tagged(ZnIpcNames::param, m_tag))
    , m_planes {tagged(ZnIpcNames::plane0, m_tag), tagged(ZnIpcNames::plane1, m_tag),
                tagged(ZnIpcNames::plane2, m_tag)}
    , m_srcIcc(tagged(ZnIpcNames::srcIcc, m_tag))
{
}

std::string ZnIpcNameSet::newTag()
{
    static std::atomic<unsigned> runs {0};
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(now).count();
    // Digits and underscores only, such as 4321_1_98765, so the result passes validTag.
    return std::to_string(::getpid()) + "_" + std::to_string(++runs) + "_" + std::to_string(micros);
}

bool ZnIpcNameSet::validTag(const std::string& tag)
{
    if (tag.empty() || tag.size() > maxTagLength)
        return false;
    for (const char c : tag) {
        const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (!allowed)
            return false;
    }
    return true;
}

bool ZnIpcNameSet::tagFromArguments(int argc, char** argv, std::string& tag)
{
    tag.clear();
    const std::size_t prefixLength = std::strlen(argumentPrefix);
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], argumentPrefix, prefixLength) != 0)
            continue;
        tag = argv[i] + prefixLength;
        // The first run argument decides. A bare prefix leaves an empty tag, which is not valid,
        // so it gives false, unlike having no run argument at all.
        return validTag(tag);
    }
    return true;
}

std::string ZnIpcNameSet::argument() const
{
    return m_tag.empty() ? std::string() : argumentPrefix + m_tag;
}
