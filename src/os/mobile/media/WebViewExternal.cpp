/*
 * Carries calls between the app and the page as encoded messages. Outgoing calls go through
 * `call`, which registers a reply callback when one is given, encodes the message and loads it
 * into the web view as a script address. Incoming text enters at `parseCallBack`, which decodes
 * it, looks the method up in the same table that holds app functions and reply callbacks, runs it
 * and sends the result back through `call`. Both directions share the one codec, so a change in
 * `encode` needs its counterpart in `decode`.
 */
#include "os/mobile/media/WebViewExternal.h"

#include "os/mobile/media/WebView.h"
#include "rt/core/Array.h"
#include "rt/core/Class.h"
#include "rt/core/Error.h"
#include "rt/core/PlainObject.h"
#include "rt/json/Json.h"
#include "rt/log/Log.h"

#include <QStringDecoder>
#include <QUrl>

namespace os::mobile::media {

RT_DEFINE_CLASS(WebViewExternal, "os.mobile.media::WebViewExternal", b)
{
    b.base<rt::EventDispatcher>();
}

namespace {

const QString JAVASCRIPT_CALL = QStringLiteral("javascript:WebView.doCall('");

// Converts only the strings at the top level of the list. A string inside an array or object
// argument passes through untouched, in both directions.
rt::ValueList mapTexts(const rt::ValueList& values, QString (*convert)(const QString&))
{
    rt::ValueList out;
    out.reserve(values.size());
    for (const rt::Value& value : values)
        out.push_back(value.isString() ? rt::Value(convert(value.stringValue())) : value);
    return out;
}

int hexValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

// The value of `count` hex digits at `at`, or -1.
int hexAt(const QString& text, qsizetype at, int count)
{
    // Checked before any character is read, so callers may pass a position at or past the end of
    // the text.
    if (at + count > text.size())
        return -1;
    int value = 0;
    for (int i = 0; i < count; ++i) {
        const int digit = hexValue(text[at + i]);
        if (digit < 0)
            return -1;
        // For "2F" the value goes 0, 2, then 2 * 16 + 15 = 47. Four digits give at most 65535.
        value = value * 16 + digit;
    }
    return value;
}

} // namespace

WebViewExternal::WebViewExternal(WebView* owner) : m_owner(owner) {}

WebViewExternal::~WebViewExternal() = default;

void WebViewExternal::call(const QString& method, Function callback, const rt::ValueList& arguments)
{
    Message message{method, arguments, {}};
    if (callback) {
        // The first call of "getSize" with a callback registers "[WVMethod]getSize#0". The
        // callback goes into the table before the page is loaded, so that a reply finds it however
        // early it comes.
        message.callBack = WV_METHOD + method + u'#' + QString::number(m_nextReply++);
        addCallback(message.callBack, std::move(callback));
    }
    // Base64 holds no quote or backslash, so the message cannot end the single-quoted script
    // string early. With the web view gone nothing is sent.
    if (const auto owner = m_owner.lock())
        owner->loadURL(JAVASCRIPT_CALL + encode(message) + QStringLiteral("')"));
}

void WebViewExternal::addCallback(const QString& name, Function fn)
{
    if (fn)
        m_functions.insert(name, std::move(fn));
    else
        m_functions.remove(name);
}

void WebViewExternal::parseCallBack(const QString& encoded)
{
    const std::optional<Message> message = decode(encoded);
    if (!message)
        return;
    rt::trace(QStringLiteral("_serializeObject => ") + message->method);
    const auto found = m_functions.constFind(message->method);
    if (found == m_functions.constEnd())
        return;
    // A copy, because the entry may be removed just below and the function itself may add or
    // remove callbacks while it runs.
    const Function fn = found.value();
    // A reply's name is its call's own: it answers once.
    if (message->method.startsWith(WV_METHOD) && message->method.contains(u'#'))
        m_functions.remove(message->method);
    rt::Value result = fn(message->arguments);
    // The answer goes out as a call without a callback, so it asks for no answer in turn and the
    // exchange ends here. JSON has no undefined, hence the null.
    if (!message->callBack.isEmpty())
        call(message->callBack, {}, {result.isUndefined() ? rt::Value::null() : result});
}

QString WebViewExternal::encode(const Message& message)
{
    const auto record = rt::make<rt::PlainObject>();
    record->set(QStringLiteral("method"), message.method);
    record->set(QStringLiteral("arguments"),
                rt::Value(rt::Array::create(mapTexts(message.arguments, &encodeURIComponent))));
    if (!message.callBack.isEmpty())
        record->set(QStringLiteral("callBack"), message.callBack);
    return QString::fromLatin1(rt::Json::stringify(rt::Value(record)).toUtf8().toBase64());
}

std::optional<WebViewExternal::Message> WebViewExternal::decode(const QString& encoded)
{
    const auto bytes =
        QByteArray::fromBase64Encoding(encoded.trimmed().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!bytes)
        return std::nullopt;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // `decode` converts lazily: the work happens on assignment to the QString, so `hasError` means
    // something only after this line.
    const QString text = utf8.decode(*bytes);
    if (utf8.hasError())
        return std::nullopt;
    rt::Value parsed;
    try {
        parsed = rt::Json::parse(text);
    } catch (const rt::Error&) {
        return std::nullopt;
    }
    const auto record = parsed.as<rt::PlainObject>();
    if (!record)
        return std::nullopt;
    const rt::Value method = record->get(QStringLiteral("method"));
    if (!method.isString())
        return std::nullopt;
    Message message{method.stringValue(), {}, {}};
    if (const auto list = record->get(QStringLiteral("arguments")).as<rt::Array>())
        message.arguments = mapTexts(list->items(), &decodeURIComponent);
    if (const rt::Value callBack = record->get(QStringLiteral("callBack")); callBack.isString())
        message.callBack = callBack.stringValue();
    return message;
}

QString WebViewExternal::encodeURIComponent(const QString& text)
{
    // Qt already leaves letters, digits, "-", ".", "_" and "~" alone; the second argument adds the
    // other marks that ECMAScript keeps. "a b&c" becomes "a%20b%26c".
    return QString::fromLatin1(QUrl::toPercentEncoding(text, QByteArrayLiteral("!~*'()")));
}

QString WebViewExternal::decodeURIComponent(const QString& text)
{
    // Only whole, valid UTF-8 sequences of %XX decode; anything else stays as it came.
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'%') {
            // "%C3%A9" yields the bytes C3 and A9, which decode together to one "é" at the end. A
            // stray sign, as in "100%", returns the whole text unchanged. The skip of 2 and the
            // loop's own step pass the three characters.
            const int value = hexAt(text, i + 1, 2);
            if (value < 0)
                return text;
            bytes.append(static_cast<char>(value));
            i += 2;
        } else if (text[i].unicode() < 0x80) {
            bytes.append(static_cast<char>(text[i].unicode()));
        } else {
            return text;
        }
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = utf8.decode(bytes);
    return utf8.hasError() ? text : decoded;
}

// Each escape gives one UTF-16 unit, not a UTF-8 byte: "%u0041" and "%41" both give "A", while
// "%C3%A9" gives two characters. A malformed escape keeps its "%" and reading goes on with the
// next character.
QString WebViewExternal::unescape(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'%') {
            if (i + 1 < text.size() && text[i + 1] == u'u') {
                if (const int code = hexAt(text, i + 2, 4); code >= 0) {
                    out.append(QChar(static_cast<char16_t>(code)));
                    i += 5;
                    continue;
                }
            }
            if (const int code = hexAt(text, i + 1, 2); code >= 0) {
                out.append(QChar(static_cast<char16_t>(code)));
                i += 2;
                continue;
            }
        }
        out.append(text[i]);
    }
    return out;
}

} // namespace os::mobile::media
