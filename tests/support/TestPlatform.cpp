/*
 * Collects the messages of errors the event loop leaves unhandled, and expects none to remain at
 * destruction.
 */
#include "support/TestPlatform.h"

#include <gtest/gtest.h>

namespace kormela {

TestPlatform::TestPlatform(const QString& resourceFolder) : files(dataFolder.path(), resourceFolder)
{
    loop.unhandledError.connect(owner, [this](const Failure& failure) { errors << failure.message; });
}

TestPlatform::~TestPlatform()
{
    EXPECT_EQ(errors, QStringList()) << "unhandled errors";
}

} // namespace kormela
