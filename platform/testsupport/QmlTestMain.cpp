// Qt Quick Test entry point. The surface format and context sharing are set
// before the test application exists, as the program does.
#include <QCoreApplication>
#include <QSurfaceFormat>
#include <QtQuickTest/quicktest.h>

namespace {
struct GLFormatSetup
{
    GLFormatSetup()
    {
        QSurfaceFormat format;
        format.setVersion(3, 3);
        format.setProfile(QSurfaceFormat::CoreProfile);
        QSurfaceFormat::setDefaultFormat(format);
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    }
} s_glFormatSetup;
} // namespace

QUICK_TEST_MAIN(zvqmltest)
