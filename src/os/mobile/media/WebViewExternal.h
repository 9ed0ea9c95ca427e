#pragma once

#include "rt/core/Value.h"
#include "rt/core/WeakRef.h"
#include "rt/events/EventDispatcher.h"

#include <QHash>

#include <functional>
#include <optional>

namespace os::mobile::media {

class WebView;

// The app side of the page bridge. A call either way is a JSON message
// {"method", "arguments", "callBack"?} carried as Base64 of its UTF-8 text;
// text arguments travel percent-encoded (encodeURIComponent), other values
// as plain JSON. The app reaches the page by loading
// "javascript:WebView.doCall('<base64>')"; the page reaches the app by moving
// to "tuoba:[WVData]<base64>" ("about:" on iPhones), which the web view
// cancels and hands to parseCallBack.
//
// Every app call that wants a reply registers its callback under a name of
// its own, "[WVMethod]" + method + "#" + n, which the page echoes as the
// reply's method; so overlapping calls of one page method each reach their
// own callback. That name is dropped once its reply has run.
//
// Owned by its web view, which it sees weakly.
class WebViewExternal : public rt::EventDispatcher {
    RT_OBJECT
public:
    static inline const QString WV_DATA = QStringLiteral("[WVData]");
    static inline const QString WV_METHOD = QStringLiteral("[WVMethod]");

    // An app function callable from the page, or a reply callback: it gets
    // the (decoded) arguments and answers the reply's value (undefined or
    // null for none).
    using Function = std::function<rt::Value(const rt::ValueList& arguments)>;

    struct Message {
        QString method;
        rt::ValueList arguments;
        // Empty when no reply is wanted.
        QString callBack;
    };

    explicit WebViewExternal(WebView* owner = nullptr);
    ~WebViewExternal() override;

    void call(const QString& method, Function callback = {}, const rt::ValueList& arguments = {});
    // A later registration under the same name replaces the earlier one.
    void addCallback(const QString& name, Function fn);
    bool hasCallback(const QString& name) const { return m_functions.contains(name); }
    // A page message (the Base64 text): run the function it names and answer
    // it when it asks. Broken Base64 or JSON, or an unknown function, is
    // dropped without a reply.
    void parseCallBack(const QString& encoded);

    // --- The message codec (shared by both directions)
    // Base64 of the message's JSON, text arguments percent-encoded.
    static QString encode(const Message& message);
    // None for broken Base64, UTF-8 or JSON, or a message without a method
    // text; text arguments come back percent-decoded.
    static std::optional<Message> decode(const QString& encoded);
    // The ECMAScript encodeURIComponent and decodeURIComponent rules
    // (decoding keeps a text that is not a valid encoding as it is).
    static QString encodeURIComponent(const QString& text);
    static QString decodeURIComponent(const QString& text);
    // The ECMAScript unescape rule: %XX and %uXXXX.
    static QString unescape(const QString& text);

private:
    rt::WeakRef<WebView> m_owner;
    QHash<QString, Function> m_functions;
    quint64 m_nextReply = 0;
};

using WebViewExternalPtr = std::shared_ptr<WebViewExternal>;

} // namespace os::mobile::media
