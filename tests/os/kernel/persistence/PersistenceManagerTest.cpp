/*
 * Checks where settings go: to the application's own store if it has one, otherwise to the
 * shared-object store on disk. A test installs a surface whose application object may hold a
 * "persistenceManager" property, and the manager looks there for the store it passes its calls to.
 * Storage is directed to a temporary directory for each test. Resetting the singletons plays a
 * program restart, since the objects in memory are dropped while the directory stays.
 */
#include "os/kernel/persistence/PersistenceManager.h"

#include "os/kernel/Kernel.h"
#include "os/kernel/KernelTestSupport.h"
#include "os/kernel/persistence/ShareObjectManager.h"
#include "rt/core/Array.h"
#include "rt/core/Class.h"
#include "rt/core/Error.h"
#include "rt/core/PlainObject.h"
#include "rt/storage/ApplicationStorage.h"

#include <QHash>
#include <QTemporaryDir>

namespace {

using os::kernel::core::Core;
using os::kernel::persistence::IPersistenceManager;
using os::kernel::persistence::PersistenceManager;
using os::kernel::persistence::ShareObjectManager;

// An application's own store: a map that counts its loads and answers
// false to them, as a store with nothing to read ahead does.
class FakeStore : public rt::Object, public IPersistenceManager {
    RT_OBJECT
public:
    // A missing key gives a default-made value, which the tests see as undefined.
    rt::Value getProperty(const QString& key) override { return values.value(key); }
    void setProperty(const QString& key, const rt::Value& value) override { values.insert(key, value); }
    bool load() override
    {
        ++loads;
        return false;
    }
    bool save() override { return saveAnswer; }
    void clear() override { values.clear(); }

    QHash<QString, rt::Value> values;
    int loads = 0;
    // The answer save() gives, which a test can switch to see whether the manager passes it on.
    bool saveAnswer = true;
};

RT_DEFINE_CLASS(FakeStore, "test.persistence::FakeStore", b)
{
    b.base<rt::Object>().implements<IPersistenceManager>();
}

// The top-level application is a plain object here, so that a test decides
// whether it has a "persistenceManager" and what it holds.
class ApplicationSurface : public os::kernel::core::ISurface {
public:
    rt::ObjectPtr application() const override { return app; }
    QSizeF applicationScreenSize() const override { return {320, 480}; }
    os::kernel::core::IApplicationServicesPtr applicationController() const override { return nullptr; }
    // Starts without the "persistenceManager" property. That differs from a property holding null:
    // without it the shared-object store serves, with null there is no store at all.
    rt::PlainObjectPtr app = rt::PlainObject::create();
};

struct PersistenceManagerTest : kerneltest::KernelTest {
    void SetUp() override
    {
        KernelTest::SetUp();
        // Set before a test body runs, so that whatever the shared-object store writes lands in
        // the temporary directory.
        rt::ApplicationStorage::setDirectory(dir.path());
    }
    void TearDown() override
    {
        KernelTest::TearDown();
        // Undone in the reverse order of SetUp(). The directory itself goes later, when the
        // fixture and its member are destroyed.
        rt::ApplicationStorage::reset();
    }

    // Installs an application whose store is `store` (or that has the
    // property with an empty value).
    std::shared_ptr<ApplicationSurface> applicationWith(const rt::Value& store)
    {
        auto surface = std::make_shared<ApplicationSurface>();
        surface->app->set("persistenceManager", store);
        Core::setSurface(surface);
        // Returned so that a test can exchange the store while the application stays installed.
        return surface;
    }

