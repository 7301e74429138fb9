#pragma once

#include "ZnHostInterface.h"

struct IPCParams;
class CZNProcess;

// The plug-in's state: pointers into the host's record and blocks, valid
// during one call of the entry point (the host calls it on one thread only).
extern FilterRecord* gFilterRecord;
extern intptr_t* gDataHandle; // the host's slot for the data block handle
extern int16_t* gResult;
extern SPBasicSuite* sSPBasic;
extern char* gParams; // locked parameter block: the preset id
extern int32_t* gData; // locked data block

// Set during the start call only.
extern IPCParams* gIPCParams;
extern CZNProcess* gIPCProc;
extern PropertyProcs* propSuite;

constexpr int32_t parameterBlockSize = 100;
