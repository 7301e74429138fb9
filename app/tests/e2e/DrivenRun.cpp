/*
 * Prepares a profile and runs the program in it under a test root. photoProfile() adds to the
 * settings file that ProgramEnvironment wrote, so it has to come before drivenRun() and needs the
 * same application name.
 */
#include "DrivenRun.h"

#include <QDir>
#include <QFile>
#include <QSettings>

#include <utility>

namespace e2e {

zvtest::ProcessResult drivenRun(const ProgramEnvironment& env, const std::string& program, const QString& driver,
                                const std::vector<std::string>& arguments, PointerPlayer::Handler other)
{
    std::vector<std::string> args{program};
    args.insert(args.end(), arguments.begin(), arguments.end());
    zvtest::ZvProcess process(program, args);
    env.apply(process, driver);
    PointerPlayer pointer(std::move(other));
    // A failed start returns the default result, with exit code -1000 and timedOut false.
    if (!process.start())
        return {};
    return process.wait(600000);
}

QString photoProfile(const ProgramEnvironment& env, const QString& application, const QSize& window,
                     const QString& group, const QVariantMap& values)
{
    const QString pictures = env.root() + "/Pictures";
    // QFile::copy does not overwrite, so a second call for the same environment returns an empty
    // string.
    if (!QDir(env.root()).mkpath("Pictures")
        || !QFile::copy(QStringLiteral(ZV_TESTDATA_DIR "/chelsea.png"), pictures + "/chelsea.png"))
        return QString();
    QSettings settings(env.root() + "/config/Zanther/" + application + ".conf", QSettings::IniFormat);
    settings.beginGroup(group);
    for (auto value = values.cbegin(); value != values.cend(); ++value)
        settings.setValue(value.key(), value.value());
    settings.endGroup();
    // Written after endGroup(), so these keys are not placed under `group`.
    if (window.isValid()) {
        settings.setValue("appMain/znMain_width", window.width());
        settings.setValue("appMain/znMain_height", window.height());
    }
    return pictures;
}

} // namespace e2e
