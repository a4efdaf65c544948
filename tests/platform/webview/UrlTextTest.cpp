// SPDX-License-Identifier: MIT
#include "platform/webview/UrlText.h"

namespace {

using platform::absoluteAddress;

QString resolved(const char* reference, const char* base = "http://host/dir/page?q")
{
    return absoluteAddress(QString::fromUtf8(reference), QString::fromLatin1(base));
}

TEST(UrlTextTest, ResolvesRelativeReferences)
{
    EXPECT_EQ(resolved("a.png"), QStringLiteral("http://host/dir/a.png"));
    EXPECT_EQ(resolved("/a.png"), QStringLiteral("http://host/a.png"));
    EXPECT_EQ(resolved("//other/a.png"), QStringLiteral("http://other/a.png"));
    EXPECT_EQ(resolved("?x"), QStringLiteral("http://host/dir/page?x"));
    EXPECT_EQ(resolved(""), QStringLiteral("http://host/dir/page?q"));
    EXPECT_EQ(resolved("#part"), QStringLiteral("http://host/dir/page?q"));
    EXPECT_EQ(resolved("./b/../c/%2e%2E/d"), QStringLiteral("http://host/dir/d"));
    EXPECT_EQ(resolved("../../../x/.."), QStringLiteral("http://host/"));
    EXPECT_EQ(resolved("http:a.png"), QStringLiteral("http://host/dir/a.png"));
    EXPECT_EQ(resolved("a:b"), QStringLiteral("a:b"));
}

TEST(UrlTextTest, ForgivesWhatBrowsersForgive)
{
    EXPECT_EQ(resolved(" \n a\nb.png \t"), QStringLiteral("http://host/dir/ab.png"));
    EXPECT_EQ(resolved("\\a\\b.png"), QStringLiteral("http://host/a/b.png"));
    EXPECT_EQ(resolved("HTTP:\\\\HOST:80\\a"), QStringLiteral("http://host/a"));
    EXPECT_EQ(resolved("https:///host//a"), QStringLiteral("https://host//a"));
    EXPECT_EQ(resolved("http://under_score.host/"), QStringLiteral("http://under_score.host/"));
}

TEST(UrlTextTest, EscapesWhatABrowserEscapesAndNothingElse)
{
    EXPECT_EQ(
        resolved("a b|c^{d}[e]'\"`<>.png?a b|c^{d}[e]'\"`<>"),
        QStringLiteral("http://host/dir/a%20b|c^%7Bd%7D[e]'%22%60%3C%3E.png?a%20b|c^{d}[e]%27%22`%3C%3E"));
    EXPECT_EQ(resolved("\u00e9?\u00fc"), QStringLiteral("http://host/dir/%C3%A9?%C3%BC"));
    EXPECT_EQ(resolved("100%.png?%zz%20"), QStringLiteral("http://host/dir/100%.png?%zz%20"));
    EXPECT_EQ(resolved("http://b\u00fccher.de/"), QStringLiteral("http://xn--bcher-kva.de/"));
}

TEST(UrlTextTest, DropsUserNamesPasswordsAndFragments)
{
    EXPECT_EQ(resolved("http://user:pass@word@host:8080/a#b"), QStringLiteral("http://host:8080/a"));
    EXPECT_EQ(platform::addressOfUrl(QUrl(QStringLiteral("https://u:p@host/a b#c"))),
              QStringLiteral("https://host/a%20b"));
}

TEST(UrlTextTest, WhatMeansNoAddressIsEmpty)
{
    EXPECT_EQ(resolved("http://"), QString());
    EXPECT_EQ(resolved("http://a b/"), QString());
    EXPECT_EQ(resolved("http://host:99999/"), QString());
    EXPECT_EQ(resolved("http://[::1/"), QString());
    EXPECT_EQ(absoluteAddress(u"a.png", QString()), QString());
    EXPECT_EQ(absoluteAddress(u"a.png", QStringLiteral("data:text/html,x")), QString());
    EXPECT_EQ(resolved("file:a"), QString());
    EXPECT_EQ(absoluteAddress(QString(16385, u'a'), QStringLiteral("http://host/")), QString());
    EXPECT_EQ(resolved("http://[::1]:81/"), QStringLiteral("http://[::1]:81/"));
}

TEST(UrlTextTest, FileAddressesHaveNoHostOfTheirOwn)
{
    EXPECT_EQ(resolved("file://localhost/a%20b/c", ""), QStringLiteral("file:///a%20b/c"));
    EXPECT_EQ(resolved("file:/a/../b", ""), QStringLiteral("file:///b"));
    EXPECT_EQ(resolved("x y.png", "file:///dir/page.html"), QStringLiteral("file:///dir/x%20y.png"));
    EXPECT_EQ(resolved("//server/share", "file:///dir/page.html"), QStringLiteral("file://server/share"));
}

TEST(UrlTextTest, BecomesAUrlThatMeansTheSame)
{
    const QUrl url = platform::urlOfAddress(QStringLiteral("http://host/100%/%7e?a|b%zz%20"));
    EXPECT_EQ(url.toEncoded(), QByteArray("http://host/100%25/~?a%7Cb%25zz%20"));
    EXPECT_EQ(platform::originOfAddress(QStringLiteral("http://host:81/a/b")),
              QStringLiteral("http://host:81"));
    EXPECT_EQ(platform::originOfAddress(QStringLiteral("file:///a")), QString());
}

TEST(UrlTextTest, TellsKindsApart)
{
    EXPECT_TRUE(platform::isWebAddress(u"https://host/"));
    EXPECT_FALSE(platform::isWebAddress(u"httpx://host/"));
    EXPECT_TRUE(platform::isFileAddress(u"file:///a"));
    EXPECT_TRUE(platform::isDataAddress(u"DATA:,x"));
}

} // namespace
