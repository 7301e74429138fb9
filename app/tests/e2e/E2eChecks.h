#pragma once

#include <QRect>
#include <QString>
#include <opencv2/core.hpp>

#include <initializer_list>
#include <string>
#include <vector>

namespace zvtest {
class ZvProcess;
}

// What the person's-path programs check in a run's grabs, files and log.
namespace e2e {

// Starts `process`, a program on a profile that opens nothing by itself, and
// ends it once it shows its top-level screen and has a photo reader waiting
// for its request: that reader's id, 0 when none waits within `ms`.
int photoReaderBeforeFirstOpen(zvtest::ZvProcess& process, int ms);

// Mean absolute difference per channel on a 0..255 scale, after bringing
// both to the size of a.
double meanDifference(const cv::Mat& a, const cv::Mat& b);
cv::Mat blurred(const cv::Mat& image);
// A centred part of an image, `share` of its width and height.
cv::Mat centre(const cv::Mat& image, double share);
// The standard deviation of the image's grey values (a plain area is near 0).
double greyDeviation(const cv::Mat& image);
// An image file as 8- or 16-bit BGR, empty when it cannot be read.
cv::Mat readColour(const QString& path);
bool contains(const std::string& text, const std::string& part);
// A part of the window as the driver logged it: "e2e: <tag> x y w h".
QRect loggedRect(const std::string& log, const QString& tag = QStringLiteral("view"));
// The resident memory the driver logged as "e2e: resident <when> <MB>", in
// MB; -1 when it logged none.
double loggedResidentMB(const std::string& log, const std::string& when);
// How far a box's centre lies from a window's centre (Manhattan length).
int offCentre(const QRect& box, const QRect& window);
// That part of a window grab, empty when the grab does not hold it.
cv::Mat partOf(const QString& grabPath, const QRect& part);
// This run's folder of kept grabs and files, its own whatever runs beside it:
// <base>/<start time>-<process id>, the base from the environment variable
// ZV_E2E_ARTEFACTS when it is set, else <build>/artefacts/e2e.
QString artefactsFolder();
// The grabs and files of a run, kept whatever its outcome, in
// artefactsFolder()/<run>.
void keepArtefacts(const QString& folder, const QString& run);
// Every step in the log, and no script error, missing picture or unresolved
// resource of the screens.
void expectSteps(const std::string& log, std::initializer_list<const char*> steps);
// As expectSteps, each step also logged after the one before it.
void expectStepsInOrder(const std::string& log, std::initializer_list<const char*> steps);
// Lines of the log that name a QML fault or a missing picture or component,
// but those that contain `allowed` (when given).
std::vector<std::string> qmlFaults(const std::string& log, const QString& allowed = QString());

} // namespace e2e
