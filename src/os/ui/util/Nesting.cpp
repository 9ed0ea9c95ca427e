/*
 * Refuses to read further children once m_depth has reached MAX_DEPTH, noting the refusal in
 * m_left and emptying the given list.
 */
#include "os/ui/util/Nesting.h"

#include "rt/log/Log.h"

namespace os::ui::util {

bool Nesting::mayRead(const rt::XmlPtr& container, const QString& element, const rt::IListPtr& children)
{
    // An element without such a child is accepted even at full depth.
    m_left = m_depth >= MAX_DEPTH && container && container->firstChild(element);
    if (!m_left)
        return true;
    static const rt::Logger log = rt::Log::getLogger(QStringLiteral("Nesting"));
    log.warn(QStringLiteral("'{0}' elements nest deeper than {1} levels: the deeper ones are kept unread"), element,
             MAX_DEPTH);
    if (children)
        children->removeAll();
    return false;
}

} // namespace os::ui::util
