#pragma once
// The test program's own cache location (XDG_CACHE_HOME in a temporary
// folder), set before any history asks for its run's folder.
#include <QTemporaryDir>
#include <gtest/gtest.h>

class CacheHome : public ::testing::Environment
{
public:
    void SetUp() override { qputenv("XDG_CACHE_HOME", m_dir.path().toLocal8Bit()); }

private:
    QTemporaryDir m_dir;
};
