#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Imagecore {
namespace detail {

// The one way a saved file, whatever its format, takes the place of its
// destination. A symbolic link (dangling or not) is followed and stays: the
// file it names is written. An existing file that the person may not write,
// or that belongs to another user (who would lose it), is refused before
// anything is written; a replaced file keeps its owner and permissions.
// The content goes into an unnamed file in the destination's folder, so a
// save that is killed leaves nothing behind; once whole it is synced, linked
// under a short hidden name, renamed over the destination and the folder
// synced. Where an unnamed file cannot be had or named again (no unnamed
// files on that file system, no /proc), the short hidden name is used from
// the start and removed when the save fails. A file system that keeps no
// permissions (FAT) takes the new file as it comes. The content is written
// through the replacement's own descriptor only, never truncated or opened
// again by a name, and takes the destination's place only when the length
// read back from the disk is the length written.
class FileReplacement
{
public:
    using Writer = std::function<bool(FileReplacement&)>;

    // Writes the new content with `writer` and replaces `destination` by it;
    // false with `failure` set, one sentence for the person saving, when the
    // destination is refused or any step fails. The destination is then as
    // it was.
    static bool replace(const QString& destination, const Writer& writer, std::string& failure);
    // Why a save to `destination` would be refused before anything is
    // written, in the same sentence replace() gives; empty when it would
    // go ahead.
    static std::string refusal(const QString& destination);

    // Appends the bytes to the content; false at the first refused write.
    bool write(const std::vector<unsigned char>& bytes);
    // A writer's failure: errno right after its failing call, its own words.
    bool failed(int error, const QString& detail);

    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

private:
    explicit FileReplacement(const QString& destination);

    bool open();
    bool written(const Writer& writer);
    bool openContent();
    bool openUnnamed();
    bool openHidden();
    bool keepOwnership(unsigned int owner, unsigned int group);
    QString contentPath() const;
    bool commit();
    bool readBack();
    bool linkHidden();
    bool fail();
    bool refuse(const std::string& sentence);
    std::string sentence() const;

    QString m_destination;
    QString m_folder;
    QByteArray m_name;
    QByteArray m_hidden;
    int m_folderFd = -1;
    int m_fd = -1;
    int64_t m_length = 0;
    bool m_named = false;
    bool m_writing = false;
    bool m_failedWriting = false;
    bool m_replaces = false;
    unsigned int m_mode = 0;
    bool m_done = false;
    int m_error = 0;
    QString m_detail;
    std::string m_refusal;
};

} // namespace detail
} // namespace Imagecore
