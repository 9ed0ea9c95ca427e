/*
 * Checks that a record's address is a web address before passing it to the view manager.
 */
#include "qiv/vesk/components/OutsideLink.h"

#include "os/ui/Surface.h"
#include "os/ui/mvc/ViewManager.h"
#include "rt/log/Log.h"

#include <QUrl>

namespace qiv::vesk::components {

bool OutsideLink::open(const rt::Value& address)
{
    // A null address becomes empty text and fails the host test below.
    const QString text = address.isNullish() ? QString() : address.toString().trimmed();
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // The host test also turns away relative paths and a bare "https:", which names no site.
    if (!url.isValid() || url.host().isEmpty() || (scheme != u"http" && scheme != u"https")) {
        static const rt::Logger log = rt::Log::getLogger(QStringLiteral("OutsideLink"));
        log.warn(QStringLiteral("'{0}' is not a web address: not opened"), text);
        return false;
    }
    os::ui::Surface::viewManager()->openURL(rt::Value(text));
    return true;
}

} // namespace qiv::vesk::components
