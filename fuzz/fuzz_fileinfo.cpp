// A file record (FileInfo) as the program decodes it from a photo reader's
// reply, then encoded again as every datum of it is carried on.
#include "FileInfoCodec.h"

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
    using Imagecore::detail::FileInfoCodec;
    Zanther::FileInfo info;
    if (FileInfoCodec::decode(QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size)), info))
        FileInfoCodec::encode(info);
    return 0;
}
