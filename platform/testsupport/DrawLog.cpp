/*
 * Keeps a record of draws per view: the constructor registers the log with the image server,
 * drawn() updates the view's record under the mutex, and record() returns a copy under the same
 * mutex.
 */
#include "DrawLog.h"

#include "TImpServerThread.h"
#include "TSFbo.h"

namespace zvtest {

DrawLog::DrawLog(bool keepsPixels)
    : m_keepsPixels(keepsPixels)
{
    TImpServerThread::setDrawObserver(this);
}

DrawLog::~DrawLog()
{
    // A newer log may have taken over; clearing without this check would unregister it.
    if (TImpServerThread::drawObserver() == this)
        TImpServerThread::setDrawObserver(nullptr);
}

DrawLog::Record DrawLog::record(uint viewUid) const
{
    if (TImpServerThread::drawObserver() != this)
        qFatal("DrawLog - read while not the image server's draw observer");
    QMutexLocker lock(&m_mutex);
    const auto it = m_records.find(viewUid);
    return it == m_records.end() ? Record() : it->second;
}

void DrawLog::drawn(uint viewUid, const TSFbo& image)
{
    QMutexLocker lock(&m_mutex);
    Record& record = m_records[viewUid];
    ++record.count;
    record.size = image.size();
    record.scale = image.scale();
    record.imageUid = image.uid();
    if (m_keepsPixels)
        record.pixels = image.dataToMat(CV_32FC4, true, false);
}

} // namespace zvtest
