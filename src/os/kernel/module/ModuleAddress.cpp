/*
 * Resolves the application server through the active surface and its application controller, and
 * compares addresses with it by origin. An absent surface or controller ends in an empty server
 * text, from which no origin can be formed.
 */
#include "os/kernel/module/ModuleAddress.h"

#include "os/kernel/core/Core.h"

#include <QUrl>

#include <optional>

namespace os::kernel::module {

namespace {
struct Origin {
    QString scheme;
    QString host;
    int port = -1;
    bool operator==(const Origin&) const = default;
};

std::optional<Origin> originOf(const QString& address)
{
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return std::nullopt;
    const QString scheme = url.scheme().toLower();
    const int defaultPort = scheme == u"https" ? 443 : scheme == u"http" ? 80 : -1;
    return Origin{scheme, url.host().toLower(), url.port(defaultPort)};
}
} // namespace

core::IApplicationServicesPtr ModuleAddress::applicationController()
{
    const core::ISurfacePtr surface = core::Core::surface();
    return surface ? surface->applicationController() : nullptr;
}

QString ModuleAddress::server()
{
    const core::IApplicationServicesPtr controller = applicationController();
    return controller ? controller->server() : QString();
}

QString ModuleAddress::withServer(const QString& pathOrAddress)
{
    if (pathOrAddress.contains(u':'))
        return pathOrAddress;
    return server() + pathOrAddress;
}

bool ModuleAddress::isServerOrigin(const QString& address)
{
    const std::optional<Origin> serverOrigin = originOf(server());
    // Testing serverOrigin first matters, because two empty optionals would compare equal.
    return serverOrigin && originOf(address) == serverOrigin;
}

} // namespace os::kernel::module
