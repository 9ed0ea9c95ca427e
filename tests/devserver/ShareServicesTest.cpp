// The stand-ins of the sign-in and share services: the authorise page's
// redirect, one-time codes, tokens that the status calls require, and what
// each request is recorded as.

#include "devserver/ShareServices.h"

#include <QUrl>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace {

using devserver::HttpServerRequest;
using devserver::ShareServices;

// Builds a request in memory, so the cases need no socket. The query is the raw encoded text
// without its question mark. A form that isn't empty becomes the body together with the content
// type that marks it as one; an empty form sets neither.
HttpServerRequest request(const QByteArray& method, const QString& path, const QByteArray& query = {},
                          const QByteArray& form = {})
{
    HttpServerRequest r;
    r.method = method;
    r.path = path.toUtf8();
    r.query = query;
    if (!form.isEmpty()) {
        r.headers.emplace_back("content-type", "application/x-www-form-urlencoded");
        r.body = form;
    }
    return r;
}

// Names are compared exactly, upper and lower case included, and the first match wins. An absent
// header gives an empty array, so the checks on it fail instead of crashing.
QByteArray header(const devserver::HttpServerResponse& response, const QByteArray& name)
{
    for (const auto& [key, value] : response.headers)
        if (key == name)
            return value;
    return {};
}

TEST(ShareServicesTest, TheAuthorisePageIssuesOneTimeCodesForTokensThatTheStatusCallsRequire)
{
    ShareServices services;
    // The redirect address is percent-encoded so that its own "?x=1" isn't read as part of the
    // outer query. Decoded, it already has a query, to which the code and the state must be added.
    const auto redirect =
        services.handle(request("GET", ShareServices::AUTHORIZE_PATH,
                                "client_id=k&redirect_uri=https%3A%2F%2Fr.example%2Fback%3Fx%3D1&state=s1"));
    ASSERT_TRUE(redirect);
    EXPECT_EQ(redirect->status, 302);
    const QUrl back(QString::fromUtf8(header(*redirect, "Location")));
    EXPECT_EQ(back.toString(QUrl::RemoveQuery), "https://r.example/back");
    const QUrlQuery query(back.query());
    EXPECT_EQ(query.queryItemValue(QStringLiteral("x")), "1") << "the redirect's own query stays";
    EXPECT_EQ(query.queryItemValue(QStringLiteral("state")), "s1");
    const QByteArray code = query.queryItemValue(QStringLiteral("code")).toUtf8();
    ASSERT_FALSE(code.isEmpty());

    const auto token =
        services.handle(request("POST", ShareServices::TOKEN_PATH, {}, "client_secret=s+1&code=" + code));
    ASSERT_TRUE(token);
    EXPECT_EQ(token->status, 200);
    EXPECT_TRUE(token->body.contains("access_token"));
    EXPECT_EQ(services.handle(request("POST", ShareServices::TOKEN_PATH, {}, "code=" + code))->status, 400)
        << "a code serves once";
    ASSERT_EQ(services.issuedTokens().size(), 1);
    const QByteArray issued = services.issuedTokens().values().first().toUtf8();

    EXPECT_EQ(services.handle(request("POST", ShareServices::UPDATE_PATH, {}, "status=a&access_token=forged"))->status,
              401);
    EXPECT_EQ(
        services.handle(request("POST", ShareServices::UPDATE_PATH, {}, "status=a+b&access_token=" + issued))->status,
        200);
    EXPECT_FALSE(services.handle(request("GET", QStringLiteral("/index.html")))) << "not one of its paths";

    // Refused calls are recorded too: the forged one (401) comes first and the accepted one (200)
    // last.
    const auto got = services.receivedAt(ShareServices::UPDATE_PATH);
    ASSERT_EQ(got.size(), 2);
    EXPECT_EQ(got.last().field(QStringLiteral("status")), "a b");
    // The names keep the order in which the form sent them, not the alphabetical one.
    EXPECT_EQ(got.last().fieldNames(), (QStringList{"status", "access_token"}));
    // The "+" of the form's "s+1" stands for a space. The first recorded token call is the one
    // that carried the secret.
    EXPECT_EQ(services.receivedAt(ShareServices::TOKEN_PATH).first().field(QStringLiteral("client_secret")), "s 1");

    services.answerWith(ShareServices::TENCENT_ADD_PATH, 500, "down");
    EXPECT_EQ(services.handle(request("POST", ShareServices::TENCENT_ADD_PATH, {}, "format=xml"))->status, 500);
    // Clearing drops the set answer along with the records: the same call gives 500 before it and
    // 200 after.
    services.clear();
    EXPECT_TRUE(services.received().isEmpty());
    EXPECT_EQ(services.handle(request("POST", ShareServices::TENCENT_ADD_PATH, {}, "format=xml"))->status, 200);
}

} // namespace
