#include "os/ui/util/Nesting.h"

#include "rt/log/Log.h"

namespace os::ui::util {

bool Nesting::refuses(int depth, const rt::XmlPtr& container, const QString& element)
{
    if (depth < MAX_DEPTH || !container || !container->firstChild(element))
        return false;
    static const rt::Logger log = rt::Log::getLogger(QStringLiteral("Nesting"));
    log.warn(QStringLiteral("'{0}' elements nest deeper than {1} levels: the deeper ones are kept unread"), element,
             MAX_DEPTH);
    return true;
}

} // namespace os::ui::util
