#pragma once

#include <QObject>
#include <QString>

// A test's seam in the reader process of the opens that start after set():
// "abort" makes the reader abort, "hold" holds it 10 s before it reads, ""
// lets it read as it does (ZV_READER_SEAM, see ImageReaderProcess.h). The
// picture reader also takes "abort <file name>", for that picture only, and
// "swell" (see PictureReaderProcess.h).
//
// QML reaches it as the singleton ReaderSeam of the module ZvTestHooks 1.0.
class ReaderSeam : public QObject
{
    Q_OBJECT

public:
    static ReaderSeam& instance();

    Q_INVOKABLE void set(const QString& seam);

private:
    ReaderSeam() = default;
};
