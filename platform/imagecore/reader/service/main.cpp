// The program's reader of outside photos: started ahead of its request, it
// bounds its own memory, loads every decoder while nothing waits, then waits
// for its request on its standard input, a packet socket (ReaderMessage:
// the open file, the test seam and the path), puts its filter on
// (ReaderSandbox), reads the file it was handed as ImageIOManager::loadFile
// does and hands it back in a memory file carried by its answer (see
// ImageReaderProcess.h). It ends as soon as the program does (ReaderWatch).
//
// Answers with one ReaderMessage::Answer (Refused says why) and exits with
// its ReaderReply::Exit; OutOfMemory only as its exit. Its images are set
// aside in the reply file (ReplyMemory) from the start: the one read is
// handed back where it was made.
//
// With "--pictures" it is the program's picture reader instead (PictureServer).
#include "FileInfoCodec.h"
#include "ImageIOManager.h"
#include "PictureServer.h"
#include "PixelBudget.h"
#include "ReaderMessage.h"
#include "ReaderReply.h"
#include "ReaderSandbox.h"
#include "ReaderTestSeam.h"
#include "ReaderWatch.h"

#include <OpenImageIO/imageio.h>
#include <QtGlobal>
#include <cstdlib>
#include <exception>
#include <new>
#include <string>
#include <sys/mman.h>
#include <system_error>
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

// The answer, with the reply file `fd` when read: the program takes it
// without waiting for this process to let go of its memory, which goes with
// the process (no image is freed one by one).
[[noreturn]] void answer(ReaderMessage::Exit exit, const std::string& text = std::string(), int fd = -1)
{
    ReaderMessage::Answer told;
    told.exit = exit;
    told.text = QString::fromStdString(text);
    if (!ReaderMessage::send(STDIN_FILENO, ReaderMessage::encode(told), fd))
        _exit(ReaderReply::BadUse);
    _exit(exit == ReaderMessage::Exit::Read ? ReaderReply::Read : ReaderReply::Refused);
}

// The program's request; false when none came whole.
bool receive(ReaderMessage::Request& request, int& file)
{
    QByteArray bytes;
    if (!ReaderMessage::receive(STDIN_FILENO, bytes, file))
        return false;
    return ReaderMessage::decode(bytes, request) && request.kind == ReaderMessage::Kind::Photo;
}

void silent(QtMsgType, const QMessageLogContext&, const QString&) {}

// A thread that cannot start within the reader's limit (a library's pool)
// ends it as memory running out does; anything else uncaught is a crash.
[[noreturn]] void terminated()
{
    try {
        if (const std::exception_ptr thrown = std::current_exception())
            std::rethrow_exception(thrown);
    } catch (const std::system_error& error) {
        if (error.code() == std::errc::resource_unavailable_try_again)
            ReaderReply::memoryLimitReached();
    } catch (...) {
    }
    std::abort();
}

// A small photo of `kind` ("jpg", "png", "tif") in a memory file, written
// by OpenImageIO (OpenCV's codecs would load and register codecs the reads
// never use); -1 when it cannot be written.
int samplePhoto(const char* kind)
{
    const int fd = memfd_create("zv-reader-decoder", MFD_CLOEXEC);
    const std::string path = "/proc/self/fd/" + std::to_string(fd);
    const OIIO::ImageSpec spec(8, 8, 3, OIIO::TypeDesc::UINT8);
    const std::vector<unsigned char> pixels(8 * 8 * 3, 120);
    auto out = OIIO::ImageOutput::create(kind);
    if (fd < 0 || !out || !out->open(path, spec) || !out->write_image(OIIO::TypeDesc::UINT8, pixels.data())
        || !out->close()) {
        if (fd >= 0)
            close(fd);
        return -1;
    }
    return fd;
}

// A small photo of each kind read the whole way, unheard: every library and
// table the reads take is loaded before the filter allows no more files.
// OpenImageIO's threads, which need no file, are left to the read (see
// main): a reader waiting for its request holds no more than it needs.
void loadDecoders(ColorManagementSystem& cms)
{
    const QtMessageHandler logging = qInstallMessageHandler(silent);
    for (const char* kind : {"jpg", "png", "tif"}) {
        const int fd = samplePhoto(kind);
        if (fd < 0)
            continue;
        cv::Mat image;
        Zanther::FileInfo info;
        std::string failure;
        ImageIOManager::loadOpenedFile(fd, std::string("decoder.") + kind, image, info, cms, failure);
        close(fd);
    }
    qInstallMessageHandler(logging);
}

} // namespace

int main(int argc, char** argv)
{
    // The program's budget: this process's own limit is set below it.
    PixelBudget::maxPixels();
    const bool limited = ReaderSandbox::limit(ReaderSandbox::memoryLimitArgument(argc, argv));
    std::set_terminate(terminated);
    if (argc > 1 && std::string(argv[1]) == "--pictures")
        return limited ? PictureServer::serve() : ReaderReply::BadUse;
    if (!limited)
        answer(ReaderMessage::Exit::Refused, "its reader's memory could not be bounded");
    std::set_new_handler(ReaderReply::memoryLimitReached);
    cv::redirectError(openCvError);
    // Made while nothing waits: the request reads at once.
    ColorManagementSystem cms;
    int threads = 0;
    OIIO::getattribute("threads", threads);
    OIIO::attribute("threads", 1);
    loadDecoders(cms);
    ReaderMessage::Request request;
    int file = -1;
    if (!receive(request, file))
        return ReaderReply::BadUse; // the program went before asking
    OIIO::attribute("threads", threads);
    ReaderWatch::start(STDIN_FILENO);
    if (!ReaderSandbox::confine())
        answer(ReaderMessage::Exit::Refused, "its reader could not be confined");
    const std::string path = request.path.toStdString();
    takeReaderTestSeam(request.seam.toStdString(), path);
    ReplyMemory memory(ReplyMemory::newFile("zv-reader-reply"));
    cv::Mat::setDefaultAllocator(&memory);
    cv::Mat image;
    Zanther::FileInfo info;
    std::string failure;
    if (!ImageIOManager::loadOpenedFile(file, path, image, info, cms, failure))
        answer(ReaderMessage::Exit::Refused, failure);
    if (!ReaderReply::write(memory, image, FileInfoCodec::encode(info)))
        _exit(ReaderReply::BadUse);
    answer(ReaderMessage::Exit::Read, std::string(), memory.fd());
}
