/*
 * Stores the record of one share and starts the subclass's doShare(), which reads that record back
 * through the helpers here. The record must be stored before doShare() runs, since field(), and
 * postText() through it, look only at the stored one. A subclass whose post outlasts the call
 * pairs hold() with done().
 */
#include "os/sns/share/core/ShareController.h"

#include "os/sns/oauth/core/IOauthModel.h"
#include "rt/core/Class.h"
#include "rt/core/KeepAlive.h"

namespace os::sns::share::core {

RT_DEFINE_INTERFACE(IShareController, "os.sns.share.core::IShareController", b)
{
    b.implements<ui::mvc::controller::IController>();
}

RT_DEFINE_CLASS(ShareController, "os.sns.share.core::ShareController", b)
{
    b.base<ui::mvc::controller::Controller>()
        .implements<IShareController>()
        .property("shareContent", &ShareController::shareContent, &ShareController::setShareContent)
        .method("share", &ShareController::share);
}

ShareController::ShareController() = default;

ShareController::~ShareController() = default;

void ShareController::share(const rt::Value& content)
{
    m_shareContent = content;
    doShare();
}

void ShareController::oauthSuccessHandler(const rt::EventPtr&)
{
    // Posts the record already stored; without an earlier record field() yields empty texts.
    doShare();
}

QString ShareController::field(const QString& name) const
{
    if (!m_shareContent.isObject())
        return {};
    const rt::Value value = m_shareContent.get(name);
    return value.isNullish() ? QString() : value.toString();
}

QString ShareController::postText() const
{
    return field(QStringLiteral("content")) + field(QStringLiteral("pageURL"));
}

void ShareController::hold()
{
    // Needs a controller owned by a shared_ptr, so it cannot be called from a constructor.
    rt::KeepAlive::keep(shared_from_this());
}

void ShareController::done()
{
    rt::KeepAlive::release(this);
}

} // namespace os::sns::share::core
