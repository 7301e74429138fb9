// Polls the root window of $DISPLAY every 10 ms and prints the time in ms
// from the given wall-clock start (as date +%s%3N gives it) at which the
// painterly canvas first shows a picture: at least 30 % of a strip left of the
// welcome dialog differs from the empty canvas's colour. Without a window
// manager the main window sits at 0,0. Exit status 1 when the limit passes.
//
//   watch-canvas <start ms> <limit ms>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

static double nowMs(void)
{
    struct timespec t;
    clock_gettime(CLOCK_REALTIME, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

static int far(unsigned long a, unsigned long b)
{
    for (int shift = 0; shift < 24; shift += 8) {
        const int d = (int)((a >> shift) & 255) - (int)((b >> shift) & 255);
        if (d > 8 || d < -8)
            return 1;
    }
    return 0;
}

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    const double start = atof(argv[1]), limit = atof(argv[2]);
    Display* display = XOpenDisplay(NULL);
    if (!display)
        return 2;
    const Window root = DefaultRootWindow(display);
    // Canvas strip: x 30..190, y 100..560; its margin at x 8 stays empty.
    const int x0 = 0, y0 = 100, w = 190, h = 460;
    while (nowMs() - start < limit) {
        const double t = nowMs();
        XImage* image = XGetImage(display, root, x0, y0, w, h, AllPlanes, ZPixmap);
        if (image) {
            const unsigned long empty = XGetPixel(image, 8, h / 2);
            int differing = 0, total = 0;
            for (int y = 0; y < h; y += 4)
                for (int x = 30; x < w; x += 4, ++total)
                    differing += far(XGetPixel(image, x, y), empty);
            XDestroyImage(image);
            if (differing * 10 >= total * 3) {
                printf("%.0f\n", t - start);
                return 0;
            }
        }
        const double rest = 10 - (nowMs() - t);
        if (rest > 0)
            usleep((useconds_t)(rest * 1000));
    }
    return 1;
}
