#include "XDoTool.h"

#include "ZvProcess.h"

namespace {

constexpr int toolTimeoutMs = 20000;

} // namespace

std::string xdotool(std::vector<std::string> args)
{
    args.insert(args.begin(), "xdotool");
    zvtest::ZvProcess tool("/usr/bin/xdotool", std::move(args));
    if (!tool.start())
        return {};
    const zvtest::ProcessResult result = tool.wait(toolTimeoutMs);
    return result.exitCode == 0 ? result.out : std::string();
}

std::string firstLine(const std::string& output)
{
    return output.substr(0, output.find('\n'));
}
