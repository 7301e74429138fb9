// Writes a 4000 x 3000 JPEG (quality 92) of a photo with a wide-gamut
// (gamma 2.2, Adobe-RGB-like primaries) version 2 profile embedded.
//
//   make-photo <source photo> <out.jpg>
#include <OpenImageIO/imageio.h>
#include <lcms2.h>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <vector>

static std::vector<unsigned char> wideProfile()
{
    const cmsCIExyY white{0.3127, 0.3290, 1.0};
    const cmsCIExyYTRIPLE primaries{{0.64, 0.33, 1.0}, {0.21, 0.71, 1.0}, {0.15, 0.06, 1.0}};
    cmsToneCurve* gamma = cmsBuildGamma(nullptr, 2.19921875);
    cmsToneCurve* curves[3] = {gamma, gamma, gamma};
    cmsHPROFILE profile = cmsCreateRGBProfile(&white, &primaries, curves);
    // The profile keeps its own copies of the curve, so the one shared by all three channels is
    // freed once, here.
    cmsFreeToneCurve(gamma);
    std::vector<unsigned char> bytes;
    cmsUInt32Number size = 0;
    if (profile) {
        cmsSetProfileVersion(profile, 2.1);
        // The first call, without a buffer, only tells the size; the second writes the bytes. On
        // failure the vector stays empty, which main() turns into exit status 1.
        if (cmsSaveProfileToMem(profile, nullptr, &size) && size > 0) {
            bytes.resize(size);
            cmsSaveProfileToMem(profile, bytes.data(), &size);
        }
        cmsCloseProfile(profile);
    }
    return bytes;
}

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    const cv::Mat bgr = cv::imread(argv[1], cv::IMREAD_COLOR);
    if (bgr.empty())
        return 1;
    cv::Mat rgb;
    cv::cvtColor(bgr, rgb, cv::COLOR_BGR2RGB);
    // Stretches to 4:3 whatever the source's proportions.
    cv::resize(rgb, rgb, cv::Size(4000, 3000), 0, 0, cv::INTER_CUBIC);
    const std::vector<unsigned char> icc = wideProfile();
    OIIO::ImageSpec spec(rgb.cols, rgb.rows, 3, OIIO::TypeDesc::UINT8);
    spec.attribute("ICCProfile", OIIO::TypeDesc(OIIO::TypeDesc::UINT8, int(icc.size())), icc.data());
    spec.attribute("Compression", "jpeg:92");
    auto out = OIIO::ImageOutput::create(argv[2]);
    // Each step runs only if the one before succeeded; close() counts too, since a file may be
    // completed only there.
    return !icc.empty() && out && out->open(argv[2], spec) && out->write_image(spec.format, rgb.data) && out->close()
               ? 0
               : 1;
}
