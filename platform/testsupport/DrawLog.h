#pragma once

#include "TDrawObserver.h"

#include <QMutex>
#include <QSize>
#include <map>
#include <opencv2/core.hpp>

namespace zvtest {

// What the image server drew into each view (every call of
// TImpServerThread::drawToView, whether or not a view took the image) while
// this log is its draw observer: from the log's making, with no record, until
// it goes or another log is made. Reading a log that is not the observer ends
// the test program, so that a count never reads 0 for want of an observer.
class DrawLog : public TDrawObserver
{
public:
    struct Record
    {
        int count = 0;
        QSize size;
        float scale = 1.f;
        uint imageUid = 0;
        cv::Mat pixels; // RGBA float, of the last image, when the log keeps them
    };

    // keepsPixels: each record holds the pixels of the last image drawn.
    explicit DrawLog(bool keepsPixels = false);
    ~DrawLog() override;
    DrawLog(const DrawLog&) = delete;
    DrawLog& operator=(const DrawLog&) = delete;

    // The draws into the view since the log was made.
    Record record(uint viewUid) const;

    void drawn(uint viewUid, const TSFbo& image) override;

private:
    const bool m_keepsPixels;
    mutable QMutex m_mutex;
    std::map<uint, Record> m_records;
};

} // namespace zvtest
