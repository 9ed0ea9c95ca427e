/*
 * Turns each SDK operation into one named native call, its arguments listed in the order of the
 * method's parameters, and hands back the truth value that callTruth makes of the answer. The
 * program's invokes join the same path: a listener on the lifecycle notifier passes an invoke's
 * first argument to handleOpenUrl. The constructor and initialize add that listener, finalize and
 * the destructor remove it, so a finalized context can be initialized again and hear invokes as
 * before.
 */
#include "os/device/extension/sns/SnsContext.h"

#include "rt/core/Class.h"
#include "rt/core/Singletons.h"
#include "rt/system/InvokeEvent.h"
#include "rt/system/Lifecycle.h"

namespace os::device::extension::sns {

RT_DEFINE_CLASS(SnsContext, "os.device.extension.sns::SnsContext", b)
{
    b.base<NativeExtensionContext>()
        .method("isInstalled", &SnsContext::isInstalled)
        .method("isSupportApi", &SnsContext::isSupportApi)
        .method("registerApp", &SnsContext::registerApp)
        .method("unregisterApp", &SnsContext::unregisterApp)
        .method("handleOpenUrl", &SnsContext::handleOpenUrl)
        .method("sendAuth", &SnsContext::sendAuth)
        .method("sendText", &SnsContext::sendText)
        .method("sendUrl", &SnsContext::sendUrl)
        .method("sendAppUrl", &SnsContext::sendAppUrl)
        .method("sendImage", &SnsContext::sendImage)
        .method("sendImageUrl", &SnsContext::sendImageUrl);
}

// While the base constructor runs, a virtual call to initialize resolves to the base's version,
// not to the override below, so the listener has to be added in this body.
SnsContext::SnsContext() : NativeExtensionContext(EXTENSION, SNS)
{
    // The base's construction initialised the delegate; the context's own
    // part of that initialisation follows here.
    listenToInvokes(true);
}

SnsContext::~SnsContext()
{
    // Covers a context that is dropped without finalize; after finalize it is a second removal.
    listenToInvokes(false);
}

std::shared_ptr<SnsContext> SnsContext::instance()
{
    static std::shared_ptr<SnsContext> shared;
    if (!shared) {
        shared = rt::make<SnsContext>();
        // The callback needs no capture because the pointer is static. Once it has emptied the
        // pointer, a further call to instance() would make a new context and register the callback
        // again.
        rt::Singletons::onCreated([] { shared.reset(); });
    }
    return shared;
}

void SnsContext::initialize(const rt::Value& data)
{
    NativeExtensionContext::initialize(data);
    listenToInvokes(true);
}

void SnsContext::finalize(const rt::Value& data)
{
    NativeExtensionContext::finalize(data);
    listenToInvokes(false);
}

void SnsContext::listenToInvokes(bool on)
{
    // Adding and removing each build their own listener, so a removal finds the earlier one by its
    // object and method, not by a kept handle. Both calls must therefore name the same method.
    const rt::Listener listener(this, &SnsContext::invokeHandler);
    if (on)
        rt::Lifecycle::notifier()->addEventListener(rt::Lifecycle::INVOKE, listener);
    else
        rt::Lifecycle::notifier()->removeEventListener(rt::Lifecycle::INVOKE, listener);
}

void SnsContext::invokeHandler(const rt::EventPtr& event)
{
    const auto invoke = std::dynamic_pointer_cast<rt::InvokeEvent>(event);
    // The cast gives null for an event of another class, and front() on an empty list is
    // undefined, so both are ruled out before the argument is read.
    if (!invoke || invoke->arguments().empty())
        return;
    // The answer is dropped: an address that the SDK does not take raises nothing here.
    handleOpenUrl(invoke->arguments().front().toString());
}

bool SnsContext::isInstalled()
{
    return callTruth(QStringLiteral("wx_isInstalled"));
}

bool SnsContext::isSupportApi()
{
    return callTruth(QStringLiteral("wx_isSupportApi"));
}

bool SnsContext::registerApp(const QString& appId, bool flag)
{
    return callTruth(QStringLiteral("wx_registerApp"), {appId, flag});
}

bool SnsContext::unregisterApp()
{
    return callTruth(QStringLiteral("wx_unregisterApp"));
}

bool SnsContext::handleOpenUrl(const QString& address)
{
    return callTruth(QStringLiteral("wx_handleOpenUrl"), {address});
}

bool SnsContext::sendAuth(const QString& first, const QString& second)
{
    return callTruth(QStringLiteral("wx_sendAuth"), {first, second});
}

bool SnsContext::sendText(int scene, const QString& text)
{
    return callTruth(QStringLiteral("wx_sendText"), {scene, text});
}

bool SnsContext::sendUrl(int scene, const QString& title, const QString& description, const QString& address,
                         const rt::Value& thumbnail)
{
    // The list has five entries even without a thumbnail, since the default null still fills the
    // last place.
    return callTruth(QStringLiteral("wx_sendUrl"), {scene, title, description, address, thumbnail});
}

bool SnsContext::sendAppUrl(int scene, const QString& title, const QString& description, const QString& address,
                            const rt::Value& thumbnail)
{
    return callTruth(QStringLiteral("wx_sendAppUrl"), {scene, title, description, address, thumbnail});
}

bool SnsContext::sendImage(int scene, const rt::Value& image)
{
    return callTruth(QStringLiteral("wx_sendImage"), {scene, image});
}

bool SnsContext::sendImageUrl(int scene, const QString& address)
{
    return callTruth(QStringLiteral("wx_sendImageUrl"), {scene, address});
}

} // namespace os::device::extension::sns
