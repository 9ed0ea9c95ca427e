/*
 * Keeps settings as entries of the data object of one local shared object. Reads, writes, save()
 * and clear() all reach it through getPersistenceObject(), so they meet the same name and path. No
 * handle is held between calls, and the manager has no fields of its own.
 */
#include "os/kernel/persistence/ShareObjectManager.h"

#include "os/kernel/lang/UnsupportedError.h"
#include "os/kernel/util/ObjectUtils.h"
#include "rt/core/Singletons.h"

namespace os::kernel::persistence {

RT_DEFINE_CLASS(ShareObjectManager, "os.kernel.persistence::ShareObjectManager", b)
{
    b.base<rt::Object>().implements<IPersistenceManager>().noFactory().staticMethod(
        "getInstance", [](const rt::ValueList&) { return rt::Value(ShareObjectManager::getInstance()); });
}

std::shared_ptr<ShareObjectManager> ShareObjectManager::getInstance()
{
    static std::shared_ptr<ShareObjectManager> instance;
    if (!instance) {
        instance = rt::make<ShareObjectManager>();
        // Registers the function that releases the shared instance; a later getInstance() makes a
        // new one.
        rt::Singletons::onCreated([] { instance.reset(); });
    }
    return instance;
}

rt::SharedObjectPtr ShareObjectManager::getLocalObject(const QString& name, const QString& localPath, bool) const
{
    return rt::SharedObject::getLocal(name, localPath);
}

// Throws whatever the arguments are, so no caller ever gets a null object back.
rt::ObjectPtr ShareObjectManager::getRemoteObject(const QString&, const QString&, bool, bool) const
{
    throw lang::UnsupportedError(QStringLiteral("Remote shared objects are not supported."));
}

rt::SharedObjectPtr ShareObjectManager::getPersistenceObject() const
{
    return getLocalObject(PERSISTENCE, QStringLiteral("/"));
}

rt::Value ShareObjectManager::getProperty(const QString& key)
{
    return getPersistenceObject()->data()->get(key);
}

void ShareObjectManager::setProperty(const QString& key, const rt::Value& value)
{
    getPersistenceObject()->data()->set(key, value);
}

bool ShareObjectManager::load()
{
    // PersistenceManager::load() ignores this answer, so false does not stop it from counting the
    // store as loaded.
    return false;
}

bool ShareObjectManager::save()
{
    getPersistenceObject()->flush();
    // The answer is fixed and says nothing about the outcome of the flush;
    // PersistenceManager::save() passes it on as it is.
    return false;
}

void ShareObjectManager::clear()
{
    // Takes the entries out of the data object and leaves the shared object itself in place, so it
    // can be written to again at once.
    util::ObjectUtils::removeAllProperties(rt::Value(getPersistenceObject()->data()));
}

} // namespace os::kernel::persistence
