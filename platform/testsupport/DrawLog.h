#pragma once

#include <QSize>
#include <QtGlobal>

namespace zvtest {

// What the image server drew into each view, as its "imagecore.draw" debug
// lines tell it: every call of TImpServerThread::drawToView, whether or not
// a view took the image. Those lines are kept here and not printed.
class DrawLog
{
public:
    struct Record
    {
        int count = 0;
        QSize size;
        float scale = 1.f;
        uint imageUid = 0;
    };

    // Turns the draw lines on and puts the log in front of the message
    // handler; again after another handler went in front.
    static void install();
    // The draws into the view since the log was installed.
    static Record record(uint viewUid);
};

} // namespace zvtest
