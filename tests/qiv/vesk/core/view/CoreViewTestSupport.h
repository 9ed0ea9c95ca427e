/*
 * Gives the view tests an application whose audit records can be read back as plain text. SetUp
 * installs an initialised audit controller and listens on the application controller, so each
 * opened view adds one line to a shared list that tests compare or clear. Two helpers complete it:
 * one builds the navigation entry a view gets its name from, the other looks up the view on top.
 */
#pragma once

#include "os/ui/navigation/Navigation.h"
#include "os/zarn/audit/AuditController.h"
#include "os/zarn/controller/ApplicationController.h"
#include "qiv/vesk/VeskTestSupport.h"
#include "rt/core/PlainObject.h"
#include "rt/events/DataEvent.h"

namespace coreviewtest {

// The app's fixture with a recording audit: every view-open record as
// "<uri>|<userId>|<domain>|<classification>|<type>".
struct CoreViewTest : veskest::VeskTest {
    QStringList audits;

    // The audit needs its client id before the first record; one that was never initialised raises
    // instead of recording. The keys are joined in a fixed order, and a missing user reads "null",
    // as in "Brevant|null|vesk|qiv|column".
    void SetUp() override
    {
        VeskTest::SetUp();
        const auto audit = rt::make<os::zarn::audit::AuditController>();
        audit->init(rt::Value(rt::PlainObject::create({{"clientId", rt::Value(7)}})));
        os::zarn::controller::ApplicationController::getInstance()->setAuditManager(audit);
        controller->addEventListener(os::zarn::audit::AuditController::VIEW_OPENED,
                                     rt::Listener::function([this](const rt::EventPtr& event) {
                                         const rt::Value r = std::dynamic_pointer_cast<rt::DataEvent>(event)->data();
                                         QStringList parts;
                                         for (const char* key : {"uri", "userId", "domain", "classification", "type"})
                                             parts << r.get(QString::fromLatin1(key)).toString();
                                         audits << parts.join(u'|');
                                     }));
    }
    // A navigation entry of that name, as the view manager gives a view.
    static std::shared_ptr<os::ui::navigation::Navigation> entry(const QString& name)
    {
        auto navigation = rt::make<os::ui::navigation::Navigation>();
        rt::toValue(navigation).set(QStringLiteral("name"), rt::Value(name));
        return navigation;
    }
    // The view the application shows on top.
    rt::Object* shown() const
    {
        const int n = application->numElements();
        return n ? dynamic_cast<rt::Object*>(application->getElementAt(n - 1).get()) : nullptr;
    }
};

} // namespace coreviewtest
