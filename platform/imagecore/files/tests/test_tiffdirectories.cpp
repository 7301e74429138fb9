// The TIFF directory walker on files built byte by byte here: classic TIFFs
// in both byte orders and a big TIFF, linked directories, and the hostile
// ones (a directory that links to itself, one past the file's end, a count
// beyond the limit, entries cut short by the file's end), each walked to what
// it holds and no further.
#include "TiffDirectories.h"

#include <QBuffer>
#include <gtest/gtest.h>

#include <vector>

namespace {

using Imagecore::detail::TiffDirectories;

// A TIFF's bytes, written in its byte order.
class TiffBytes
{
public:
    TiffBytes(bool little, bool big)
        : m_little(little)
        , m_big(big)
    {
        m_bytes.append(little ? "II" : "MM");
        number(big ? 43 : 42, 2);
        if (big) {
            number(8, 2);
            number(0, 2);
        }
        m_firstLink = m_bytes.size();
        number(0, field());
    }

    int field() const { return m_big ? 8 : 4; }

    // A directory of entries {tag, type, count, value} at the end, linked
    // from the header (the first) or from the directory before; returns
    // where it starts.
    int directory(const std::vector<std::vector<quint64>>& entries)
    {
        const int at = m_bytes.size();
        patch(m_nextLink < 0 ? m_firstLink : m_nextLink, quint64(at), field());
        number(entries.size(), m_big ? 8 : 2);
        for (const auto& e : entries) {
            number(e[0], 2);
            number(e[1], 2);
            number(e[2], field());
            number(e[3], field());
        }
        m_nextLink = m_bytes.size();
        number(0, field());
        return at;
    }

    // The link after the last directory, set to `to`.
    void linkLastTo(quint64 to) { patch(m_nextLink, to, field()); }
    void number(quint64 value, int bytes)
    {
        for (int i = 0; i < bytes; ++i)
            m_bytes.append(char(value >> (8 * (m_little ? i : bytes - 1 - i))));
    }
    void patch(int at, quint64 value, int bytes)
    {
        for (int i = 0; i < bytes; ++i)
            m_bytes[at + i] = char(value >> (8 * (m_little ? i : bytes - 1 - i)));
    }

    QByteArray m_bytes;

private:
    bool m_little;
    bool m_big;
    int m_firstLink = 0;
    int m_nextLink = -1;
};

// The tags of each directory walked.
std::vector<std::vector<quint64>> tagsOf(QByteArray bytes)
{
    QBuffer buffer(&bytes);
    EXPECT_TRUE(buffer.open(QIODevice::ReadOnly));
    const TiffDirectories tiff(buffer);
    std::vector<std::vector<quint64>> tags;
    for (const auto& directory : tiff.directories()) {
        tags.emplace_back();
        for (const auto& entry : directory)
            tags.back().push_back(entry.tag);
    }
    return tags;
}

} // namespace

TEST(TiffDirectories, WalksEachDirectoryOfEveryKindAlongItsLinks)
{
    const struct
    {
        const char* what;
        bool little;
        bool big;
    } kinds[] = {{"little-endian", true, false}, {"big-endian", false, false}, {"big TIFF", true, true}};
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.what);
        TiffBytes tiff(k.little, k.big);
        tiff.directory({{256, 3, 1, 64}, {278, 4, 1, 8192}});
        tiff.directory({{257, 3, 1, 48}});
        EXPECT_EQ(tagsOf(tiff.m_bytes), (std::vector<std::vector<quint64>>{{256, 278}, {257}}));

        // Each value field is where the entry says, read in the file's order.
        QBuffer buffer(&tiff.m_bytes);
        ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
        const TiffDirectories walked(buffer);
        ASSERT_EQ(walked.fieldBytes(), tiff.field());
        const auto& rows = walked.directories().front().at(1);
        EXPECT_EQ(rows.type, 4u);
        EXPECT_EQ(rows.count, 1u);
        EXPECT_EQ(walked.read(quint64(rows.fieldAt), walked.fieldBytes()), 8192u);
        EXPECT_EQ(walked.encoded(8192, 4), tiff.m_bytes.mid(int(rows.fieldAt), 4));
        EXPECT_EQ(walked.read(quint64(tiff.m_bytes.size()), 4), ~0ull) << "past the end";
    }
}

TEST(TiffDirectories, StopsWhereAHostileFileWouldLeadItOn)
{
    // A directory linking back to itself: walked at most 64 times.
    TiffBytes loop(true, false);
    const int first = loop.directory({{256, 3, 1, 1}});
    loop.linkLastTo(quint64(first));
    EXPECT_EQ(tagsOf(loop.m_bytes).size(), 64u);

    // A link past the file's end: no directory there.
    TiffBytes beyond(true, false);
    beyond.directory({{256, 3, 1, 1}});
    beyond.linkLastTo(1u << 30);
    EXPECT_EQ(tagsOf(beyond.m_bytes), (std::vector<std::vector<quint64>>{{256}}));

    // A count beyond 4096 entries: the walk ends before it.
    TiffBytes many(false, false);
    many.directory({{256, 3, 1, 1}});
    many.linkLastTo(quint64(many.m_bytes.size()));
    many.number(5000, 2);
    many.m_bytes.append(QByteArray(12 * 4, '\0'));
    EXPECT_EQ(tagsOf(many.m_bytes), (std::vector<std::vector<quint64>>{{256}}));

    // Entries cut short by the file's end: those that are whole.
    TiffBytes cut(true, false);
    cut.directory({{256, 3, 1, 1}, {257, 3, 1, 1}, {258, 3, 1, 8}});
    cut.m_bytes.chop(4 + 6);
    EXPECT_EQ(tagsOf(cut.m_bytes), (std::vector<std::vector<quint64>>{{256, 257}}));

    // Not a TIFF.
    EXPECT_TRUE(tagsOf(QByteArray("\x89PNG\r\n\x1a\n", 8)).empty());
    EXPECT_TRUE(tagsOf(QByteArray()).empty());
}