    QTemporaryDir dir;
};

TEST_F(PersistenceManagerTest, TheFacadesHandOutTheOneManager)
{
    const auto manager = PersistenceManager::getInstance();
    EXPECT_EQ(Core::runtime()->persistenceManager(), manager);
    EXPECT_EQ(Core::persistenceManager(), manager);
    EXPECT_EQ(os::kernel::Kernel::persistenceManager(), manager);
}

TEST_F(PersistenceManagerTest, TheApplicationsStoreIsLoadedOnceBeforeTheFirstRead)
{
    const auto store = rt::make<FakeStore>();
    store->values.insert("domain", "vesk");
    applicationWith(store);
    const auto manager = PersistenceManager::getInstance();

    // The write comes first on purpose: the load count must still be 0 after it and become 1 with
    // the first read.
    manager->setProperty("server", "http://a");
    EXPECT_EQ(store->loads, 0) << "a write does not load";
    EXPECT_EQ(manager->getProperty("domain").toString(), "vesk");
    EXPECT_EQ(manager->getProperty("server").toString(), "http://a");
    EXPECT_EQ(store->loads, 1);
    EXPECT_TRUE(manager->load()) << "loaded, though the store answered false";
    EXPECT_EQ(store->loads, 1);

    // Clearing empties the store but does not make it load again.
    manager->clear();
    EXPECT_TRUE(manager->getProperty("domain").isUndefined());
    EXPECT_EQ(store->loads, 1);
    EXPECT_TRUE(manager->save());
    // Unlike load(), save() hands back the store's own answer, so switching it changes the result.
    store->saveAnswer = false;
    EXPECT_FALSE(manager->save());
}

TEST_F(PersistenceManagerTest, TheDelegateIsKeptOnceFoundAndSoughtAgainWhileEmpty)
{
    const auto surface = applicationWith(rt::Value::null());
    const auto manager = PersistenceManager::getInstance();
    // The property exists but is null, so the manager does not turn to the shared-object store.
    // Writes are dropped, reads give undefined, and load() and save() answer false.
    EXPECT_FALSE(manager->delegate());
    manager->setProperty("server", "lost");
    EXPECT_TRUE(manager->getProperty("server").isUndefined());
    EXPECT_FALSE(manager->load());
    EXPECT_FALSE(manager->save());

    const auto first = rt::make<FakeStore>();
    surface->app->set("persistenceManager", first);
    EXPECT_EQ(manager->delegate(), first);
    // A second store put in the same property is ignored, because the search ended when the first
    // was found.
    surface->app->set("persistenceManager", rt::make<FakeStore>());
    EXPECT_EQ(manager->delegate(), first);
    EXPECT_FALSE(first->values.contains("server")) << "the dropped write stays dropped";
}

TEST_F(PersistenceManagerTest, WithoutAStoreOfTheApplicationTheSharedObjectStoreServes)
{
    for (const bool withApplication : {false, true}) {
        // The delegate is kept once found, so each round needs a new manager. The first round has
        // no surface, the second a surface whose application lacks the property.
        rt::Singletons::resetAll();
        if (withApplication)
            Core::setSurface(std::make_shared<ApplicationSurface>());
        EXPECT_EQ(PersistenceManager::getInstance()->delegate(), ShareObjectManager::getInstance()) << withApplication;
    }
}

TEST_F(PersistenceManagerTest, SettingsSurviveARestartWithoutSave)
{
    {
        const auto manager = PersistenceManager::getInstance();
        manager->setProperty("classification", "user");
        // An array is stored besides the text to show that it comes back from storage as an array
        // and not as its string form.
        manager->setProperty("audits", rt::Array::of({1, 2}));
        EXPECT_EQ(manager->getProperty("classification").toString(), "user");
        EXPECT_EQ(manager->getProperty("audits").as<rt::Array>()->join(), "1,2");
    }
    // The inner block has already released its pointer to the old manager, so what is read next
    // must come from storage.
    rt::Singletons::resetAll(); // the program ends and starts again
    const auto manager = PersistenceManager::getInstance();
    EXPECT_EQ(manager->getProperty("classification").toString(), "user");
    EXPECT_EQ(manager->getProperty("audits").as<rt::Array>()->join(), "1,2");
    // The manager answers true here although the shared-object store's own load() gives false, as
    // the last test shows.
    EXPECT_TRUE(manager->load());
    EXPECT_FALSE(manager->save()) << "the shared-object store answers false";

    manager->clear();
    EXPECT_TRUE(ShareObjectManager::getInstance()->getPersistenceObject()->data()->keys().isEmpty());
    EXPECT_TRUE(manager->getProperty("classification").isUndefined());
    // A second restart shows that clearing reached the stored data and not just the objects in
    // memory.
    rt::Singletons::resetAll();
    EXPECT_TRUE(PersistenceManager::getInstance()->getProperty("classification").isUndefined());
}

TEST_F(PersistenceManagerTest, TheSharedObjectStoreIsTheLocalStorePersistenceAtTheRoot)
{
    const auto shared = ShareObjectManager::getInstance();
    // Compares pointers: the same name and path must yield the one shared object, not an equal
    // copy.
    EXPECT_EQ(shared->getPersistenceObject(), rt::SharedObject::getLocal(ShareObjectManager::PERSISTENCE, "/"));
    EXPECT_EQ(shared->getLocalObject("persistence"), shared->getPersistenceObject());
    EXPECT_FALSE(shared->load());
    EXPECT_THROW(shared->getRemoteObject("persistence"), rt::UnsupportedError);
}

} // namespace
