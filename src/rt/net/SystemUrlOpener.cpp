/*
 * Keeps one process-wide opener that open() forwards to, and builds addresses with a query for
 * callers that need one.
 */
#include "rt/net/SystemUrlOpener.h"

#include "rt/net/HttpClient.h"

namespace rt {

namespace {

SystemUrlOpenerPtr& current()
{
    static SystemUrlOpenerPtr opener;
    return opener;
}

} // namespace

bool SystemUrlOpener::open(const HttpRequest& request, const QString& window)
{
    // The local copy keeps the opener alive during the call, even if install() replaces it
    // meanwhile.
    const SystemUrlOpenerPtr opener = current();
    return opener && opener->openRequest(request, window);
}

void SystemUrlOpener::install(SystemUrlOpenerPtr opener)
{
    current() = std::move(opener);
}

SystemUrlOpenerPtr SystemUrlOpener::installed()
{
    return current();
}

QString SystemUrlOpener::addressWithQuery(const QString& url, const QList<std::pair<QString, QString>>& variables)
{
    if (variables.isEmpty())
        return url;
    // The fragment is cut off first, so a "?" inside it does not count as a query: "page?a=1#top"
    // with b=2 gives "page?a=1&b=2#top".
    const qsizetype hash = url.indexOf(u'#');
    const QString address = hash < 0 ? url : url.left(hash);
    const QString fragment = hash < 0 ? QString() : url.mid(hash);
    const QChar separator = address.contains(u'?') ? u'&' : u'?';
    return address + separator + QString::fromLatin1(HttpClient::encodeVariables(variables)) + fragment;
}

} // namespace rt
