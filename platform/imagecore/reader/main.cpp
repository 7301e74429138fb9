// The program's reader of outside photos: started ahead of its request, it
// waits for two lines on its standard input, the test seam ("" for none) and
// the path, reads that file as ImageIOManager::loadFile does and hands it
// back in the memory file at ReaderReply::replyFd (see ImageReaderProcess.h).
//
// Answers with a ReaderReply::Exit, the first byte of its output (Refused
// prints why after it), and exits with it too; OutOfMemory only as its exit.
// Its images are set aside in the reply file (ReplyMemory) from the start:
// the one read is handed back where it was made.
//
// With "--pictures" it is the program's picture reader instead (PictureServer).
#include "FileInfoCodec.h"
#include "ImageIOManager.h"
#include "PictureServer.h"
#include "ReaderReply.h"
#include "ReaderTestSeam.h"

#include <OpenImageIO/imageio.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <new>
#include <string>
#include <unistd.h>

using namespace Imagecore::detail;

namespace {

// OpenCV tells its failed allocations here before it throws.
int openCvError(int status, const char*, const char*, const char*, int, void*)
{
    if (status == cv::Error::StsNoMem)
        ReaderReply::memoryLimitReached();
    return 0;
}

// The answer, told as the first byte of the output before it closes: the
// program takes it without waiting for this process to let go of its memory,
// which goes with the process (no image is freed one by one).
[[noreturn]] void answer(ReaderReply::Exit exit, const std::string& text = std::string())
{
    std::fputc(exit, stdout);
    std::fputs(text.c_str(), stdout);
    std::fclose(stdout);
    _exit(exit);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::string(argv[1]) == "--pictures")
        return PictureServer::serve();
    std::set_new_handler(ReaderReply::memoryLimitReached);
    cv::redirectError(openCvError);
    // Made while nothing waits: the request reads at once.
    ColorManagementSystem cms;
    for (const char* kind : {"photo.jpg", "photo.png", "photo.tif"})
        OIIO::ImageInput::create(kind);
    std::string seam, path;
    if (!std::getline(std::cin, seam) || !std::getline(std::cin, path))
        return ReaderReply::BadUse; // the program went before asking
    takeReaderTestSeam(seam, std::filesystem::path(path).filename().string());
    ReplyMemory memory(ReaderReply::replyFd);
    cv::Mat::setDefaultAllocator(&memory);
    cv::Mat image;
    Zanther::FileInfo info;
    std::string failure;
    if (!ImageIOManager::loadFile(path, image, info, cms, failure))
        answer(ReaderReply::Refused, failure);
    answer(ReaderReply::write(memory, image, FileInfoCodec::encode(info)) ? ReaderReply::Read : ReaderReply::BadUse);
}
