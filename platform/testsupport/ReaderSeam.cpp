/*
 * Passes a test's choice to the reader processes through this process's environment, so a change
 * reaches readers started after it and leaves those already running as they are.
 */
#include "ReaderSeam.h"

#include "ReaderProcesses.h"

#include <QDebug>
#include <unistd.h>

ReaderSeam& ReaderSeam::instance()
{
    static ReaderSeam seam;
    return seam;
}

void ReaderSeam::set(const QString& seam)
{
    qDebug() << "ReaderSeam::set() -" << seam;
    // The reader takes the program's environment as it starts.
    if (seam.isEmpty())
        qunsetenv("ZV_READER_SEAM");
    else
        qputenv("ZV_READER_SEAM", seam.toUtf8());
}

int ReaderSeam::runningPictureReaders() const
{
    return int(zvtest::runningPictureReaders(int(getpid())).size());
}
