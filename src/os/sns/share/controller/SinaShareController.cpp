/*
 * Publishes a share through a client that is kept between shares; text is posted at once, a
 * picture after its download. hold() marks the share as pending, and its ways out end in done():
 * the client's result, its error, or a failed download. The outcome arrives through the client's
 * events, not from doShare.
 */
#include "os/sns/share/controller/SinaShareController.h"

#include "os/kernel/event/ActionEvent.h"
#include "os/sns/oauth/core/IOauthModel.h"
#include "os/sns/util/FileManager.h"
#include "os/sns/util/MicroblogClient.h"
#include "os/ui/window/Notice.h"
#include "rt/core/Class.h"
#include "rt/core/WeakRef.h"
#include "rt/net/HttpRequest.h"

namespace os::sns::share::controller {

using util::MicroblogClient;

RT_DEFINE_CLASS(SinaShareController, "os.sns.share.controller::SinaShareController", b)
{
    b.base<core::ShareController>();
}

SinaShareController::SinaShareController() = default;

SinaShareController::~SinaShareController() = default;

void SinaShareController::doShare()
{
    if (!m_client) {
        m_client = rt::make<MicroblogClient>();
        if (const auto entry = oauthModel()) {
            m_client->setConsumerKey(entry->appKey());
            m_client->setConsumerSecret(entry->appSecret());
            m_client->setAccessToken(entry->token());
        }
        // Registered only when the client is made, so repeated shares do not repeat the
        // registration. Both pairs of types lead to the same two handlers, whichever way the
        // status was posted.
        for (const QString& type : {MicroblogClient::CALL_WEIBO_API_RESULT, MicroblogClient::UPDATE_STATUS_RESULT})
            m_client->addEventListener(type, rt::Listener(this, &SinaShareController::resultHandler));
        for (const QString& type : {MicroblogClient::CALL_WEIBO_API_ERROR, MicroblogClient::UPDATE_STATUS_ERROR})
            m_client->addEventListener(type, rt::Listener(this, &SinaShareController::errorHandler));
    }
    hold();
    // Taken before the download starts, so the picture is posted with the text as it was when the
    // share began.
    const QString status = postText();
    if (isTextShare()) {
        m_client->callWeiboAPI(MicroblogClient::STATUSES_UPDATE, {{QStringLiteral("status"), status}},
                               rt::HttpRequest::POST, MicroblogClient::CALL_WEIBO_API_RESULT,
                               MicroblogClient::CALL_WEIBO_API_ERROR);
        return;
    }
    // The callbacks hold the controller weakly; if it is gone when the download ends, they do
    // nothing. m_client needs no check there because it was made above.
    const rt::WeakRef<SinaShareController> self(this);
    util::FileManager::getFileByteArray(
        field(QStringLiteral("imageURL")), rt::Value::null(),
        [self, status](const rt::Value&, const QByteArray& bytes) {
            if (const auto guard = self.lock())
                guard->m_client->updateStatus(status, bytes);
        },
        [self](const rt::Value&) {
            if (const auto guard = self.lock())
                guard->done();
        });
}

void SinaShareController::resultHandler(const rt::EventPtr&)
{
    ui::window::Notice::show(SUCCESS_NOTICE);
    dispatchEvent(rt::make<kernel::event::ActionEvent>(SHARE_SUCCESS, rt::Value(SUCCESS_DATA)));
    done();
}

void SinaShareController::errorHandler(const rt::EventPtr&)
{
    ui::window::Notice::show(FAULT_NOTICE);
    dispatchEvent(rt::make<kernel::event::ActionEvent>(SHARE_FAULT, rt::Value(FAULT_DATA)));
    done();
}

} // namespace os::sns::share::controller
