#pragma once

#include "os/ui/rpc/IService.h"
#include "rt/core/WeakRef.h"
#include "rt/events/EventDispatcher.h"

namespace qiv::vesk::broadcast::view {
class BroadcastView;
}

namespace qiv::vesk::broadcast::controller {

// Opens the listener-report composer and saves its reports. broadcast()
// makes a new report view (path "/broadcast", title and label "播报") whose
// send function is saveBroadcast; with nobody signed in it asks for sign-in
// first, and the composer opens after a successful sign-in; otherwise it
// opens into the application. It answers the view.
//
// saveBroadcast(text, xml) sends the signed-in person's report
// (BroadcastInfo) by "saveBroadcast" on "broadcastCommonServiceRO". Saved
// (`resCode` "1"): "播报成功" and the composer closes; refused: the
// server's `resMessage`, and the composer stays with its content; a fault:
// "播报失败", and the composer stays with its content for a retry.
//
// Lifetime: a singleton until exit (rt::Singletons) that owns its service;
// it sees the composer it opened last weakly (the navigator holds it).
class BroadcastController : public rt::EventDispatcher {
    RT_OBJECT
public:
    static inline const QString PATH = QStringLiteral("/broadcast");
    static inline const QString LABEL = QStringLiteral("播报");

    static inline const QString SERVICE = QStringLiteral("broadcastCommonServiceRO");
    static inline const QString SAVE_BROADCAST = QStringLiteral("saveBroadcast");
    static inline const QString SAVED = QStringLiteral("播报成功");
    static inline const QString FAILED = QStringLiteral("播报失败");

    BroadcastController();
    static std::shared_ptr<BroadcastController> getInstance();

    rt::Value broadcast();
    // The composers' send function; `xml` is the attachment document or none.
    void saveBroadcast(const QString& text, const rt::Value& xml);

private:
    void savedHandler(const rt::EventPtr& event);
    void faultHandler(const rt::EventPtr& event);
    void closeComposer();

    os::ui::rpc::IServicePtr m_service;
    rt::WeakRef<view::BroadcastView> m_composer;
};

} // namespace qiv::vesk::broadcast::controller
