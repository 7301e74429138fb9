#include "XDoTool.h"

#include "ZvProcess.h"

#include <QRegularExpression>
#include <QString>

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

QRect windowGeometry(const std::string& window)
{
    const QString shell = QString::fromStdString(xdotool({"getwindowgeometry", "--shell", window}));
    const auto value = [&](const char* key) {
        const QRegularExpressionMatch m = QRegularExpression(QString("^%1=(-?\\d+)$").arg(key),
                                                             QRegularExpression::MultilineOption).match(shell);
        return m.hasMatch() ? m.captured(1).toInt() : 0;
    };
    return QRect(value("X"), value("Y"), value("WIDTH"), value("HEIGHT"));
}
