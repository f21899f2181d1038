/*
 * Checks that preloading a missing sound logs nothing, and that playing it a second time adds
 * nothing to what the log held after the first, so repeated effects cannot flood it.
 */
#include "desktop/DesktopAudio.h"

#include "support/CapturedLog.h"
#include "support/TestPlatform.h"

#include <gtest/gtest.h>

namespace kormela {
namespace {

TEST(DesktopAudio, WhatCannotBePlayedIsSilentAndDoesNotFillTheLog)
{
    const TestPlatform platform;
    const CapturedLog log;
    DesktopAudio audio(platform.files);
    audio.preload(u"Sounds/missing.wav"_qs);
    EXPECT_EQ(log.lines(), QStringList());

    audio.play(u"Sounds/missing.wav"_qs);
    const QStringList afterFirst = log.lines();
    audio.play(u"Sounds/missing.wav"_qs);
    EXPECT_EQ(log.lines(), afterFirst);
}

} // namespace
} // namespace kormela
