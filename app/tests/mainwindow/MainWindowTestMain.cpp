// Qt Quick Test runner for the main window script: the real "qrc:/main.qml"
// over stand-in UI modules (stubs/, qrc/), with the real delegate and a real
// host image record over a small host image kept in memory.
#include "PSImageData.h"
#include "ZnAppDelegate.h"

#include <QCoreApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QStandardPaths>
#include <QSurfaceFormat>
#include <QtQuickTest/quicktest.h>

#include <cstring>
#include <vector>

namespace {

// A 64 x 48 colour ramp in host planes, as the plug-in would hand it over.
struct HostImage
{
    HostImage()
    {
        std::memset(&record, 0, sizeof(record));
        record.status = 0xFF;
        record.width = 64;
        record.height = 48;
        record.rowBytes = ipcRowBytes(64);
        record.sampleBytes = 2;
        for (int c = 0; c < 3; ++c) {
            planes[c].assign(size_t(record.rowBytes) * 48 + 64, 0xFF);
            for (int y = 0; y < 48; ++y)
                for (int x = 0; x < 64; ++x)
                    reinterpret_cast<uint16_t*>(planes[c].data() + y * record.rowBytes)[x] =
                        uint16_t((x * 400 + y * 200 + c * 3000) % 32768);
        }
        std::memset(presetId.data, 0, sizeof(presetId.data));
    }

    IPCParams record;
    std::vector<unsigned char> planes[3];
    unsigned char icc[16] = {};
    piParam presetId;
};

} // namespace

class MainWindowSetup : public QObject
{
    Q_OBJECT

public:
    MainWindowSetup()
    {
        QSurfaceFormat format;
        format.setVersion(3, 3);
        format.setProfile(QSurfaceFormat::CoreProfile);
        QSurfaceFormat::setDefaultFormat(format);
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    }

public slots:
    void applicationAvailable()
    {
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setOrganizationName(QStringLiteral("ZantherTest"));
        QCoreApplication::setApplicationName(QStringLiteral("Zanther Velarte 2"));
        QCoreApplication::setApplicationVersion(QStringLiteral("2.0.5"));
    }

    void qmlEngineAvailable(QQmlEngine* engine)
    {
        qmlRegisterType<ZnAppDelegate>("ZnAppDelegate", 1, 0, "ZnAppDelegate");
        engine->rootContext()->setContextProperty(QStringLiteral("fontScale"), 1.0);
        engine->rootContext()->setContextProperty(QStringLiteral("tAppDelegate"), &m_delegate);
        engine->rootContext()->setContextProperty(QStringLiteral("tPSImageData"), &m_psImageData);
    }

private:
    ZnAppDelegate m_delegate;
    HostImage m_host;
    PSImageData m_psImageData {&m_host.record, m_host.planes[0].data(), m_host.planes[1].data(),
                               m_host.planes[2].data(), nullptr, m_host.icc, &m_host.presetId};
};

QUICK_TEST_MAIN_WITH_SETUP(zvmainwindow, MainWindowSetup)

#include "MainWindowTestMain.moc"
