#pragma once

#include <QString>
#include <string>

namespace Imagecore {
namespace detail {

// Why the file system refused a saved file, as one sentence for the person
// saving it ("The disk is full.", "The folder cannot be written.").
class SaveRefusal
{
public:
    // `error`: errno right after the call that failed; `path`: the
    // destination; `detail`: the failing call's own words, for the rest.
    static std::string sentence(int error, const QString& path, const QString& detail);
    // Why the file system refused the content of a file it had taken: the
    // folder is not in question.
    static std::string writeFailure(int error, const QString& detail);

    // An existing file that the person saving may not replace: their own
    // read-only one, or another user's.
    static std::string readOnlyFile();
    static std::string anotherUsersFile();
};

} // namespace detail
} // namespace Imagecore
