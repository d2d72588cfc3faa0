#include "game/shell/ConnectivityProbe.h"
#include "support/LoopbackListener.h"

#include <gtest/gtest.h>

TEST(ConnectivityProbe, AnswersWhenTheServiceListensAndNotOtherwise) {
    std::string closedUrl;
    {
        test_support::LoopbackListener listener;
        EXPECT_TRUE(webServiceAnswers(listener.url()));
        closedUrl = listener.url();
    }
    EXPECT_FALSE(webServiceAnswers(closedUrl));
    EXPECT_FALSE(webServiceAnswers("ftp://127.0.0.1:21"));
}
