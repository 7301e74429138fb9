#pragma once

// One routine per selector of the entry point.
void DoAbout();
void DoParameters();
void DoPrepare();
// The hand-off to the main program.
void DoStart();
void DoContinue();
void DoFinish();
