#pragma once

#include <QRect>
#include <QString>
#include <opencv2/core.hpp>

#include <string>
#include <vector>

// The cut-out of the cut-out runs and what they check of it: a 512 x 512 PNG
// of a test photo whose corners are transparent (black under them, as a
// person's cut-outs often are) around an opaque disc.
namespace e2e {

constexpr int kCutOutSide = 512;

// 8-bit alpha: opaque inside the disc, transparent outside.
cv::Mat cutOutAlpha();
// The cut-out written as an 8-bit RGBA file, its format by the extension (PNG, TIFF).
bool writeCutOut(const QString& path);
// The cut-out with a soft edge: opaque inside the disc, its alpha falling to
// transparent over kSoftBand pixels outside it, `hidden` (a grey) stored
// under the transparent pixels. Written as an 8-bit RGBA PNG.
constexpr int kSoftBand = 16;
cv::Mat softCutOutAlpha();
bool writeSoftCutOut(const QString& path, int hidden);
// The largest colour difference of two saves of the soft cut-out (8-bit,
// three or four channels), weighted by its alpha as it shows over any
// background, 0..1; 1 for images of another size or depth.
double softEdgeDifference(const cv::Mat& a, const cv::Mat& b);
// A save of the soft cut-out with its alpha: 8-bit RGBA, the soft alpha as it was.
void expectSoftAlpha(const cv::Mat& saved, const char* what);
// The top left square of the view in a window grab, `side` pixels.
cv::Mat viewCorner(const QString& grabPath, const QRect& view, int side);
// A view's grab over transparent parts: grey squares, light and dark, nothing black.
void expectCheckerboard(const cv::Mat& shownCorner, const char* what);
// A PNG or TIFF saved with the alpha: four channels (a PNG of colour type
// RGBA) of `bits` (8 or 16; 0: either), the cut-out's alpha as it was.
void expectAlphaKept(const QString& path, int bits);
// The keys that answer a PNG or TIFF options box with that bit depth chosen
// (the bit-depth box is the second the focus comes to; 16 bits is chosen at first).
std::vector<std::string> depthKeys(int bits);
// How far the colour of a saved file lies from `original` (8-bit BGR) inside
// the disc: mean difference on a 0..255 scale.
double discDifference(const QString& path, const cv::Mat& original);
// A file without alpha: the corners white.
void expectOverWhite(const QString& path);

} // namespace e2e
