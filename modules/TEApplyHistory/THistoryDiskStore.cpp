/*
 * Keeps matrices in one file per key, written by a one-thread pool while the slot still holds the
 * pixels. put() queues write(), which turns the slot from Pending to Written or Failed; get()
 * answers from the slot, the read-ahead or the file, in that order. m_mutex guards the slots, the
 * read-ahead and the pending byte count, while pixel file transfers run outside it. Functions that
 * lock it must not call each other with it held, because the mutex is not recursive.
 */
#include "THistoryDiskStore.h"

#include "TImpServerThread.h"
#include "TSMat.h"

#include <QAtomicInt>
#include <QDebug>
#include <QFile>
#include <QMutexLocker>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The header of a pixel file; the rows follow without gaps.
struct PixelHeader
{
    char magic[8] = {'Z', 'V', 'H', 'P', 'I', 'X', '1', '\0'};
    qint32 rows = 0;
    qint32 cols = 0;
    qint32 type = 0;
    qint32 reserved = 0;
};

// Runs io (read or write) until size bytes went through; false at an error
// or the end of the file.
template <typename Io, typename Byte>
bool transferAll(Io io, int fd, Byte* at, size_t size)
{
    while (size > 0) {
        const ssize_t done = io(fd, at, size);
        // A signal that came before any byte moved is no failure, so the same call is repeated.
        if (done < 0 && errno == EINTR)
            continue;
        // Zero is the end of the file for a read; going on would loop forever.
        if (done <= 0)
            return false;
        at += done;
        size -= size_t(done);
    }
    return true;
}

bool writeAll(int fd, const void* data, size_t size)
{
    return transferAll(::write, fd, static_cast<const char*>(data), size);
}

bool readAll(int fd, void* data, size_t size)
{
    return transferAll(::read, fd, static_cast<char*>(data), size);
}

// 0 on success, else the errno of the failure; a failed write leaves no
// file.
int writePixels(const QString& path, const cv::Mat& pixels)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return errno;
    PixelHeader header;
    header.rows = pixels.rows;
    header.cols = pixels.cols;
    header.type = pixels.type();
    bool ok = writeAll(fd, &header, sizeof header);
    const size_t rowBytes = size_t(pixels.cols) * pixels.elemSize();
    // Contiguous rows go out in one call. A part of a larger image has gaps between its rows, so
    // each row is written alone: 31 columns of CV_16UC3 give 31 * 6 = 186 bytes per row.
    if (pixels.isContinuous())
        ok = ok && writeAll(fd, pixels.data, rowBytes * size_t(pixels.rows));
    for (int row = 0; ok && !pixels.isContinuous() && row < pixels.rows; ++row)
        ok = writeAll(fd, pixels.ptr(row), rowBytes);
    // The fallback to EIO keeps the result of a failed write from being 0, which means success.
    int error = ok ? 0 : (errno != 0 ? errno : EIO);
    // Closing can report a write error that came late, so it counts as long as no earlier error is
    // known.
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error != 0)
        ::unlink(name.constData());
    return error;
}

// Empty when the file is missing, short or not the one written.
cv::Mat readPixels(const QString& path, int rows, int cols, int type)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {};
    PixelHeader header;
    const PixelHeader expected;
    cv::Mat pixels;
    if (readAll(fd, &header, sizeof header) && std::memcmp(header.magic, expected.magic, sizeof header.magic) == 0
        && header.rows == rows && header.cols == cols && header.type == type) {
        // create() allocates rows without gaps, so one read fills them all. A short file releases
        // the matrix again, and the caller sees it as empty.
        pixels.create(rows, cols, type);
        if (!readAll(fd, pixels.data, pixels.total() * pixels.elemSize()))
            pixels.release();
    }
    ::close(fd);
    return pixels;
}

int nextStoreNumber()
{
    // Shared by all stores of the process, so two stores using one folder number their files
    // differently. Only the uniqueness matters, hence the relaxed order.
    static QAtomicInt stores;
    return stores.fetchAndAddRelaxed(1);
}

// The file is there as written: the header and all the rows.
bool fileIsWhole(const QString& path, qint64 pixelBytes)
{
    struct stat status;
    // Compares the size alone and reads no pixels. A 4 x 6 CV_16UC3 image has 144 bytes and the
    // header 24, so its file must have exactly 168.
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 && S_ISREG(status.st_mode)
        && qint64(status.st_size) == qint64(sizeof(PixelHeader)) + pixelBytes;
}

} // namespace

