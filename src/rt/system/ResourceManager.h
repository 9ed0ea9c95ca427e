#pragma once

#include "rt/events/EventDispatcher.h"

#include <QStringList>

namespace rt {

// The process-wide resource manager, as far as the framework uses it: the
// locale chain, the ordered list of locale names that decides whose texts
// are shown. A change of the chain is announced with a "change" event.
//
// The chain starts as "en_US" alone, the locale the program's own texts are
// written in.
class ResourceManager final : public EventDispatcher {
    RT_OBJECT
public:
    ResourceManager();
    static std::shared_ptr<ResourceManager> getInstance();

    const QStringList& localeChain() const { return m_localeChain; }
    // Setting the chain it already has changes nothing and announces nothing.
    void setLocaleChain(const QStringList& chain);

private:
    QStringList m_localeChain;
};

using ResourceManagerPtr = std::shared_ptr<ResourceManager>;

} // namespace rt
