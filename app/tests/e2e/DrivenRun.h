#pragma once

#include "PointerPlayer.h"
#include "ProgramEnvironment.h"
#include "ZvProcess.h"

#include <QSize>
#include <QString>
#include <QVariantMap>
#include <string>
#include <vector>

namespace e2e {

// One run of `program` in the profile of `env` with the test root `driver`
// and `arguments` after argv[0], the pointer player beside it (with the
// test's handler of its own commands, when given); at most ten minutes.
zvtest::ProcessResult drivenRun(const ProgramEnvironment& env, const std::string& program, const QString& driver,
                                const std::vector<std::string>& arguments = {}, PointerPlayer::Handler other = {});

// Makes the profile of `env` hold chelsea.png in its "Pictures" (returned,
// empty when it could not), the main window at `window` when valid, and
// `values` in the settings group `group` that the test's driver reads.
QString photoProfile(const ProgramEnvironment& env, const QString& application, const QSize& window,
                     const QString& group, const QVariantMap& values);

} // namespace e2e
