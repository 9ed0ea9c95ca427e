// Page bridge messages come from the page: decoding never throws, and a
// message that decodes encodes to a text that decodes to the same message.

#include "os/mobile/media/WebViewExternal.h"
#include "rt/json/Json.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using os::mobile::media::WebViewExternal;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromLatin1(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto message = WebViewExternal::decode(text);
    WebViewExternal::unescape(QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    if (!message)
        return 0;
    const auto again = WebViewExternal::decode(WebViewExternal::encode(*message));
    if (!again || again->method != message->method || again->callBack != message->callBack ||
        again->arguments.size() != message->arguments.size())
        std::abort();
    for (std::size_t i = 0; i < message->arguments.size(); ++i)
        if (rt::Json::stringify(again->arguments[i]) != rt::Json::stringify(message->arguments[i]))
            std::abort();
    return 0;
}
