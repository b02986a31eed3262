/*
 * Checks that seeding makes the random streams repeat and keeps them apart, and that a
 * ScriptedRandom takes over the default stream only while it lives. Scripts nest, the innermost
 * one answering first.
 */
#include "platform/Random.h"

#include <gtest/gtest.h>

#include "platform/Error.h"

using namespace platform;

TEST(Random, SeededStreamsRepeatAndStayApart) {
    seedRandom(42);
    double game = platform::random(RandomStream::Game).next();
    double sound = platform::random(RandomStream::Sound).next();
    seedRandom(42);
    EXPECT_EQ(platform::random(RandomStream::Game).next(), game);
    EXPECT_NE(platform::random(RandomStream::Sound).next(), game);
    EXPECT_GE(sound, 0);
    EXPECT_LT(sound, 1);
}

TEST(Random, ScriptedValuesReplaceOneStreamWhileTheyLive) {
    seedRandom(3);
    double first = platform::random().next();
    double second = platform::random().next();
    // Seeding again and drawing once leaves the stream just before `second`, so the last check
    // shows that the scripted draws in between took nothing from it.
    seedRandom(3);
    EXPECT_EQ(platform::random().next(), first);
    {
        ScriptedRandom outer({0.25, 0.5});
        EXPECT_EQ(platform::random().next(), 0.25);
        {
            ScriptedRandom inner({0.75});
            EXPECT_EQ(platform::random().next(), 0.75);
            // The inner script has run out: the draw throws instead of falling back to the outer
            // script's 0.5.
            EXPECT_THROW(platform::random().next(), Error);
        }
        // Other streams keep their own sequence.
        EXPECT_NE(platform::random(RandomStream::Effects).next(), 0.5);
        EXPECT_EQ(outer.remaining(), 1u);
        EXPECT_EQ(platform::random().next(), 0.5);
        EXPECT_EQ(outer.remaining(), 0u);
    }
    // The stream's own sequence resumes where it stood.
    EXPECT_EQ(platform::random().next(), second);
}
