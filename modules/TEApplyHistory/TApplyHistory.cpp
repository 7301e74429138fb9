#include "TApplyHistory.h"

#include "TImpServer.h"
#include "TImpServerThread.h"
#include "TTreeNode.h"

namespace {

qint64 imageBytes(const TSMat& image)
{
    const cv::Mat mat = image.mat();
    return qint64(mat.total()) * qint64(mat.elemSize());
}

// Entries the history let go of: their pixels are freed on the server thread.
void releaseOnServer(QList<TSMatList::Data>& entries)
{
    for (TSMatList::Data& entry : entries)
        TImpServerThread::releaseOnServer(std::move(entry.mat));
}

} // namespace

TApplyHistory::TApplyHistory(QObject* parent)
    : TEffect(parent)
    , m_memoryBound(qint64(TImpServer::cpuRamKB()) * 1024 / 4)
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
    QList<TSMatList::Data> redoBranch = m_history.list().mid(currentIdx() + 1);
    m_history.push(TSMatList::Data(image, text));
    m_entryIds.erase(m_entryIds.begin() + m_history.list().size() - 1, m_entryIds.end());
    m_entryIds.append(m_nextEntryId++);
    releaseOnServer(redoBranch);
    dropOldestBeyondBound();
    announceMove(couldForward, couldBackward);
    publish(textBefore);
}

void TApplyHistory::forward()
{
    if (!canForward())
        return;
    const bool couldBackward = canBackward();
    const QString textBefore = outputText();
    m_history.setCurrentIndex(currentIdx() + 1);
    announceMove(true, couldBackward);
    publish(textBefore);
}

void TApplyHistory::backward()
{
    if (!canBackward())
        return;
    const bool couldForward = canForward();
    const QString textBefore = outputText();
    m_history.setCurrentIndex(currentIdx() - 1);
    announceMove(couldForward, true);
    publish(textBefore);
}

void TApplyHistory::clear()
{
    if (count() == 0)
        return;
    QList<TSMatList::Data> dropped = m_history.list();
    m_history.clear();
    m_entryIds.clear();
    releaseOnServer(dropped);
    emit currentIdxChanged(currentIdx());
    emit countChanged(count());
    emit canForwardChanged(canForward());
    emit canBackwardChanged(canBackward());
    setInput(TSMat());
    setOutput(TSMat());
    emit outputTextChanged(outputText());
    emit currentEntryIdChanged(currentEntryId());
}

void TApplyHistory::dropOldestBeyondBound()
{
    qint64 total = 0;
    for (const TSMatList::Data& entry : m_history.list())
        total += imageBytes(entry.mat);
    // After a push the current entry is the last one, so dropping from the
    // front never reaches it.
    while (total > m_memoryBound && m_history.m_list.size() > 1 && m_history.m_currentIdx > 0) {
        TSMat dropped = m_history.m_list.takeFirst().mat;
        m_entryIds.removeFirst();
        total -= imageBytes(dropped);
        TImpServerThread::releaseOnServer(std::move(dropped));
        --m_history.m_currentIdx;
    }
}

void TApplyHistory::announceMove(bool couldForward, bool couldBackward)
{
    emit currentIdxChanged(currentIdx());
    emit countChanged(count());
    if (canForward() != couldForward)
        emit canForwardChanged(canForward());
    if (canBackward() != couldBackward)
        emit canBackwardChanged(canBackward());
}

void TApplyHistory::publish(const QString& textBefore)
{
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
