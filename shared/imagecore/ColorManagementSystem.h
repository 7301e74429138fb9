#pragma once

#include "ColorProfile.h"
#include "ImagecoreExport.h"

#include <QReadWriteLock>
#include <memory>
#include <opencv2/core.hpp>

class QImage;
class QWindow;

// Colour management of the process (LittleCMS 2). The working space is sRGB.
// The display transform goes from the working space to the profile of the
// screen the main window is on (sRGB, an identity, until one is set).
//
// Thread safety: the GUI thread changes the display profile while the render
// thread converts; a read/write lock guards the transform, and conversions run
// on an immutable transform the call holds on to. Copies share that transform;
// changing the profile of one object does not change its copies.
class IMAGECORE_EXPORT ColorManagementSystem
{
public:
    enum Format { RGBFloat = 0 }; // `count` RGB float triples, 0..1

    ColorManagementSystem();
    ColorManagementSystem(const ColorManagementSystem& other);
    ColorManagementSystem& operator=(const ColorManagementSystem& other);
    ~ColorManagementSystem();

    // Takes the display profile of the window's screen: on X11 the root-window
    // property "_ICC_PROFILE" ("_ICC_PROFILE_<n>" for screen n) when present,
    // else sRGB.
    void setDeviceColorProfile(QWindow* window);
    // An invalid profile, or one that describes sRGB, means sRGB.
    void setDeviceColorProfile(const ColorProfile& profile);
    ColorProfile deviceColorProfile() const;

    // Working space -> display, in place.
    void convert(float* data, int format, int count) const;
    // The same for an ARGB32 image (alpha kept); other formats are converted
    // through ARGB32 and keep their format.
    void convert(QImage& image) const;

    // Image conversions between a file's or host's profile and the working
    // space (perceptual intent), for 16U or 32F images; an invalid profile,
    // one that describes sRGB, or one whose colour model does not fit,
    // converts nothing.
    // toWorkingSpace: 1 or 3 channels in (grey is expanded), 3 channels out.
    cv::Mat toWorkingSpace(const cv::Mat& image, const ColorProfile& source) const;
    // fromWorkingSpace: 3 channels in; 3 out, or 1 (the profile's grey, or
    // BT.709 luminance without a grey profile) when `grey` is set.
    cv::Mat fromWorkingSpace(const cv::Mat& rgb, const ColorProfile& target, bool grey) const;

private:
    struct DisplayTransform;
    std::shared_ptr<const DisplayTransform> displayTransform() const;

    mutable QReadWriteLock m_lock;
    std::shared_ptr<const DisplayTransform> m_display;
};
