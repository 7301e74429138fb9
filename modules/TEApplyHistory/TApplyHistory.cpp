/*
 * Keeps a list of images with their texts and moves a current index through it, holding pixels in
 * memory up to a byte budget and handing the rest to a disk store. push() and the steps share one
 * path: note the old flags and text, change the list, let keepWithinBudget() settle what stays in
 * memory, then announce the move and publish the current image. m_entryIds runs parallel to the
 * list, so both must change together; its ids are the store's keys. A step whose image cannot be
 * read back goes through dropLostEntries() before the move is announced.
 */
#include "TApplyHistory.h"

#include "TImpServer.h"
#include "TImpServerThread.h"
#include "TTreeNode.h"

namespace {

qint64 defaultMemoryBudget()
{
    // The cast comes before the multiplication, so the byte count is worked out in 64 bits. With 4
    // GiB of memory the budget is 512 MiB; from 8 GiB on it stays at 1 GiB.
    const qint64 physical = qint64(TImpServer::cpuRamKB()) * 1024;
    return std::min<qint64>(qint64(1) << 30, physical / 8);
}

// Nearest first, the one before ahead of the one after (Undo is likelier).
QList<int> byDistanceFrom(int current, int count)
{
    // With current 2 of 5 entries the order is 1, 3, 0, 4; current itself is left out.
    QList<int> order;
    for (int distance = 1; distance < count; ++distance) {
        if (current - distance >= 0)
            order.append(current - distance);
        if (current + distance < count)
            order.append(current + distance);
    }
    return order;
}

} // namespace

TApplyHistory::TApplyHistory(QObject* parent)
    : TEffect(parent)
    , m_cache(THistoryCacheFolder::forRun())
    , m_memoryBudget(defaultMemoryBudget())
{
    finalizeConstructor(QStringLiteral("TApplyHistory"), ver(1, 0));
}

TApplyHistory::~TApplyHistory() = default;

TSMat TApplyHistory::currentMat() const
{
    const int index = currentIdx();
    return index < 0 ? TSMat() : m_history.list().at(index).mat;
}

QString TApplyHistory::outputText() const
{
    const int index = currentIdx();
    return index < 0 ? QString() : m_history.list().at(index).text;
}

int TApplyHistory::currentEntryId() const
{
    const int index = currentIdx();
    return index < 0 ? -1 : m_entryIds.at(index);
}

void TApplyHistory::push(const TSMat& image, const QString& text)
{
    const bool couldForward = canForward();
    const bool couldBackward = canBackward();
    const QString textBefore = outputText();
    // Copied before the push, which drops these entries from the list.
    QList<TSMatList::Data> redoBranch = m_history.list().mid(currentIdx() + 1);
    const QList<int> redoIds = m_entryIds.mid(currentIdx() + 1);
    m_history.push(TSMatList::Data(image, text));
    // The list now ends with the new entry, so the ids from its place on belong to the dropped
    // branch. With four entries and index 1 current, the list has three after the push: the ids at
    // 2 and 3 go, and the new id takes place 2.
    m_entryIds.erase(m_entryIds.begin() + m_history.list().size() - 1, m_entryIds.end());
    m_entryIds.append(m_nextEntryId++);
    release(std::move(redoBranch), redoIds);
    keepWithinBudget();
    announceMove(couldForward, couldBackward);
    publish(textBefore);
}

void TApplyHistory::forward()
{
    if (canForward())
        stepTo(currentIdx() + 1);
}

void TApplyHistory::backward()
{
    if (canBackward())
        stepTo(currentIdx() - 1);
}

void TApplyHistory::stepTo(int index)
{
    const bool couldForward = canForward();
    const bool couldBackward = canBackward();
    const QString textBefore = outputText();
    // The entry stepped from is remembered by id, since dropping lost entries shifts the indexes.
    // The ids and texts are copied for tellLost(), which needs the history as it was.
    const int cameFromId = currentEntryId();
    const QList<int> idsBefore = m_entryIds;
    const QStringList textsBefore = texts();
    m_history.setCurrentIndex(index);
    const QList<int> lost = keepWithinBudget() ? QList<int>() : dropLostEntries(cameFromId);
    announceMove(couldForward, couldBackward);
    publish(textBefore);
    if (!lost.isEmpty())
        tellLost(lost, idsBefore, textsBefore);
}

