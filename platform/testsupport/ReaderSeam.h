#pragma once

#include <QObject>
#include <QString>

// A test's seam in the photo and picture readers of the reads that start
// after set(): "abort" makes the reader abort, "abort <file name>" does so for
// that file only, "hold" holds it 10 s before it reads without progress,
// "slow" makes it work 40 s before it reads, "slow reads" holds each read of
// its decoder 1 s (progress each), "swell" makes it grow past its
// memory limit, "open", "connect" and "spawn" make it try those once it is
// filtered, "" lets it read as it does (ZV_READER_SEAM).
//
// QML reaches it as the singleton ReaderSeam of the module ZvTestHooks 1.0.
class ReaderSeam : public QObject
{
    Q_OBJECT

public:
    static ReaderSeam& instance();

    Q_INVOKABLE void set(const QString& seam);
    // The picture readers of this process that run (zvtest::runningPictureReaders).
    Q_INVOKABLE int runningPictureReaders() const;

private:
    ReaderSeam() = default;
};
