// The page bridge's codec: the argument encodings, Base64 of the JSON text,
// and messages that do not parse.

#include "os/mobile/media/WebViewExternal.h"

#include "os/ui/UiTestSupport.h"
#include "rt/core/Array.h"
#include "rt/core/PlainObject.h"
#include "rt/json/Json.h"

namespace {

using os::mobile::media::WebViewExternal;

// Checks both directions for each row: the exact JSON text inside the Base64, then the value that
// decode() gives back.
TEST(WebViewExternalCodec, TextArgumentsArePercentEncodedAndOtherValuesStayJson)
{
    const struct {
        rt::Value argument;
        QString wire; // the argument as the JSON text carries it
    } cases[] = {
        {QStringLiteral("a b/é"), "\"a%20b%2Fé\""},
        {QStringLiteral("A-z_0.!~*'()"), "\"A-z_0.!~*'()\""},
        {QStringLiteral("页"), "\"%E9%A1%B5\""},
        {42, "42"},
        {2.5, "2.5"},
        {true, "true"},
        {rt::Value::null(), "null"},
    };
    for (const auto& c : cases) {
        const QString encoded = WebViewExternal::encode({"m", {c.argument}, {}});
        const QString json = QString::fromUtf8(QByteArray::fromBase64(encoded.toLatin1()));
        // The table spells é readably, while the wire carries its two UTF-8 bytes as escapes:
        // "a%20b%2Fé" becomes "a%20b%2F%C3%A9". Rows without é pass through unchanged.
        QString wire = c.wire;
        wire.replace("é", "%C3%A9");
        // The text is compared whole, so the key order counts, and a message without a callback
        // name must carry no key for it.
        EXPECT_EQ(json, "{\"method\":\"m\",\"arguments\":[" + wire + "]}");
        const auto decoded = WebViewExternal::decode(encoded);
        ASSERT_TRUE(decoded);
        ASSERT_EQ(decoded->arguments.size(), 1u);
        // A strict comparison also checks the type: 42 must come back as a number and not as the
        // text "42".
        EXPECT_TRUE(decoded->arguments[0].strictEquals(c.argument)) << json.toStdString();
    }
    const auto record = rt::make<rt::PlainObject>();
    record->set("rootPath", QStringLiteral("file:///a"));
    const auto withReply =
        WebViewExternal::decode(WebViewExternal::encode({"m", {rt::Value(record)}, "[WVMethod]m#0"}));
    ASSERT_TRUE(withReply);
    EXPECT_EQ(withReply->callBack, "[WVMethod]m#0");
    // A string inside an object must also survive the round trip unchanged, colon and slashes
    // included.
    EXPECT_EQ(rt::Json::stringify(withReply->arguments[0]), "{\"rootPath\":\"file:///a\"}");
}

TEST(WebViewExternalCodec, Base64VectorsAndBrokenMessagesAreDropped)
{
    // {"method":"f","arguments":[]} in standard Base64.
    const auto plain = WebViewExternal::decode("eyJtZXRob2QiOiJmIiwiYXJndW1lbnRzIjpbXX0=");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->method, "f");
    EXPECT_TRUE(plain->arguments.empty());
    EXPECT_EQ(WebViewExternal::encode({"f", {}, {}}), "eyJtZXRob2QiOiJmIiwiYXJndW1lbnRzIjpbXX0=");
    // Each input must give an empty result instead of a half-filled message. The last one is
    // well-formed Base64, but its bytes ff fe are not UTF-8, so decoding the Base64 is not enough
    // to accept a message.
    for (const QString& broken : QStringList{"", "!!!!", "eyJtZXRob2QiOiJm", "bm90IGpzb24=", "WzFd", "eyJtZXRob2QiOjF9",
                                             QString::fromLatin1(QByteArray("\xff\xfe").toBase64())})
        EXPECT_FALSE(WebViewExternal::decode(broken)) << broken.toStdString();
}

TEST(WebViewExternalCodec, DecodingRules)
{
    // %3A, %5B and %5D become ":", "[" and "]", and %u4E2D is one UTF-16 unit written in hex. The
    // plus sign is not turned into a space, and "%zz" and the last "%" stay because no hex digits
    // follow.
    EXPECT_EQ(WebViewExternal::unescape("tuoba%3A%5BWVData%5D%u4E2D+%zz%"), "tuoba:[WVData]中+%zz%");
    // Unlike unescape() with its %u form, this reads the escapes as UTF-8 bytes: E4 B8 AD together
    // make one character, and 20 is a space.
    EXPECT_EQ(WebViewExternal::decodeURIComponent("%E4%B8%AD%20"), "中 ");
    EXPECT_EQ(WebViewExternal::decodeURIComponent("100%"), "100%") << "not an encoding: kept";
    EXPECT_EQ(WebViewExternal::decodeURIComponent("%C3"), "%C3") << "a cut UTF-8 sequence: kept";
}

} // namespace
