#pragma once

#include "PointerPlayer.h"
#include "ProgramEnvironment.h"
#include "ZvProcess.h"

#include <QString>
#include <string>
#include <vector>

namespace e2e {

// One run of `program` in the profile of `env` with the test root `driver`
// and `arguments` after argv[0], the pointer player beside it (with the
// test's handler of its own commands, when given); at most ten minutes.
zvtest::ProcessResult drivenRun(const ProgramEnvironment& env, const std::string& program, const QString& driver,
                                const std::vector<std::string>& arguments = {}, PointerPlayer::Handler other = {});

} // namespace e2e
