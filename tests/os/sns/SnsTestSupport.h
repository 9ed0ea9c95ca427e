#pragma once

#include "os/device/extension/ExtensionDelegate.h"
#include "os/kernel/Kernel.h"
#include "os/kernel/lang/Factory.h"
#include "os/kernel/lang/IObjectManager.h"
#include "os/kernel/persistence/IPersistenceManager.h"
#include "os/sns/SnsClasses.h"
#include "os/sns/util/SnsSettings.h"
#include "os/ui/ServerAppTestSupport.h"
#include "os/ui/mvc/Navigator.h"
#include "rt/core/Class.h"
#include "rt/events/DataEvent.h"
#include "rt/events/StatusEvent.h"

#include <QHash>
#include <QStringList>

#include <functional>

namespace snstest {

// The messaging SDK's stand-in: it records every call ("wx_sendText(1,t)";
// a picture as "<bitmap WxH>") with its arguments, answers a call from
// `answers` (undefined otherwise), and raises the SDK's events when told.
class RecordingSnsDelegate : public os::device::extension::ExtensionDelegate {
    RT_OBJECT
public:
    RecordingSnsDelegate() { last() = this; }
    ~RecordingSnsDelegate() override
    {
        if (last() == this)
            last() = nullptr;
    }

    rt::Value extensionContext() const { return m_extensionContext; }
    void setExtensionContext(const rt::Value& context) { m_extensionContext = context; }

    rt::Value call(const QString& name, const rt::ValueList& args = {}) override;

    static RecordingSnsDelegate*& last()
    {
        static RecordingSnsDelegate* made = nullptr;
        return made;
    }

    QStringList calls;
    std::vector<rt::ValueList> arguments;
    QHash<QString, rt::Value> answers;
    // Called with each call's name, before it is answered.
    std::function<void(const QString&)> onCall;

private:
    rt::Value m_extensionContext;
};

// The application of ServerAppTest on a mobile profile (so that a page is
// the mobile web view), its root navigator registered as "application"
// (where sign-in pages open), the sharing layer's classes, the messaging
// SDK recorded, and the outside services' settings naming the development
// server.
struct SnsTest : uitest::ServerAppTest {
    std::shared_ptr<os::ui::mvc::Navigator> navigator;

    void registerClasses() override;
    void SetUp() override;
    void TearDown() override;

    void setting(const QString& key, const QString& value)
    {
        os::kernel::Kernel::persistenceManager()->setProperty(key, rt::Value(value));
    }
    // Publishes an application with these `oauth` elements in its `oauthes`.
    void publishTargets(const QString& oauthElements);
    // The sample targets: Sina (web), WeChat timeline and session (native).
    void publishSampleTargets();
    RecordingSnsDelegate& sdk() const { return *RecordingSnsDelegate::last(); }
    // The top view of the root navigator.
    rt::ObjectPtr topView() const;
    QStringList noticeMessages() const;
    // Takes every pop-up (alerts, notices) off the screen.
    void clearPopUps();
};

} // namespace snstest
