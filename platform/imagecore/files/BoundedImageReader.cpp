#include "BoundedImageReader.h"

#include "ImageIOManager.h"
#include "PixelBudget.h"
#include "PixelClaims.h"

BoundedImageReader::BoundedImageReader(const QString& path, std::int64_t maxPixels)
    : BoundedImageReader(ImageIOManager::openBounded(path), maxPixels)
{
    m_path = path;
}

BoundedImageReader::BoundedImageReader(int fd, std::int64_t maxPixels)
    : BoundedImageReader(ImageIOManager::openBounded(fd), maxPixels)
{
    m_fd = fd;
}

BoundedImageReader::BoundedImageReader(std::unique_ptr<QIODevice> file, std::int64_t maxPixels)
    : m_file(std::move(file))
    , m_maxPixels(maxPixels)
{
    m_reader.setDevice(m_file.get());
    m_reader.setDecideFormatFromContent(true);
    // Told before reading: the handler may no longer tell it after.
    m_size = m_reader.size();
}

BoundedImageReader::~BoundedImageReader() = default;

QSize BoundedImageReader::size() const
{
    return m_size;
}

std::string BoundedImageReader::refusal() const
{
    if (!m_file || !m_reader.canRead())
        return std::string();
    // A handler that cannot tell the size before decoding would set aside
    // whatever its header says; one that can but fails to finds the file
    // damaged, and says so when it reads.
    if (!m_reader.supportsOption(QImageIOHandler::Size))
        return "the image's size cannot be told before it is read";
    if (!m_size.isValid())
        return std::string();
    std::string failure;
    if (Imagecore::detail::PixelBudget::fits(m_size.width(), m_size.height(), m_maxPixels, failure))
        return std::string();
    return failure;
}

QImage BoundedImageReader::read(const QSize& box)
{
    std::string refused = refusal();
    // Qt's readers pad a file cut short, in silence.
    if (refused.empty() && m_file)
        Imagecore::detail::PixelClaims::held(m_fd >= 0 ? Imagecore::detail::FileBytes::read(m_fd)
                                                       : Imagecore::detail::FileBytes::read(m_path.toStdString()),
                                             refused);
    if (!refused.empty()) {
        m_error = QString::fromStdString(refused);
        return QImage();
    }
    if (box.isValid() && m_size.isValid() && (m_size.width() > box.width() || m_size.height() > box.height()))
        m_reader.setScaledSize(m_size.scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    const QImage image = m_reader.read();
    m_error = image.isNull() ? (m_file ? m_reader.errorString() : QStringLiteral("the file cannot be opened"))
                             : QString();
    return image;
}

QString BoundedImageReader::errorString() const
{
    return m_error;
}
