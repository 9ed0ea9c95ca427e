#pragma once

#include "os/kernel/extension/IExtensionManager.h"
#include "os/kernel/net/NetworkManager.h"
#include "rt/events/EventDispatcher.h"

// Stand-ins for the classes that the platform layers define and the
// application context names; tests register them under their own names.
namespace kerneltest {

// A plain made object with one declared property.
class Item : public rt::Object {
    RT_OBJECT
public:
    QString label;
};

class Gizmo : public Item {
    RT_OBJECT
};

// Answers `udid` (and counts the calls).
class FakeSystemContext : public rt::EventDispatcher, public os::kernel::extension::ISystemContext {
    RT_OBJECT
public:
    static inline QStringList udids;

    QString extension() const override { return m_extension; }
    void setExtension(const QString& extension) override { m_extension = extension; }
    QString type() const override { return QStringLiteral("system"); }
    void setType(const QString&) override {}
    rt::Value scriptData() const override { return rt::Value::null(); }
    void setScriptData(const rt::Value&) override {}
    rt::Value call(const QString&, const rt::ValueList& = {}) override { return {}; }
    void initialize(const rt::Value& = rt::Value()) override {}
    void finalize(const rt::Value& = rt::Value()) override {}

    rt::Value open(const rt::Value&, const rt::Value& = rt::Value::null(), const rt::Value& = rt::Value::null(),
                   const rt::Value& = rt::Value::null()) override
    {
        return {};
    }
    rt::Value close(const rt::Value&, bool = false) override { return {}; }
    // The next of `udids`, or "" when they are used up.
    QString getUdid() override { return udids.isEmpty() ? QStringLiteral("") : udids.takeFirst(); }
    bool scheduleLocalNotification(const QString&, double) override { return false; }
    bool presentLocalNotificationNow(const QString&) override { return false; }
    bool cancelAllLocalNotifications() override { return false; }
    int getApplicationIconBadgeNumber() override { return 0; }
    bool setApplicationIconBadgeNumber(int, bool = false) override { return false; }

private:
    QString m_extension;
};

class FakeExtensionManager : public rt::EventDispatcher, public os::kernel::extension::IExtensionManager {
    RT_OBJECT
public:
    static inline int made = 0;
    FakeExtensionManager() : FakeExtensionManager(rt::make<FakeSystemContext>()) {}

    os::kernel::extension::IExtensionPtr getExtension(const QString& = QString()) override { return nullptr; }
    os::kernel::extension::IExtensionContextPtr getContext(const QString&) override { return m_system; }
    os::kernel::extension::ISystemContextPtr systemContext() override { return m_system; }
    os::kernel::extension::IContactContextPtr contactContext() override { return nullptr; }

protected:
    // A manager whose native layer is `system` (a test's own kind).
    explicit FakeExtensionManager(os::kernel::extension::ISystemContextPtr system) : m_system(std::move(system))
    {
        ++made;
    }

private:
    os::kernel::extension::ISystemContextPtr m_system;
};

// The device layer's network manager extends the kernel's.
class FakeNetworkManager : public os::kernel::net::NetworkManager {
    RT_OBJECT
};

// What a platform manager can be named as in a test's "managerFactory".
inline QString managerFactoryDefinition(const QString& entries)
{
    return QStringLiteral("<object id=\"managerFactory\" class=\"os.kernel.lang.Factory\"><property "
                          "name=\"types\"><dictionary>%1</dictionary></property></object>")
        .arg(entries);
}

inline const QString kDoubles = managerFactoryDefinition(
    QStringLiteral("<entry key=\"extensionManager\" value=\"test.kernel.FakeExtensionManager\"/>"
                   "<entry key=\"networkManager\" value=\"test.kernel.FakeNetworkManager\"/>"
                   "<entry key=\"processManager\" value=\"test.kernel.Item\"/>"));

void registerDoubles();

} // namespace kerneltest
