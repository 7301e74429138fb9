// Set-up of the preview tests: the singleton "PreviewsTest" 1.0 draws
// generated images into views by uid through the running image server, as an
// effect's preview does, and names the folder for the screenshots.
#include "DrawLog.h"
#include "TImpServerThread.h"
#include "TSFbo.h"

#include <QCoreApplication>
#include <QtQml>
#include <opencv2/core.hpp>

namespace {

// Before: blue; after: red. Both carry the same green ramp along x and the
// same dark grid, so a screen point shows whether the two are in register.
cv::Mat pattern(int width, int height, bool after)
{
    cv::Mat image(height, width, CV_8UC4);
    for (int y = 0; y < height; ++y) {
        auto* row = image.ptr<cv::Vec4b>(y);
        for (int x = 0; x < width; ++x) {
            const bool grid = (x % 100) < 4 || (y % 100) < 4;
            const uchar g = static_cast<uchar>(255 * x / std::max(1, width - 1));
            row[x] = grid ? cv::Vec4b(20, 20, 20, 255)
                          : (after ? cv::Vec4b(230, g, 30, 255) : cv::Vec4b(30, g, 230, 255));
        }
    }
    return image;
}

class PreviewsTest : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString artefactDir READ artefactDir CONSTANT)

public:
    QString artefactDir() const { return QStringLiteral(PREVIEWS_ARTEFACT_DIR); }

    // Draws a full-size image of width x height, reduced by scale, into the
    // view with this uid (server thread, queued).
    Q_INVOKABLE void drawPattern(uint viewUid, int width, int height, float scale, bool after)
    {
        TImpServerThread::invokeOnServer([=] {
            const int w = std::max(1, static_cast<int>(width * scale));
            const int h = std::max(1, static_cast<int>(height * scale));
            TSFbo image(pattern(w, h, after), GL_RGBA8);
            image.setScale(scale);
            TImpServerThread::drawToView(viewUid, image);
        });
    }

    Q_INVOKABLE int drawCount(uint viewUid) const { return m_draws.record(viewUid).count; }

private:
    // The draws into the views since the first test asked for the singleton.
    const zvtest::DrawLog m_draws;
};

void setUpPreviewsTests()
{
    qmlRegisterSingletonType<PreviewsTest>("PreviewsTest", 1, 0, "PreviewsTest",
                                           [](QQmlEngine*, QJSEngine*) -> QObject* { return new PreviewsTest(); });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(setUpPreviewsTests)

#include "PreviewsQmlSetup.moc"