THistoryDiskStore::THistoryDiskStore(std::shared_ptr<THistoryCacheFolder> folder)
    : m_folder(std::move(folder))
    , m_store(nextStoreNumber())
{
    m_writer.setMaxThreadCount(1);
    m_reader.setMaxThreadCount(1);
}

THistoryDiskStore::~THistoryDiskStore()
{
    // Writes not yet started are dropped, as their files would be deleted anyway. Tasks already
    // running use this object, so both pools must finish before the slots and the mutex go.
    m_writer.clear();
    m_writer.waitForDone();
    m_reader.waitForDone();
    for (const Slot& slot : qAsConst(m_slots))
        QFile::remove(slot.path);
}

bool THistoryDiskStore::put(int key, const cv::Mat& pixels)
{
    // Done before locking, because both functions lock the mutex themselves. With the damaged slot
    // gone, the key is written anew below.
    if (writtenButDamaged(key))
        remove(key);
    QMutexLocker lock(&m_mutex);
    const auto held = m_slots.constFind(key);
    // A key already held is not compared with the new pixels: a key must stand for the same image
    // until it is removed.
    if (held != m_slots.constEnd())
        return held->state != State::Failed;
    if (!m_folder->isValid() || pixels.empty() || pixels.dims != 2 || m_unwritable.contains(key))
        return false;
    Slot slot;
    // Shares the caller's buffer instead of copying it, so the pixels must not be changed in place
    // while the write is pending.
    slot.pixels = pixels;
    slot.path = m_folder->entryFilePath(m_store, key);
    slot.rows = pixels.rows;
    slot.cols = pixels.cols;
    slot.type = pixels.type();
    slot.bytes = qint64(pixels.total()) * qint64(pixels.elemSize());
    // Counted before the task starts, so the subtraction in write() always finds its bytes in the
    // sum.
    m_pendingBytes += slot.bytes;
    m_slots.insert(key, slot);
    const QString path = slot.path;
    // A copy of its own, handed on to write(): a captured const reference
    // would stay a const copy in the task until the pool deletes it.
    m_writer.start([this, key, path, toWrite = pixels]() mutable { write(key, path, std::move(toWrite)); });
    return true;
}

void THistoryDiskStore::write(int key, const QString& path, cv::Mat pixels)
{
    const int error = writePixels(path, pixels);
    // Worked out before the release, which sets the matrix size to zero.
    const qint64 bytes = qint64(pixels.total()) * qint64(pixels.elemSize());
    pixels.release();
    QMutexLocker lock(&m_mutex);
    const auto slot = m_slots.find(key);
    if (slot == m_slots.end()) { // let go of while written
        QFile::remove(path);
    } else if (error == 0) {
        slot->state = State::Written;
        slot->pixels = cv::Mat();
    } else {
        slot->state = State::Failed;
        m_diskFull = m_diskFull || error == ENOSPC || error == EDQUOT;
        warnUnwritable(path, QString::fromLocal8Bit(std::strerror(error)));
    }
    // Subtracted in every case, also for a failed write or a removed slot, since put() added the
    // bytes; otherwise waitForPendingAtMost() could block for good.
    m_pendingBytes -= bytes;
    m_writeDone.wakeAll();
}

void THistoryDiskStore::warnUnwritable(const QString& path, const QString& reason)
{
    // exchange() returns the old value, so just the first failure gets past this line.
    if (m_warned.exchange(true))
        return;
    qWarning().noquote() << "THistoryDiskStore::write() - Warning - cannot write the history cache file" << path
                         << "(" + reason + ") - the apply history keeps such entries in memory";
}

bool THistoryDiskStore::damaged(const Slot& slot)
{
    return slot.state == State::Written && !fileIsWhole(slot.path, slot.bytes);
}

bool THistoryDiskStore::writtenButDamaged(int key) const
{
    QMutexLocker lock(&m_mutex);
    const auto slot = m_slots.constFind(key);
    return slot != m_slots.constEnd() && damaged(*slot);
}

bool THistoryDiskStore::holds(int key) const
{
    QMutexLocker lock(&m_mutex);
    return m_slots.contains(key);
}

qint64 THistoryDiskStore::bytes(int key) const
{
    QMutexLocker lock(&m_mutex);
    // An unknown key yields a default Slot, whose bytes are 0.
    return m_slots.value(key).bytes;
}

