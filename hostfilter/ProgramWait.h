#pragma once

// The wait for the main program. No window system is at hand, so in place of
// a modal waiting window DoUI runs the window's timer action every 0.1 s until
// that action ends the wait.

// The timer action: true while the status byte is unchanged and the program runs.
bool checkAliveOnTimerExpery();
// Returns when the program has written its status or has ended.
void DoUI();
