// Writes the pictures the flare tests and benchmarks read as masks and
// textures into the folder given as the argument. Every picture is drawn
// from fixed numbers, so each run writes the same files.
#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Bright panes and dark bars: a frame and a 3 x 2 grid of panes.
cv::Mat window(int width, int height)
{
    cv::Mat image(height, width, CV_8UC3, cv::Scalar(235, 235, 235));
    const int bar = std::max(2, width / 40);
    for (int k = 0; k <= 3; ++k) {
        const int x = std::min(width - bar, k * width / 3 - bar / 2);
        cv::rectangle(image, cv::Rect(std::max(0, x), 0, bar, height), cv::Scalar(15, 15, 15), cv::FILLED);
    }
    for (int k = 0; k <= 2; ++k) {
        const int y = std::min(height - bar, k * height / 2 - bar / 2);
        cv::rectangle(image, cv::Rect(0, std::max(0, y), width, bar), cv::Scalar(15, 15, 15), cv::FILLED);
    }
    return image;
}

// A white regular polygon of the given sides on black, a corner at the top.
cv::Mat aperture(int side, int sides)
{
    cv::Mat image(side, side, CV_8UC3, cv::Scalar(0, 0, 0));
    std::vector<cv::Point> corners;
    const double radius = 0.45 * side;
    for (int k = 0; k < sides; ++k) {
        const double a = -M_PI / 2 + 2 * M_PI * k / sides;
        corners.emplace_back(int(side / 2 + radius * std::cos(a)), int(side / 2 + radius * std::sin(a)));
    }
    cv::fillConvexPoly(image, corners, cv::Scalar(255, 255, 255), cv::LINE_AA);
    return image;
}

// Soft specks and a few streaks on dark grey, from a fixed seed.
cv::Mat dust(int width, int height)
{
    cv::Mat image(height, width, CV_8UC3, cv::Scalar(12, 12, 12));
    cv::RNG rng(20261227);
    for (int k = 0; k < 1500; ++k) {
        const cv::Point at(rng.uniform(0, width), rng.uniform(0, height));
        const int grey = rng.uniform(80, 255);
        cv::circle(image, at, rng.uniform(1, 12), cv::Scalar(grey, grey, grey), cv::FILLED, cv::LINE_AA);
    }
    for (int k = 0; k < 40; ++k) {
        const cv::Point from(rng.uniform(0, width), rng.uniform(0, height));
        const cv::Point to = from + cv::Point(rng.uniform(-300, 300), rng.uniform(-300, 300));
        cv::line(image, from, to, cv::Scalar(160, 160, 160), 3, cv::LINE_AA);
    }
    cv::GaussianBlur(image, image, cv::Size(), 3.0);
    return image;
}

// A glass pane of four coloured quarters (BGR order on disk) with lead bars.
cv::Mat glass(int width, int height)
{
    cv::Mat image(height, width, CV_8UC3);
    const cv::Scalar colours[4] = {{40, 40, 230}, {40, 200, 40}, {230, 80, 30}, {40, 220, 240}};
    for (int k = 0; k < 4; ++k)
        image(cv::Rect((k % 2) * width / 2, (k / 2) * height / 2, width / 2, height / 2)) = colours[k];
    const int bar = std::max(2, width / 60);
    cv::rectangle(image, cv::Rect(width / 2 - bar / 2, 0, bar, height), cv::Scalar(20, 20, 20), cv::FILLED);
    cv::rectangle(image, cv::Rect(0, height / 2 - bar / 2, width, bar), cv::Scalar(20, 20, 20), cv::FILLED);
    return image;
}

bool write(const std::string& folder, const std::string& name, const cv::Mat& image)
{
    const std::vector<int> options{cv::IMWRITE_PNG_COMPRESSION, 1, cv::IMWRITE_JPEG_QUALITY, 95};
    if (cv::imwrite(folder + "/" + name, image, options))
        return true;
    std::fprintf(stderr, "cannot write %s/%s\n", folder.c_str(), name.c_str());
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    cv::Mat rgba;
    cv::cvtColor(window(600, 400), rgba, cv::COLOR_BGR2BGRA);
    cv::Mat deep;
    window(600, 400).convertTo(deep, CV_16U, 257.0);
    cv::Mat grey;
    cv::cvtColor(window(600, 400), grey, cv::COLOR_BGR2GRAY);
    const bool ok = write(folder, "window.png", window(3000, 2000)) && write(folder, "window.jpg", window(3000, 2000))
                    && write(folder, "window_2000.png", window(2000, 2000))
                    && write(folder, "window_small.png", window(600, 400))
                    && write(folder, "window_rgba.png", rgba) && write(folder, "window_16bit.png", deep)
                    && write(folder, "window_grey.jpg", grey)
                    && write(folder, "white.png", cv::Mat(200, 300, CV_8UC3, cv::Scalar::all(255)))
                    && write(folder, "black.png", cv::Mat(200, 300, CV_8UC3, cv::Scalar::all(0)))
                    && write(folder, "hexagon.png", aperture(2000, 6)) && write(folder, "octagon.png", aperture(2000, 8))
                    && write(folder, "dust.jpg", dust(3000, 2000)) && write(folder, "glass.png", glass(3000, 2000))
                    && write(folder, "glass_large.jpg", glass(5000, 4000));
    return ok ? 0 : 1;
}
