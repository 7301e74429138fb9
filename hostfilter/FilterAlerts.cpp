/*
 * Gives the plug-in's alerts a single outlet, writeAlertLine(), and marks a run as cancelled in
 * the host's result. No call here waits for a person.
 */
#include "FilterAlerts.h"

#include "FilterGlobals.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <syslog.h>

namespace {

// Line feeds of the text are written as "\n", so the alert stays one line.
void writeAlertLine(const std::string& title, const char* text)
{
    std::string line = title;
    if (text) {
        line += ": ";
        for (const char* c = text; *c; ++c)
            line += *c == '\n' ? std::string("\\n") : std::string(1, *c);
    }
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
    // The fixed "%s" format keeps percent signs in a message from being read as conversions.
    syslog(LOG_WARNING, "%s", line.c_str());
}

} // namespace

// With a null message the result is set silently.
void userCanceled(const char* message)
{
    *gResult = ZnHost::userCanceledErr;
    if (message)
        writeAlertLine("Cannot Proceed", message);
}

int showAboutAlert(const char* text, const char* firstAddress, const char* secondAddress)
{
    writeAlertLine(ZV_HOSTFILTER_ABOUT_TITLE, text);
    std::fprintf(stderr, "  [OK] [%s] [%s]\n", firstAddress, secondAddress);
    const char* answer = std::getenv("ZV_HOSTFILTER_ABOUT_ANSWER");
    const int chosen = answer ? std::atoi(answer) : alertFirstButton;
    // Text that is no number becomes 0 in atoi, so "abc" or "7" answers 1000, while "1001" picks
    // the second button.
    return chosen == alertSecondButton || chosen == alertThirdButton ? chosen : alertFirstButton;
}
