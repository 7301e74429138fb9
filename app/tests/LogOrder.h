#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Each line appears in the log, each after the one before it.
inline ::testing::AssertionResult inOrder(const std::string& log, const std::vector<std::string>& lines)
{
    size_t at = 0;
    for (const std::string& line : lines) {
        const size_t found = log.find(line, at);
        if (found == std::string::npos)
            return ::testing::AssertionFailure() << "missing or out of order: \"" << line << "\" in\n" << log;
        at = found + line.size();
    }
    return ::testing::AssertionSuccess();
}
