#pragma once

#include "os/kernel/persistence/IPersistenceManager.h"
#include "rt/core/Object.h"

namespace os::kernel::persistence {

// The system's settings store. It keeps no values itself: it hands every
// operation to a delegate, the top-level application's own store when the
// application offers one as its property "persistenceManager", else the
// ShareObjectManager. The delegate is chosen on first need and kept once
// found; the delegate is loaded once, before the first read.
class PersistenceManager : public rt::Object, public IPersistenceManager {
    RT_OBJECT
public:
    static std::shared_ptr<PersistenceManager> getInstance();

    // Chosen again at every read until one is found.
    IPersistenceManagerPtr delegate();

    // Loads the delegate first when it has not been loaded yet; without a
    // delegate, nothing.
    rt::Value getProperty(const QString& key) override;
    // Without loading first.
    void setProperty(const QString& key, const rt::Value& value) override;
    // Loads the delegate once, whatever it answers; true from then on; false
    // without a delegate.
    bool load() override;
    // The delegate's answer; false without one.
    bool save() override;
    // Empties the delegate; whether it was loaded stays as it was.
    void clear() override;

private:
    IPersistenceManagerPtr chooseDelegate() const;

    IPersistenceManagerPtr m_delegate;
    bool m_loaded = false;
};

using PersistenceManagerPtr = std::shared_ptr<PersistenceManager>;

} // namespace os::kernel::persistence
