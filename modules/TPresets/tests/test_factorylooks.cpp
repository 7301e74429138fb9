// The factory presets paint pictures a photographer would keep, on a night
// photo and a day photo: the painting keeps most of the photo's brightness,
// neutral greys stay neutral, and the strokes cover the canvas. Each
// painting and a contact sheet of all of them are written to the build's
// artefacts folder.
#include "TJson.h"
#include "VelarteServerFixture.h"

#include <QImage>
#include <QPainter>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <map>

using namespace velartetest;

namespace {

struct FactoryLook
{
    std::string name;
    QVariantMap params;
};

// The presets of the factory database the store imports, with the two keys
// the import adds.
std::vector<FactoryLook> factoryLooks()
{
    std::vector<FactoryLook> looks;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("looks"));
        db.setDatabaseName(QStringLiteral(FACTORY_DATABASE));
        if (db.open()) {
            QSqlQuery query(QStringLiteral("SELECT name, params FROM zantherpresets ORDER BY rowid;"), db);
            while (query.next()) {
                QVariantMap params = TJson::stringToQMap(query.value(1).toString());
                params.insert(QStringLiteral("version"), 101);
                params.insert(QStringLiteral("className"), QStringLiteral("TVelarte"));
                looks.push_back({query.value(0).toString().toStdString(), params});
            }
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("looks"));
    return looks;
}

const std::vector<FactoryLook>& allLooks()
{
    static const std::vector<FactoryLook> looks = factoryLooks();
    return looks;
}

struct Photo
{
    const char* file;
    const char* label;
};

const Photo kPhotos[] = {{"rocket.jpg", "night"}, {"coffee.png", "day"}};

double meanLuminance(const cv::Mat& rgb)
{
    cv::Mat grey;
    cv::cvtColor(rgb, grey, cv::COLOR_RGB2GRAY);
    return cv::mean(grey)[0];
}

// How far the painting moves the colour of the photo's neutral areas (grey,
// neither black nor white): the distance between the mean a*b* of those
// areas before and after, in 8-bit Lab units.
double neutralCast(const cv::Mat& source, const cv::Mat& painted, double* neutralShare)
{
    cv::Mat sourceLab, paintedLab;
    cv::cvtColor(source, sourceLab, cv::COLOR_RGB2Lab);
    cv::cvtColor(painted, paintedLab, cv::COLOR_RGB2Lab);
    cv::Mat neutral(source.size(), CV_8U, cv::Scalar(0));
    for (int y = 0; y < source.rows; ++y)
        for (int x = 0; x < source.cols; ++x) {
            const cv::Vec3b p = sourceLab.at<cv::Vec3b>(y, x);
            const double chroma = std::hypot(p[1] - 128.0, p[2] - 128.0);
            neutral.at<uchar>(y, x) = chroma < 10.0 && p[0] > 30 && p[0] < 245 ? 255 : 0;
        }
    *neutralShare = cv::countNonZero(neutral) / double(neutral.total());
    const cv::Scalar before = cv::mean(sourceLab, neutral);
    const cv::Scalar after = cv::mean(paintedLab, neutral);
    return std::hypot(after[1] - before[1], after[2] - before[2]);
}

// Bare canvas in a painting over a magenta ground: the share of magenta
// pixels overall and in the barest 32-pixel block.
struct Bare
{
    double overall = 0, worstBlock = 0;
};

Bare bareCanvas(const cv::Mat& probe)
{
    cv::Mat bare(probe.size(), CV_8U, cv::Scalar(0));
    for (int y = 0; y < probe.rows; ++y)
        for (int x = 0; x < probe.cols; ++x) {
            const cv::Vec3b p = probe.at<cv::Vec3b>(y, x);
            bare.at<uchar>(y, x) = cv::norm(cv::Vec3d(p[0] - 255.0, p[1], p[2] - 255.0)) < 100.0 ? 255 : 0;
        }
    Bare result;
    result.overall = cv::countNonZero(bare) / double(bare.total());
    constexpr int block = 32;
    for (int y = 0; y + block <= bare.rows; y += block)
        for (int x = 0; x + block <= bare.cols; x += block)
            result.worstBlock = std::max(result.worstBlock,
                                         cv::countNonZero(bare(cv::Rect(x, y, block, block))) / double(block * block));
    return result;
}

