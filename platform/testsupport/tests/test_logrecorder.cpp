// The log recorder keeps every message with its origin and passes on what its
// output choice says to the handler it went in front of.
#include "LogRecorder.h"

#include <QLoggingCategory>
#include <gtest/gtest.h>

namespace {

Q_LOGGING_CATEGORY(lcRecorderTest, "zv.recordertest")

QStringList& passedOn()
{
    // A message handler is a plain function pointer that can capture nothing, so the handler and
    // the tests share this list; it outlives each test and has to be cleared.
    static QStringList lines;
    return lines;
}

void countingHandler(QtMsgType, const QMessageLogContext&, const QString& message)
{
    passedOn() << message;
}

using zvtest::LogRecorder;

// The counting handler stands where the test runner's would.
class LogRecorderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        passedOn().clear();
        // Installed before a test opens its Scope, so this is the handler the recorder finds in
        // place and passes messages on to.
        m_runner = qInstallMessageHandler(countingHandler);
    }
    void TearDown() override { qInstallMessageHandler(m_runner); }

private:
    QtMessageHandler m_runner = nullptr;
};

TEST_F(LogRecorderTest, RecordsEveryMessageAndPassesOnWhatItsOutputSays)
{
    const struct
    {
        LogRecorder::Output output;
        QStringList passed;
    } cases[] = {
        {LogRecorder::Output::Forward, {"debug", "info", "warning", "critical"}},
        {LogRecorder::Output::Quiet, {"critical"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.output == LogRecorder::Output::Quiet ? "quiet" : "forward");
        passedOn().clear();
        {
            // The inner block ends the scope before the checks below. In the quiet case a debug
            // message reaches passedOn() again only if the handler was put back; the forward case
            // would pass it on either way.
            const LogRecorder::Scope scope(c.output);
            qDebug("debug");
            qInfo("info");
            qWarning("warning");
            qCritical("critical");
            EXPECT_EQ(LogRecorder::lines(), QStringList({"debug", "info", "warning", "critical"}));
        }
        EXPECT_EQ(passedOn(), c.passed);
        qDebug("after");
        EXPECT_EQ(passedOn().last(), "after") << "the scope put the runner's handler back";
    }
}

TEST_F(LogRecorderTest, EntriesKeepTypeCategoryAndFile)
{
    const LogRecorder::Scope scope(LogRecorder::Output::Quiet);
    // Built by hand to carry a file name: the logging macros leave it out of the context in
    // release builds unless QT_MESSAGELOGCONTEXT is defined.
    QMessageLogger(__FILE__, __LINE__, nullptr, lcRecorderTest().categoryName()).warning("from a category");
    qDebug("plain");
    const QVector<LogRecorder::Entry> entries = LogRecorder::entries();
    // ASSERT, since the lines below index both entries.
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0].type, QtWarningMsg);
    EXPECT_EQ(entries[0].category, "zv.recordertest");
    EXPECT_EQ(entries[0].file, QString::fromLatin1(__FILE__));
    EXPECT_EQ(entries[0].text, "from a category");
    EXPECT_EQ(entries[1].type, QtDebugMsg);
    EXPECT_EQ(entries[1].category, "default");
}

TEST_F(LogRecorderTest, CountsLinesThatStartWithOrContainText)
{
    const LogRecorder::Scope scope(LogRecorder::Output::Quiet);
    qDebug("stage run");
    qDebug("stage run again");
    qDebug("the stage run");
    // Two of the three lines begin with the text; "the stage run" only contains it, so count()
    // gives 3.
    EXPECT_EQ(LogRecorder::countStartingWith("stage run"), 2);
    EXPECT_EQ(LogRecorder::startingWith("stage run"), QStringList({"stage run", "stage run again"}));
    EXPECT_EQ(LogRecorder::count("stage run"), 3);
}

} // namespace
