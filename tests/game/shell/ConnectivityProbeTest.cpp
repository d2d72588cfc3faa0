/*
 * Checks connectivity over real loopback sockets, first as a single blocking question and then as
 * a background watch. The watch holds one service and its latest answer: asking about another
 * service drops both the running probe and the old answer, while asking the same one again
 * refreshes it.
 */
#include "game/shell/desktop/ConnectivityProbe.h"
#include "game/shell/desktop/ConnectivityWatch.h"
#include "tests/support/LoopbackListener.h"

#include <gtest/gtest.h>

TEST(ConnectivityProbe, AnswersWhenTheServiceListensAndNotOtherwise) {
    std::string closedUrl;
    {
        veil_test::LoopbackListener listener;
        EXPECT_TRUE(webServiceAnswers(listener.url()));
        // The address is kept past the listener's scope, so the same port is asked once nobody
        // listens on it.
        closedUrl = listener.url();
    }
    EXPECT_FALSE(webServiceAnswers(closedUrl));
    EXPECT_FALSE(webServiceAnswers("ftp://127.0.0.1:21"));
}

TEST(ConnectivityWatch, KeepsTheLatestAnswerOfTheServiceItWatches) {
    veil_test::LoopbackListener hanging(0);
    ASSERT_TRUE(hanging.fillBacklog());
    veil_test::LoopbackListener listening;
    ConnectivityWatch watch;
    EXPECT_FALSE(watch.answer().has_value());
    watch.probe(hanging.url());
    EXPECT_TRUE(watch.running());
    // Giving up after 50 ms must leave the answer empty, which differs from a false one.
    EXPECT_FALSE(watch.waitForAnswer(std::chrono::milliseconds(50))) << "a hanging service has no answer";
    // Another service: the hanging probe is given up and its service forgotten.
    watch.probe(listening.url());
    EXPECT_EQ(watch.service(), listening.url());
    ASSERT_TRUE(watch.waitForAnswer(std::chrono::seconds(5)));
    EXPECT_EQ(watch.answer(), std::optional<bool>(true));
    watch.probe(listening.url());
    ASSERT_TRUE(watch.waitUntilIdle(std::chrono::seconds(5)));
    EXPECT_EQ(watch.answer(), std::optional<bool>(true)) << "asked again";
    watch.probe(hanging.url());
    EXPECT_FALSE(watch.answer().has_value()) << "the old service's answer is not this one's";
    // Going away while a probe hangs gives it up.
}