QList<int> TApplyHistory::dropLostEntries(int cameFromId)
{
    QList<int> droppedIds;
    // Each pass drops at least the current entry, which the failed read left without pixels, so
    // the loop ends. It runs again when the entry made current next is lost too.
    do {
        // The store lets go of every file that went; pixels in memory are
        // written anew when they go to the cache again.
        const QList<int> lostIds = m_cache.takeLost() << currentEntryId();
        const int cameFrom = m_entryIds.indexOf(cameFromId);
        int keptBefore = 0; // entries left before the one stepped from
        QList<TSMatList::Data> dropped;
        // Goes downwards, so taking an entry out does not shift those still to be looked at.
        for (int index = count() - 1; index >= 0; --index) {
            const bool inMemory = !m_history.list().at(index).mat.isEmpty();
            if (inMemory || !lostIds.contains(m_entryIds.at(index))) {
                keptBefore += index < cameFrom ? 1 : 0;
                continue;
            }
            dropped.append(m_history.m_list.takeAt(index));
            droppedIds.append(m_entryIds.takeAt(index));
            m_cache.remove(droppedIds.last());
        }
        release(std::move(dropped), {});
        const int back = m_entryIds.indexOf(cameFromId);
        // When the entry stepped from goes in this pass, keptBefore is the place of the first one
        // left after it, or the last entry is taken. Stepping from C in A, B, C, D with B and C
        // lost gives 1, which is D. With nothing left the index is -1.
        m_history.setCurrentIndex(back >= 0 ? back : std::min(keptBefore, count() - 1));
    } while (count() > 0 && !keepWithinBudget());
    return droppedIds;
}

void TApplyHistory::tellLost(const QList<int>& lostIds, const QList<int>& ids, const QStringList& texts)
{
    QStringList lostTexts;
    QList<int> places;
    bool alike = false;
    for (int index = 0; index < ids.size(); ++index) {
        if (!lostIds.contains(ids.at(index)))
            continue;
        lostTexts.append(texts.at(index));
        places.append(index + 1);
        // One lost text that occurs twice is enough to send the places of all lost entries. With
        // texts a, b, a, losing the last sends place 3; losing b sends none.
        alike = alike || texts.count(texts.at(index)) > 1;
    }
    emit entriesLost(lostTexts, alike ? places : QList<int>());
}

QStringList TApplyHistory::texts() const
{
    QStringList all;
    for (const TSMatList::Data& entry : m_history.list())
        all.append(entry.text);
    return all;
}

void TApplyHistory::clear()
{
    if (count() == 0)
        return;
    QList<TSMatList::Data> dropped = m_history.list();
    const QList<int> droppedIds = m_entryIds;
    m_history.clear();
    // m_nextEntryId runs on, so later entries do not reuse these ids.
    m_entryIds.clear();
    release(std::move(dropped), droppedIds);
    emit currentIdxChanged(currentIdx());
    emit countChanged(count());
    emit canForwardChanged(canForward());
    emit canBackwardChanged(canBackward());
    setInput(TSMat());
    setOutput(TSMat());
    emit outputTextChanged(outputText());
    emit currentEntryIdChanged(currentEntryId());
}

