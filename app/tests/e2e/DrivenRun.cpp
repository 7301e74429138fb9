#include "DrivenRun.h"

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
    if (!process.start())
        return {};
    return process.wait(600000);
}

} // namespace e2e
