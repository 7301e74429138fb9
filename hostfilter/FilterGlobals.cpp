/*
 * Defines the plug-in's shared pointers, each null until other code points it at something.
 */
#include "FilterGlobals.h"

FilterRecord* gFilterRecord = nullptr;
intptr_t* gDataHandle = nullptr;
int16_t* gResult = nullptr;
SPBasicSuite* sSPBasic = nullptr;
char* gParams = nullptr;
int32_t* gData = nullptr;

IPCParams* gIPCParams = nullptr;
CZNProcess* gIPCProc = nullptr;
PropertyProcs* propSuite = nullptr;