bool TApplyHistory::keepWithinBudget()
{
    // Needs a current entry: an empty history has no image to measure or load.
    const int current = currentIdx();
    // While one image is written its pixels are still held: keep room for it.
    const qint64 keepLimit = m_memoryBudget - imageBytes(current);
    // With a budget of 100 and images of 30 the limit is 70: the current image and its nearest
    // neighbour stay (60), while a third would make 90 and goes to the cache.
    qint64 kept = imageBytes(current);
    int readAhead = -1;
    for (int index : byDistanceFrom(current, count())) {
        const bool inMemory = !m_history.list().at(index).mat.isEmpty();
        if (kept + imageBytes(index) <= keepLimit) {
            kept += imageBytes(index);
            if (!inMemory && readAhead < 0 && m_cache.holds(m_entryIds.at(index)))
                readAhead = m_entryIds.at(index);
        } else if (inMemory) {
            moveToCache(index);
            if (!m_history.list().at(index).mat.isEmpty())
                kept += imageBytes(index);
        }
    }
    // Pending writes may hold only what the kept images leave of the budget: 40 when 60 of 100 are
    // kept, nothing when refused images push kept past it.
    m_cache.waitForPendingAtMost(std::max<qint64>(0, m_memoryBudget - kept));
    const QHash<int, cv::Mat> unwritten = m_cache.takeUnwritten();
    for (auto back = unwritten.begin(); back != unwritten.end(); ++back) {
        const int index = m_entryIds.indexOf(back.key());
        if (index >= 0)
            m_history.m_list[index].mat.setMat(back.value());
    }
    if (!unwritten.isEmpty())
        tellUnwritable(m_cache.diskFull());
    // Comes after the unwritten pixels are put back: the current image may be among them and then
    // needs no reading.
    const bool loaded = loadCurrent();
    m_cache.readAhead(readAhead);
    return loaded;
}

void TApplyHistory::moveToCache(int index)
{
    TSMat& image = m_history.m_list[index].mat;
    const cv::Mat pixels = image.mat();
    // On a refusal the image keeps its pixels, and keepWithinBudget() counts them as kept.
    if (!m_cache.put(m_entryIds.at(index), pixels)) {
        if (!m_cache.hasFolder())
            tellUnwritable(false);
        return;
    }
    image.setMat(cv::Mat()); // uid, scale, name and properties stay
    TImpServerThread::releaseOnServer(TSMat(pixels));
}

bool TApplyHistory::loadCurrent()
{
    const int current = currentIdx();
    const int key = m_entryIds.at(current);
    TSMat& image = m_history.m_list[current].mat;
    // Also true when the store has nothing under the key; only a failed read counts as lost.
    if (!image.isEmpty() || !m_cache.holds(key))
        return true;
    const cv::Mat pixels = m_cache.get(key); // empty when its file went (logged)
    image.setMat(pixels);
    return !pixels.empty();
}

void TApplyHistory::tellUnwritable(bool diskFull)
{
    if (m_toldUnwritable)
        return;
    m_toldUnwritable = true;
    emit cacheUnwritable(diskFull);
}

qint64 TApplyHistory::imageBytes(int index) const
{
    const cv::Mat pixels = m_history.list().at(index).mat.mat();
    // An image out of memory counts with the size the store gives, so the budget can be planned
    // before it is read back.
    return pixels.empty() ? m_cache.bytes(m_entryIds.at(index)) : qint64(pixels.total()) * qint64(pixels.elemSize());
}

void TApplyHistory::release(QList<TSMatList::Data> entries, const QList<int>& ids)
{
    for (TSMatList::Data& entry : entries)
        TImpServerThread::releaseOnServer(std::move(entry.mat));
    for (int id : ids)
        m_cache.remove(id);
}

void TApplyHistory::announceMove(bool couldForward, bool couldBackward)
{
    // The flags passed in must be read before the list or index changes, or no flip would show.
    emit currentIdxChanged(currentIdx());
    emit countChanged(count());
    if (canForward() != couldForward)
        emit canForwardChanged(canForward());
    if (canBackward() != couldBackward)
        emit canBackwardChanged(canBackward());
}

void TApplyHistory::publish(const QString& textBefore)
{
    // With no entries left this is an empty image, which clears both input and output.
    const TSMat current = currentMat();
    setInput(current);
    setOutput(current);
    emit currentEntryIdChanged(currentEntryId());
    if (outputText() != textBefore)
        emit outputTextChanged(outputText());
}

TEBase* createTApplyHistory(TEBase* parent)
{
    return new TApplyHistory(qobject_cast<TTreeNode*>(parent));
}
