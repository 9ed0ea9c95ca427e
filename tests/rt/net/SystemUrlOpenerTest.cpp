/*
 * Covers turning request variables into a query string and handing a request to whichever opener
 * is installed. No real browser is involved: a recording opener notes the calls and supplies the
 * answer.
 */
#include "rt/net/SystemUrlOpener.h"

#include "support/RecordingUrlOpener.h"

#include <gtest/gtest.h>

namespace {

using Variables = QList<std::pair<QString, QString>>;

struct AddressCase {
    const char* url;
    Variables variables;
    const char* address;
};

TEST(SystemUrlOpenerTest, PutsEncodedVariablesIntoTheQuery)
{
    // Variables join an existing query with "&" and otherwise start one with "?", and a fragment
    // stays last: p#top becomes p?a=1#top. Names and values are percent-encoded as UTF-8, so "é"
    // gives %C3%A9. Without variables the address is left as it is.
    const AddressCase cases[] = {
        {"http://h/p", {}, "http://h/p"},
        {"http://h/p", {{"a", "1"}}, "http://h/p?a=1"},
        {"http://h/p?x=0", {{"a", "1"}}, "http://h/p?x=0&a=1"},
        // No value adds a parameter, and none ends the query or the address.
        {"http://h/p", {{"a", "1&b=2"}, {"c", u8"é"}}, "http://h/p?a=1%26b%3D2&c=%C3%A9"},
        {"http://h/p", {{"a b", "x#y?z/w"}}, "http://h/p?a%20b=x%23y%3Fz%2Fw"},
        {"http://h/p#top", {{"a", "1"}}, "http://h/p?a=1#top"},
        {"tel:100", {}, "tel:100"},
    };
    for (const AddressCase& c : cases)
        EXPECT_EQ(rt::SystemUrlOpener::addressWithQuery(QString::fromUtf8(c.url), c.variables),
                  QString::fromUtf8(c.address))
            << c.url;
}

TEST(SystemUrlOpenerTest, OpensThroughTheInstalledOpenerOnly)
{
    rt::HttpRequest request;
    request.url = QStringLiteral("http://h/p");
    // With no opener installed the request is declined with false instead of failing.
    EXPECT_FALSE(rt::SystemUrlOpener::open(request));
    {
        testsupport::RecordingUrlOpener::Installed opener;
        EXPECT_TRUE(rt::SystemUrlOpener::open(request));
        request.method = rt::HttpRequest::POST;
        request.variables = {{QStringLiteral("a"), QStringLiteral("1")}};
        // open() passes on the opener's answer, so a refusal reaches the caller although the call
        // was recorded.
        opener->answer = false;
        EXPECT_FALSE(rt::SystemUrlOpener::open(request, QStringLiteral("news")));
        // Without a window name the target is _blank.
        EXPECT_EQ(opener->opened,
                  QStringList({QStringLiteral("GET http://h/p _blank"), QStringLiteral("POST http://h/p news")}));
        // The opener receives the variables separately and the address stays plain, so adding them
        // to the query is left to it.
        EXPECT_EQ(opener->requests.last().variables, request.variables);
    }
    // Leaving the scope took the recording opener out again.
    EXPECT_FALSE(rt::SystemUrlOpener::installed());
}

} // namespace
