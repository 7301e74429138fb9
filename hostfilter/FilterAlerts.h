#pragma once

// Alerts of the plug-in. No window system is at hand: an alert writes its
// text as one line to standard error and to the system log, and answers its
// first button.

// Sets the host's result to the user-cancelled code; with a message, shows
// "Cannot Proceed" with it first.
void userCanceled(const char* message);

// The about box; the answer is the response of the chosen button (1000 for
// the first). The environment variable ZV_HOSTFILTER_ABOUT_ANSWER picks
// another button.
int showAboutAlert(const char* text, const char* firstAddress, const char* secondAddress);

constexpr int alertFirstButton = 1000;
constexpr int alertSecondButton = 1001;
constexpr int alertThirdButton = 1002;
