// A scripted host run replays the last applied preset: the program's store in
// a private home holds a painterly preset as the last applied one, and each
// silent run of the real program through the plug-in paints the photo with it.
#include "ProgramEnvironment.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include <cmath>
#include <map>
#include <sstream>
#include <string>

namespace {

using zvtest::ProcessResult;
using zvtest::ZvProcess;

const std::string chelsea = ZV_TESTDATA_DIR "/chelsea.png";
const char* const lastAppliedGuid = "c564655c-8b88-4378-b35f-29c4d526ce6a";
// A factory painterly preset of the store ("Harbour Morning").
const char* const factoryPreset = "8af1d220-a527-4a97-8bd1-c555187f7916";

// The offline storage the program's QML engine uses under the private home.
QString offlineStorage(const ProgramEnvironment& env)
{
    return env.root() + "/data/Zanther/Zanther Velarte 2/QML/OfflineStorage";
}

// Brings the store up as the program would, then copies the factory preset's
// parameters into the last applied row.
bool storeLastApplied(const ProgramEnvironment& env)
{
    QProcess runner;
    runner.start(QStringLiteral(STORE_RUNNER), {offlineStorage(env)});
    if (!runner.waitForFinished(120000) || runner.exitCode() != 0)
        return false;
    const QByteArray md5 = QCryptographicHash::hash("Zanther", QCryptographicHash::Md5).toHex();
    bool written = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("replay"));
        db.setDatabaseName(offlineStorage(env) + "/Databases/" + md5 + ".sqlite");
        if (db.open()) {
            QSqlQuery query(db);
            query.prepare(QStringLiteral("UPDATE preset SET params = (SELECT params FROM preset WHERE guid = ?) WHERE guid = ?;"));
            query.addBindValue(QString::fromLatin1(factoryPreset));
            query.addBindValue(QString::fromLatin1(lastAppliedGuid));
            written = query.exec() && query.numRowsAffected() == 1;
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("replay"));
    return written;
}

std::map<std::string, std::string> replay(const ProgramEnvironment& env, const std::string& output)
{
    ZvProcess host(ZV_FILTERHOST, {ZV_FILTERHOST, "--filter", ZV_PLUGIN, "--image", chelsea, "--mode", "3", "--descriptor",
                                   lastAppliedGuid, "--play-info", "0", "--output", output});
    env.apply(host, QString());
    EXPECT_TRUE(host.start());
    const ProcessResult result = host.wait(300000);
    EXPECT_FALSE(result.timedOut);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    std::map<std::string, std::string> report;
    std::istringstream lines(result.out);
    for (std::string line; std::getline(lines, line);) {
        const auto eq = line.find('=');
        if (eq != std::string::npos)
            report[line.substr(0, eq)] = line.substr(eq + 1);
    }
    if (report["result.start"] != "0")
        ADD_FAILURE() << result.err;
    return report;
}

// Mean absolute difference per 8-bit channel.
double meanDifference(const QImage& a, const QImage& b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * a.width() * a.height());
}

TEST(HostFilterReplay, SilentRunsPaintWithTheLastAppliedPreset)
{
    ProgramEnvironment env;
    ASSERT_TRUE(storeLastApplied(env));
    const QString first = env.root() + "/first.png";
    const QString second = env.root() + "/second.png";

    auto report = replay(env, first.toStdString());
    EXPECT_EQ(report["result.start"], "0");
    EXPECT_EQ(report["zvmk"], lastAppliedGuid);
    EXPECT_EQ(report["writes"], "1,1,1");
    EXPECT_EQ(report["outsideChanged"], "0");

    const QImage photo(QString::fromStdString(chelsea));
    const QImage painted(first);
    ASSERT_EQ(painted.size(), photo.size());
    EXPECT_GT(meanDifference(photo.convertToFormat(QImage::Format_RGB32), painted.convertToFormat(QImage::Format_RGB32)), 8.0)
        << "the painting should differ clearly from the photo";

    report = replay(env, second.toStdString());
    EXPECT_EQ(report["result.start"], "0");
    EXPECT_EQ(report["zvmk"], lastAppliedGuid);
    const QImage again(second);
    ASSERT_EQ(again.size(), photo.size());
    EXPECT_LT(meanDifference(painted.convertToFormat(QImage::Format_RGB32), again.convertToFormat(QImage::Format_RGB32)), 0.5)
        << "a new program process paints the same";
}

} // namespace
