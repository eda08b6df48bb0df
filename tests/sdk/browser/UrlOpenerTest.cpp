// tests/sdk/browser/UrlOpenerTest.cpp
#include "sdk/browser/UrlOpener.h"

#include <gtest/gtest.h>

namespace sdk {
namespace {

TEST(UrlOpenerTest, OnlyWebLinksWithAHostAreAccepted) {
    struct Case {
        const char* url;
        bool accepted;
    };
    const Case cases[] = {
        {"https://privacy.example.com/ads", true},
        {"HTTP://example.org", true},
        {"http://", false},
        {"https:///etc/passwd", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@example.com", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--help", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(UrlOpener::IsWebLink(c.url), c.accepted) << c.url;
}

// The opener is one shared instance, so its lists are reset before the test and again after it.
// The refused ftp link still shows up in requested(), in call order, but not in opened().
TEST(UrlOpenerTest, RecordsEveryRequestAndOpensOnlyAcceptedOnes) {
    UrlOpener& opener = UrlOpener::Get();
    opener.Reset();
    EXPECT_TRUE(opener.Open("https://example.com/privacy"));
    EXPECT_FALSE(opener.Open("ftp://example.com"));
    EXPECT_EQ(opener.requested(), (std::vector<std::string>{"https://example.com/privacy", "ftp://example.com"}));
    EXPECT_EQ(opener.opened(), (std::vector<std::string>{"https://example.com/privacy"}));
    opener.Reset();
}

}  // namespace
}  // namespace sdk