void keep(const cv::Mat& rgb, const std::string& name)
{
    cv::Mat bgr;
    cv::cvtColor(rgb, bgr, cv::COLOR_RGB2BGR);
    EXPECT_TRUE(cv::imwrite(std::string(FACTORY_LOOKS_ARTEFACT_DIR) + "/" + name + ".png", bgr));
}

// The paintings of the run, by preset and photo label, for the contact sheet.
std::map<std::pair<std::string, std::string>, cv::Mat>& paintings()
{
    static std::map<std::pair<std::string, std::string>, cv::Mat> all;
    return all;
}

// Three presets a row (one category), each on the night and the day photo.
void writeContactSheet()
{
    constexpr int tileW = 220, tileH = 147, label = 18, perRow = 3;
    const int columns = perRow * int(std::size(kPhotos));
    const int rows = (int(allLooks().size()) + perRow - 1) / perRow;
    QImage sheet(columns * tileW, rows * (tileH + label), QImage::Format_RGB888);
    sheet.fill(QColor(40, 40, 40));
    QPainter painter(&sheet);
    painter.setPen(Qt::white);
    for (size_t i = 0; i < allLooks().size(); ++i)
        for (size_t p = 0; p < std::size(kPhotos); ++p) {
            const auto found = paintings().find({allLooks()[i].name, kPhotos[p].label});
            if (found == paintings().end())
                continue;
            cv::Mat tile;
            cv::resize(found->second, tile, cv::Size(tileW, tileH), 0, 0, cv::INTER_AREA);
            const int x = int((i % perRow) * std::size(kPhotos) + p) * tileW;
            const int y = int(i / perRow) * (tileH + label);
            painter.drawImage(x, y, QImage(tile.data, tile.cols, tile.rows, int(tile.step), QImage::Format_RGB888));
            painter.drawText(QRect(x + 4, y + tileH, tileW - 8, label), Qt::AlignVCenter,
                             QString::fromStdString(allLooks()[i].name) + " · " + kPhotos[p].label);
        }
    painter.end();
    EXPECT_TRUE(sheet.save(QStringLiteral(FACTORY_LOOKS_ARTEFACT_DIR "/contact-sheet.png")));
}

class FactoryLooks : public VelarteServerTest, public ::testing::WithParamInterface<FactoryLook>
{
protected:
    static void TearDownTestSuite() { writeContactSheet(); }
};

TEST(FactoryLookDatabase, HoldsTheTwentyFourPresets)
{
    EXPECT_EQ(allLooks().size(), 24u);
}

TEST_P(FactoryLooks, KeepsBrightnessAndNeutralsAndCoversTheCanvas)
{
    const FactoryLook& look = GetParam();
    for (const Photo& photo : kPhotos) {
        SCOPED_TRACE(std::string(look.name) + " on the " + photo.label + " photo");
        const cv::Mat source = velartetest::photo(photo.file);
        TVelarte effect;
        ASSERT_EQ(effect.setPreset(look.params), QString());
        setInput(effect, source);
        ASSERT_TRUE(output(effect));
        const cv::Mat painted = output8(effect);
        ASSERT_EQ(painted.size(), source.size());
        std::string file = look.name + "-" + photo.label;
        std::replace(file.begin(), file.end(), ' ', '-');
        keep(painted, file);
        paintings()[{look.name, photo.label}] = painted;

        EXPECT_GE(meanLuminance(painted), 0.4 * meanLuminance(source)) << "no darker than 40 % of the photo";
        double neutralShare = 0;
        const double cast = neutralCast(source, painted, &neutralShare);
        ASSERT_GT(neutralShare, 0.01) << "the photo has neutral areas to look at";
        EXPECT_LT(cast, 10.0) << "neutral areas keep their colour";

        // The same strokes over a magenta ground show where no paint lies.
        effect.setbg_type(false);
        effect.setbg_canvas_texture_color(QColor(255, 0, 255));
        ASSERT_TRUE(output(effect));
        const Bare bare = bareCanvas(output8(effect));
        EXPECT_LT(bare.overall, 0.03) << "bare canvas overall";
        EXPECT_LT(bare.worstBlock, 0.5) << "a bare patch of canvas";
    }
}

std::string lookName(const ::testing::TestParamInfo<FactoryLook>& info)
{
    std::string name;
    for (char c : info.param.name)
        if (std::isalnum(static_cast<unsigned char>(c)))
            name += c;
    return name;
}

INSTANTIATE_TEST_SUITE_P(All, FactoryLooks, ::testing::ValuesIn(allLooks()), lookName);

} // namespace
