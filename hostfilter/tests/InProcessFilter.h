#pragma once

#include "FilterGlobals.h"
#include "FilterHostStandIn.h"
#include "PluginMain.h"

#include <cstdlib>
#include <string>

// Runs the plug-in's code linked into the test against a stand-in host.
namespace zvfilter {

inline int16_t runFilter(FilterHostStandIn& host, bool withParameters = true)
{
    return FilterHostStandIn::runFilter([&](int16_t selector) { return host.call(&PluginMain, selector); },
                                        withParameters);
}

// The plug-in starts the fake program in the given mode.
inline void useFakeProgram(const std::string& mode, const std::string& reportPath = std::string())
{
    setenv("ZV_HOSTFILTER_PROGRAM", ZV_FAKEPROGRAM, 1);
    setenv("ZV_FAKEPROGRAM_MODE", mode.c_str(), 1);
    setenv("ZV_FAKEPROGRAM_REPORT", reportPath.c_str(), 1);
}

inline HostImage patternImage(int width, int height, int planes, bool sixteen)
{
    return HostImage::pattern(width, height, planes, sixteen);
}

} // namespace zvfilter
