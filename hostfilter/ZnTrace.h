#pragma once

// The diagnostic trace: lines in "/tmp/zntrace.txt", written only while the
// environment variable ZNTRACE is set. Each call of the entry point starts the
// file anew. The file is written only when it is a regular file of the user
// (never through a link), so a file planted in /tmp cannot redirect it.

constexpr const char* traceFilePath = "/tmp/zntrace.txt";

void ZNTRACE_INIT(const char* title);
void ZNTRACE(const char* text, const char* value);
void ZNTRACE(const char* text, int value);
void ZNTRACE(const char* text, const void* value);
