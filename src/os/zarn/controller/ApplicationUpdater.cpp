/*
 * Decides whether the offered version counts as a change for the running system, and leaves the
 * question to the base class.
 */
#include "os/zarn/controller/ApplicationUpdater.h"

#include "os/ui/Surface.h"
#include "rt/core/Class.h"
#include "rt/xml/XmlList.h"

namespace os::zarn::controller {

RT_DEFINE_CLASS(ApplicationUpdater, "os.zarn.controller::ApplicationUpdater", b)
{
    b.base<ui::update::ApplicationUpdater>();
}

QString ApplicationUpdater::releaseState() const
{
    QString state = QStringLiteral("0");
    const rt::XmlPtr upgrade = upgradeXML();
    if (!upgrade)
        return state;
    const QString os = ui::Surface::os();
    const rt::XmlListPtr entries = upgrade->elements(QStringLiteral("update"));
    // The loop does not stop at a match, so a later entry overrides: releases "0" then "1" for
    // this system give "1".
    for (const rt::XmlPtr& entry : *entries)
        if (entry->attribute(QStringLiteral("os")) == os)
            state = entry->attribute(QStringLiteral("release"));
    return state;
}

void ApplicationUpdater::checkForUpdate(const QString& version)
{
    const rt::XmlPtr application = applicationXML();
    const QString offered = application ? application->attribute(QStringLiteral("version")) : QString();
    // Without an `application` element `offered` is null, which differs from a non-empty version,
    // so the release state alone decides.
    setVersionChanged(offered != version && releaseState() == QStringLiteral("1"));
    if (takeFirstCheck())
        notify();
}

} // namespace os::zarn::controller
