// A photo reader's reply memory file as the program takes it
// (ImageReaderProcess): its header, pixels and file record checked, the
// pixels mapped and every one of them read.
#include "FuzzReplyFile.h"
#include "ReaderReply.h"

#include <QLoggingCategory>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    QLoggingCategory::setFilterRules(QStringLiteral("*=false"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const FuzzReplyFile reply(data, size);
    cv::Mat image;
    Zanther::FileInfo info;
    if (reply.fd() >= 0 && Imagecore::detail::ReaderReply::readPhoto(reply.fd(), image, info))
        cv::sum(image);
    return 0;
}