cv::Mat THistoryDiskStore::get(int key)
{
    QMutexLocker lock(&m_mutex);
    const auto slot = m_slots.find(key);
    if (slot == m_slots.end())
        return {};
    if (slot->state != State::Written)
        return slot->pixels;
    // Copied because the slot may not be used once the mutex is released for the slow file read.
    const Slot written = *slot;
    cv::Mat pixels = takeReadAhead(key, lock);
    lock.unlock();
    if (pixels.empty())
        pixels = readPixels(written.path, written.rows, written.cols, written.type);
    if (pixels.empty()) {
        qWarning().noquote() << "THistoryDiskStore::get() - Warning - cannot read back the history cache file"
                             << written.path << "- the entry's image is lost";
        remove(key);
    }
    return pixels;
}

void THistoryDiskStore::remove(int key)
{
    QMutexLocker lock(&m_mutex);
    const auto slot = m_slots.find(key);
    if (slot == m_slots.end())
        return;
    // A read still running finds another key when it ends and drops its result.
    if (m_readAhead.key == key)
        m_readAhead = ReadAhead();
    // A pending file is removed by the writer once written.
    if (slot->state == State::Written)
        QFile::remove(slot->path);
    m_slots.erase(slot);
}

cv::Mat THistoryDiskStore::takeReadAhead(int key, QMutexLocker& lock)
{
    if (m_readAhead.key != key)
        return {};
    // wait() releases the mutex while it sleeps, which lets the reader store its result.
    while (!m_readAhead.done)
        m_readDone.wait(lock.mutex());
    const cv::Mat pixels = m_readAhead.pixels;
    m_readAhead = ReadAhead();
    return pixels;
}

void THistoryDiskStore::readAhead(int key)
{
    QMutexLocker lock(&m_mutex);
    if (m_readAhead.key == key)
        return;
    // Taken out before the reset and handed over after unlocking, so the handover does not hold up
    // the writer or reader.
    const TSMat letGo(m_readAhead.pixels);
    m_readAhead = ReadAhead();
    const auto slot = m_slots.constFind(key);
    if (slot != m_slots.constEnd() && slot->state == State::Written) {
        m_readAhead.key = key;
        const Slot written = *slot;
        m_reader.start([this, key, written] {
            const cv::Mat pixels = readPixels(written.path, written.rows, written.cols, written.type);
            QMutexLocker lock(&m_mutex);
            if (m_readAhead.key != key)
                return; // let go of meanwhile
            m_readAhead.pixels = pixels;
            // Set even if the read failed, so a waiting get() wakes; it finds no pixels and tries
            // the file itself.
            m_readAhead.done = true;
            m_readDone.wakeAll();
        });
    }
    lock.unlock();
    TImpServerThread::releaseOnServer(letGo);
}

qint64 THistoryDiskStore::pendingBytes() const
{
    QMutexLocker lock(&m_mutex);
    return m_pendingBytes;
}

void THistoryDiskStore::waitForPendingAtMost(qint64 bytes)
{
    QMutexLocker lock(&m_mutex);
    // Checked again after each finished write. With three writes of 144 bytes and a limit of 200,
    // the sum falls from 432 to 288 to 144, and then the call returns.
    while (m_pendingBytes > bytes)
        m_writeDone.wait(&m_mutex);
}

bool THistoryDiskStore::diskFull() const
{
    QMutexLocker lock(&m_mutex);
    return m_diskFull;
}

QList<int> THistoryDiskStore::takeLost()
{
    QMutexLocker lock(&m_mutex);
    QList<int> lost;
    for (auto slot = m_slots.cbegin(); slot != m_slots.cend(); ++slot) {
        if (damaged(*slot))
            lost.append(slot.key());
    }
    // The keys are collected first because remove() locks the mutex and changes the hash being
    // walked.
    lock.unlock();
    for (int key : qAsConst(lost))
        remove(key);
    return lost;
}

QHash<int, cv::Mat> THistoryDiskStore::takeUnwritten()
{
    QMutexLocker lock(&m_mutex);
    QHash<int, cv::Mat> unwritten;
    for (auto slot = m_slots.begin(); slot != m_slots.end();) {
        if (slot->state == State::Failed) {
            unwritten.insert(slot.key(), slot->pixels);
            // Remembered for the life of the store, so put() refuses this key from now on.
            m_unwritable.insert(slot.key());
            slot = m_slots.erase(slot);
        } else {
            ++slot;
        }
    }
    return unwritten;
}
