// A ".tx" texture file (canvases and brushes of the resource folder) through
// the reader the texture upload uses, for the full image and for a small
// render that picks a smaller level.
#include "FuzzInputFile.h"
#include "FuzzPixelBudget.h"
#include "TextureFile.h"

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
    static const FuzzInputFile file(".tx");
    const std::string path = file.write(data, size);
    if (path.empty() || !FuzzPixelBudget::fits(path))
        return 0;
    for (const QSize render : {QSize(), QSize(16, 16)}) {
        QSize fullSize;
        int levels = 0;
        Imagecore::detail::TextureFile::read(QString::fromStdString(path), render, fullSize, levels);
    }
    return 0;
}
