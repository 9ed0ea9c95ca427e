/*
 * Posts one status as a form request and judges the reply by its XML, not by the HTTP outcome
 * alone. doShare leaves early without a token, before hold(), so nothing stays pending. Once the
 * request is sent, answer() receives the outcome, shows one notice, dispatches one event and ends
 * with done().
 */
#include "os/sns/share/controller/TencentWeiboShareController.h"

#include "os/kernel/event/ActionEvent.h"
#include "os/sns/oauth/core/IOauthModel.h"
#include "os/sns/util/HttpCall.h"
#include "os/sns/util/SnsSettings.h"
#include "os/ui/window/Notice.h"
#include "rt/core/Class.h"
#include "rt/xml/Xml.h"

namespace os::sns::share::controller {

using util::SnsSettings;

RT_DEFINE_CLASS(TencentWeiboShareController, "os.sns.share.controller::TencentWeiboShareController", b)
{
    b.base<core::ShareController>();
}

TencentWeiboShareController::TencentWeiboShareController() = default;

TencentWeiboShareController::~TencentWeiboShareController() = default;

void TencentWeiboShareController::doShare()
{
    const auto entry = oauthModel();
    if (!entry || entry->token().isEmpty())
        return;
    const rt::Value options = entry->options();
    // Options that are null or no object do not stop the share; the openid field is then sent with
    // empty text.
    const rt::Value openId = options.isObject() ? options.get(QStringLiteral("openId")) : rt::Value();
    rt::HttpRequest request;
    request.url = SnsSettings::endpoint(SnsSettings::TENCENT_BASE, ADD_PATH);
    request.method = rt::HttpRequest::POST;
    request.variables = {{QStringLiteral("format"), QStringLiteral("xml")},
                         {QStringLiteral("oauth_consumer_key"), entry->appKey()},
                         {QStringLiteral("access_token"), entry->token()},
                         {QStringLiteral("openid"), openId.isNullish() ? QString() : openId.toString()},
                         {QStringLiteral("oauth_version"), QStringLiteral("2.a")},
                         {QStringLiteral("scope"), QStringLiteral("all")},
                         {QStringLiteral("content"), postText()},
                         {QStringLiteral("clientip"), SnsSettings::clientIp()}};
    hold();
    util::HttpCall::send(request, this, [this](bool ok, const QByteArray& body) { answer(ok, body); });
}

void TencentWeiboShareController::answer(bool ok, const QByteArray& body)
{
    // Stays false unless the reply proves success, so a failed request, a reply with another root
    // and a missing `errcode` all take the fault branch.
    bool posted = false;
    if (ok) {
        try {
            const rt::XmlPtr root = rt::Xml::parseUtf8(body);
            const rt::XmlPtr code = root && root->localName() == QLatin1String("root")
                                        ? root->firstChild(QStringLiteral("errcode"))
                                        : nullptr;
            // Compared as text after trimming: " 0 " counts as posted, "00" and an empty element
            // do not.
            posted = code && code->text().trimmed() == QLatin1String("0");
        } catch (const rt::Error&) {
            // A parse error counts as a failed post; caught here, it cannot skip done() below.
            posted = false;
        }
    }
    if (posted) {
        ui::window::Notice::show(SUCCESS_NOTICE);
        dispatchEvent(rt::make<kernel::event::ActionEvent>(SHARE_SUCCESS, rt::Value(SUCCESS_DATA)));
    } else {
        ui::window::Notice::show(FAULT_NOTICE);
        dispatchEvent(rt::make<kernel::event::ActionEvent>(SHARE_FAULT, rt::Value(FAULT_NOTICE)));
    }
    done();
}

} // namespace os::sns::share::controller
