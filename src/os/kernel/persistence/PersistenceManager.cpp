/*
 * Routes settings to whichever store is in charge and sees to it that this store is loaded before
 * it is read. Each operation first asks delegate(), which calls chooseDelegate() while none is
 * held. The loaded flag belongs to this object and is set in load() alone, so reads after the
 * first go straight to the store.
 */
#include "os/kernel/persistence/PersistenceManager.h"

#include "os/kernel/core/Core.h"
#include "os/kernel/persistence/ShareObjectManager.h"
#include "rt/core/Class.h"
#include "rt/core/Singletons.h"

namespace os::kernel::persistence {

namespace {
const QString kApplicationStore = QStringLiteral("persistenceManager");
} // namespace

RT_DEFINE_CLASS(PersistenceManager, "os.kernel.persistence::PersistenceManager", b)
{
    b.base<rt::Object>().implements<IPersistenceManager>().noFactory().staticMethod(
        "getInstance", [](const rt::ValueList&) { return rt::Value(PersistenceManager::getInstance()); });
}

std::shared_ptr<PersistenceManager> PersistenceManager::getInstance()
{
    static std::shared_ptr<PersistenceManager> instance;
    if (!instance) {
        instance = rt::make<PersistenceManager>();
        // The registered function drops this instance, and with it the chosen delegate and the
        // loaded flag; the next getInstance() starts afresh.
        rt::Singletons::onCreated([] { instance.reset(); });
    }
    return instance;
}

IPersistenceManagerPtr PersistenceManager::delegate()
{
    // A null choice is not kept, so an application that offers its store later can still be found.
    if (!m_delegate)
        m_delegate = chooseDelegate();
    return m_delegate;
}

// A value under "persistenceManager" that is not a store counts as none.
IPersistenceManagerPtr PersistenceManager::chooseDelegate() const
{
    const rt::ObjectPtr application = core::Core::application();
    // Once the application has the property, its value decides: if it is not a store the answer is
    // null, with no fall back to ShareObjectManager.
    if (application && application->containsProperty(kApplicationStore))
        return application->readProperty(kApplicationStore).as<IPersistenceManager>();
    return ShareObjectManager::getInstance();
}

rt::Value PersistenceManager::getProperty(const QString& key)
{
    const IPersistenceManagerPtr store = delegate();
    if (!store)
        return {};
    // Has to come before the read below, as a store may hold nothing until it is loaded.
    if (!m_loaded)
        load();
    return store->getProperty(key);
}

void PersistenceManager::setProperty(const QString& key, const rt::Value& value)
{
    // The loaded flag is left alone, so the first read after a write still calls the store's
    // load().
    if (const IPersistenceManagerPtr store = delegate())
        store->setProperty(key, value);
}

bool PersistenceManager::load()
{
    const IPersistenceManagerPtr store = delegate();
    if (!store)
        return false;
    if (!m_loaded) {
        // The store's answer is ignored on purpose of the rule that loading happens once:
        // ShareObjectManager answers false here, yet the flag is set and this method returns true.
        store->load();
        m_loaded = true;
    }
    return m_loaded;
}

bool PersistenceManager::save()
{
    const IPersistenceManagerPtr store = delegate();
    return store ? store->save() : false;
}

void PersistenceManager::clear()
{
    if (const IPersistenceManagerPtr store = delegate())
        store->clear();
}

} // namespace os::kernel::persistence
