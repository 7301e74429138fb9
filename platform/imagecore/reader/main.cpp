// The program's reader of outside photos: reads one file as
// ImageIOManager::loadFile does and hands it back in the memory file at
// ReaderReply::replyFd (see ImageReaderProcess.h).
//
//   zv-image-reader <path>
//
// Exits with a ReaderReply::Exit: Refused prints why on its standard output.
#include "FileInfoCodec.h"
#include "ImageIOManager.h"
#include "ReaderReply.h"

#include <QByteArray>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <thread>
#include <unistd.h>

using namespace Imagecore::detail;

namespace {

void memoryLimitReached()
{
    _exit(ReaderReply::OutOfMemory);
}

// OpenCV tells its failed allocations here before it throws.
int openCvError(int status, const char*, const char*, const char*, int, void*)
{
    if (status == cv::Error::StsNoMem)
        memoryLimitReached();
    return 0;
}

// What a test asked of the reader through ZV_READER_SEAM.
void takeTestSeam()
{
    const QByteArray seam = qgetenv("ZV_READER_SEAM");
    if (seam == "abort")
        std::abort();
    if (seam == "hold")
        std::this_thread::sleep_for(std::chrono::seconds(10));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: zv-image-reader <path>\n");
        return ReaderReply::BadUse;
    }
    std::set_new_handler(memoryLimitReached);
    cv::redirectError(openCvError);
    takeTestSeam();
    ColorManagementSystem cms;
    cv::Mat image;
    Zanther::FileInfo info;
    std::string failure;
    if (!ImageIOManager::loadFile(argv[1], image, info, cms, failure)) {
        std::fputs(failure.c_str(), stdout);
        return ReaderReply::Refused;
    }
    return ReaderReply::write(ReaderReply::replyFd, image, FileInfoCodec::encode(info)) ? ReaderReply::Read
                                                                                       : ReaderReply::BadUse;
}
