#include "DrawLog.h"

#include <QLoggingCategory>
#include <QMutex>
#include <QRegularExpression>
#include <map>

namespace zvtest {

namespace {

const char* const kCategory = "imagecore.draw";

struct State
{
    QMutex mutex;
    std::map<uint, DrawLog::Record> records;
    QtMessageHandler next = nullptr;
};

State& state()
{
    static State s;
    return s;
}

void keep(const QString& line)
{
    static const QRegularExpression pattern(R"(^view (\d+) image (\d+) (\d+)x(\d+) scale ([0-9.eE+-]+)$)");
    const QRegularExpressionMatch m = pattern.match(line);
    if (!m.hasMatch())
        return;
    QMutexLocker lock(&state().mutex);
    DrawLog::Record& record = state().records[m.captured(1).toUInt()];
    ++record.count;
    record.imageUid = m.captured(2).toUInt();
    record.size = QSize(m.captured(3).toInt(), m.captured(4).toInt());
    record.scale = m.captured(5).toFloat();
}

void handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (context.category && qstrcmp(context.category, kCategory) == 0) {
        keep(message);
        return;
    }
    if (const QtMessageHandler next = state().next)
        next(type, context, message);
}

} // namespace

void DrawLog::install()
{
    QLoggingCategory::setFilterRules(QStringLiteral("imagecore.draw.debug=true"));
    const QtMessageHandler previous = qInstallMessageHandler(handle);
    if (previous != handle) {
        QMutexLocker lock(&state().mutex);
        state().next = previous;
    }
}

DrawLog::Record DrawLog::record(uint viewUid)
{
    QMutexLocker lock(&state().mutex);
    const auto it = state().records.find(viewUid);
    return it == state().records.end() ? Record() : it->second;
}

} // namespace zvtest
