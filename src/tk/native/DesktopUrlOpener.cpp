/*
 * Hands GET requests to the desktop, with the request's variables in the address, and answers
 * false for what it does not take.
 */
#include "tk/native/DesktopUrlOpener.h"

#include <QDesktopServices>
#include <QUrl>

namespace tk {

void DesktopUrlOpener::install()
{
    rt::SystemUrlOpener::install(std::make_shared<DesktopUrlOpener>());
}

bool DesktopUrlOpener::openRequest(const rt::HttpRequest& request, const QString& window)
{
    Q_UNUSED(window);
    if (request.method.compare(rt::HttpRequest::GET, Qt::CaseInsensitive) != 0)
        return false;
    // Strict parsing refuses malformed text instead of repairing it.
    const QUrl url(addressWithQuery(request.url, request.variables), QUrl::StrictMode);
    if (!url.isValid() || url.isRelative())
        return false;
    return QDesktopServices::openUrl(url);
}

} // namespace tk
