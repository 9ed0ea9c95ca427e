/*
 * Compares a given version with the published one and, if the user agrees, opens the address for
 * the running system. A check runs from checkForUpdate() through notify() to an alert, whose
 * closing reaches questionHandler() and, on Yes, update(). These steps share the `versionChanged`
 * flag and the cached `upgrade` element. update() does not look at the flag, so calling it
 * directly skips both the comparison and the question.
 */
#include "os/ui/update/ApplicationUpdater.h"

#include "os/ui/Surface.h"
#include "os/ui/application/IApplicationModel.h"
#include "os/ui/mvc/ApplicationController.h"
#include "os/ui/util/Versions.h"
#include "os/ui/window/Alert.h"
#include "rt/core/Class.h"
#include "rt/core/Singletons.h"
#include "rt/events/PropertyNotifier.h"
#include "rt/net/SystemUrlOpener.h"
#include "rt/xml/XmlList.h"
#include "tk/events/CloseEvent.h"

namespace os::ui::update {

RT_DEFINE_CLASS(ApplicationUpdater, "os.ui.update::ApplicationUpdater", b)
{
    b.base<rt::EventDispatcher>()
        .property("versionChanged", &ApplicationUpdater::versionChanged, &ApplicationUpdater::setVersionChanged)
        .property("upgradeXML", &ApplicationUpdater::upgradeXML)
        .method("checkForUpdate", &ApplicationUpdater::checkForUpdate)
        .method("notify", &ApplicationUpdater::notify)
        .method("update", &ApplicationUpdater::update);
}

std::shared_ptr<ApplicationUpdater> ApplicationUpdater::getInstance()
{
    static std::shared_ptr<ApplicationUpdater> instance;
    if (!instance) {
        instance = rt::make<ApplicationUpdater>();
        // Registered at each creation, so that the reset drops the static pointer. A call after
        // the reset would make a new updater whose first check is still unused.
        rt::Singletons::onCreated([] { instance.reset(); });
    }
    return instance;
}

void ApplicationUpdater::setVersionChanged(bool changed)
{
    rt::PropertyNotifier::propertyChange(*this, m_versionChanged, changed, QStringLiteral("versionChanged"));
}

rt::XmlPtr ApplicationUpdater::applicationXML()
{
    const auto controller = mvc::ApplicationController::getInstance();
    // The controller, the model and its XML may each be null; the result is then null, which
    // callers treat as no offer.
    const auto model = controller ? controller->applicationModel() : nullptr;
    const rt::XmlPtr xml = model ? model->getXML() : nullptr;
    return xml ? xml->firstChild({QStringLiteral("view"), QStringLiteral("application")}) : nullptr;
}

rt::XmlPtr ApplicationUpdater::upgradeXML() const
{
    // Only a found element is cached, so a call made before the XML is there can be repeated
    // later. Once found, it is kept even if the model's XML changes, whereas checkForUpdate()
    // reads the version and release afresh.
    if (!m_upgradeXML)
        if (const rt::XmlPtr application = applicationXML())
            m_upgradeXML = application->firstChild(QStringLiteral("upgrade"));
    return m_upgradeXML;
}

void ApplicationUpdater::checkForUpdate(const QString& version)
{
    const rt::XmlPtr application = applicationXML();
    // Leaving here keeps the flag at its earlier value and does not use up the first check.
    if (!application)
        return;
    const QString published = application->attribute(QStringLiteral("version"));
    const bool released = application->attribute(QStringLiteral("release")) == QStringLiteral("1");
    // Both conditions must hold: published 1.10 is newer than a given 1.9 because the parts
    // compare as numbers, but without a release of "1" the flag is still false.
    setVersionChanged(released && util::isNewerVersion(published, version));
    // The first check is used up even when it finds nothing newer; a later one that does find an
    // update then sets the flag without asking.
    if (takeFirstCheck())
        notify();
}

void ApplicationUpdater::notify()
{
    if (m_versionChanged)
        window::Alert::show(QUESTION, TITLE, window::Alert::YES | window::Alert::NO, nullptr,
                            rt::Listener(this, &ApplicationUpdater::questionHandler));
}

void ApplicationUpdater::questionHandler(const rt::EventPtr& event)
{
    const auto closed = std::dynamic_pointer_cast<tk::CloseEvent>(event);
    if (closed && closed->detail == window::Alert::YES)
        update();
}

void ApplicationUpdater::update()
{
    const rt::XmlPtr upgrade = upgradeXML();
    if (!upgrade)
        return;
    const QString os = Surface::os();
    const rt::XmlListPtr entries = upgrade->elements(QStringLiteral("update"));
    for (const rt::XmlPtr& entry : *entries) {
        if (entry->attribute(QStringLiteral("os")) != os)
            continue;
        const QString url = entry->attribute(QStringLiteral("url"));
        if (!url.isEmpty()) {
            rt::HttpRequest request;
            request.url = url;
            rt::SystemUrlOpener::open(request);
        }
        // The first entry for this system decides: if its url is empty, nothing opens and further
        // entries for the same system are not tried.
        return;
    }
}

} // namespace os::ui::update
