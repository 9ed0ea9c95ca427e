/*
 * Runs a browser sign-in as a chain of steps. authorize() loads an address carrying a fresh state,
 * then a frame listener waits for the web view to appear. From then on each address change is
 * compared with the redirect address, and the first match ends the watching. Its code is traded
 * for a token, and the base class stores the reply and raises the result. m_state links the
 * address sent to the redirect that returns, while m_following makes sure that one redirect is
 * handled per sign-in.
 */
#include "os/sns/oauth/controller/SinaOauthController.h"

#include "os/mobile/media/WebView.h"
#include "os/sns/oauth/core/IOauthModel.h"
#include "os/sns/oauth/view/OauthHtmlView.h"
#include "os/sns/util/HttpCall.h"
#include "os/sns/util/SnsSettings.h"
#include "rt/core/Class.h"
#include "rt/loop/Loop.h"

#include <QRandomGenerator>
#include <QUrl>
#include <QUrlQuery>

namespace os::sns::oauth::controller {

RT_DEFINE_CLASS(SinaOauthController, "os.sns.oauth.controller::SinaOauthController", b)
{
    b.base<core::OauthController>().property("state", &SinaOauthController::state);
}

namespace {
QString encoded(const QString& value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

QString beforeQuery(const QString& address)
{
    const qsizetype mark = address.indexOf(u'?');
    return mark < 0 ? address : address.left(mark);
}

// 128 random bits as hex.
QString newState()
{
    quint32 words[4];
    // The system generator draws on the operating system's secure source, which keeps the state
    // unpredictable.
    QRandomGenerator::system()->fillRange(words);
    QString text;
    for (const quint32 word : words)
        text += QStringLiteral("%1").arg(word, 8, 16, QLatin1Char('0'));
    // Each word is padded to eight digits, 0x1f giving "0000001f", so the text is 32 characters
    // long.
    return text;
}
} // namespace

SinaOauthController::SinaOauthController(const rt::Value& view, const rt::Value& model) : OauthController(view, model)
{
}

SinaOauthController::~SinaOauthController()
{
    // The callback captures a bare this, so a wait still pending must end with the object.
    if (m_frameListener)
        rt::Loop::removeFrameListener(m_frameListener);
}

QString SinaOauthController::getOauthUrl()
{
    const auto entry = oauthModel();
    if (!entry)
        return {};
    // Every call replaces the state. Calling this again after authorize() has loaded a page makes
    // that page's redirect fail the comparison.
    m_state = newState();
    return entry->authorizeURL() + QStringLiteral("?client_id=") + encoded(entry->appKey()) +
           QStringLiteral("&response_type=code&redirect_uri=") + encoded(entry->redirectURL()) +
           QStringLiteral("&display=mobile&state=") + m_state;
}

void SinaOauthController::authorize()
{
    const rt::Value page = view();
    if (page.isNullish() || !oauthModel())
        return;
    const QString address = getOauthUrl();
    if (const auto signInPage = page.as<view::OauthHtmlView>())
        signInPage->loadPage(address);
    else
        page.set(QStringLiteral("uri"), rt::Value(address));
    // A second call during the wait loads a new address but keeps the pending listener, so there
    // is one handle to remove.
    if (m_frameListener)
        return;
    // The web view is made at the page's next validation pass.
    m_frameListener = rt::Loop::addFrameListener(this, [this] { followWebView(); });
}

void SinaOauthController::followWebView()
{
    // Without a web view yet, the listener stays and the next frame tries again.
    const auto web = webView();
    if (!web)
        return;
    rt::Loop::removeFrameListener(m_frameListener);
    m_frameListener = 0;
    web->addEventListener(mobile::media::WebView::URL_CHANGE,
                          rt::Listener(this, &SinaOauthController::urlChangeHandler));
    m_following = true;
}

void SinaOauthController::urlChangeHandler(const rt::EventPtr& event)
{
    const auto web = webView();
    const auto entry = oauthModel();
    if (!web || !entry || !m_following)
        return;
    const QString location = web->location();
    if (beforeQuery(location) != beforeQuery(entry->redirectURL()))
        return;
    // One redirect ends the flow, whatever it brings.
    m_following = false;
    // The listener is taken off the object that sent the event. Should the cast fail, the cleared
    // flag still stops later changes.
    if (const auto from = std::dynamic_pointer_cast<rt::IEventDispatcher>(event->currentTarget()))
        from->removeEventListener(event->type(), rt::Listener(this, &SinaOauthController::urlChangeHandler));
    const QUrlQuery query(QUrl(location).query());
    const QString state = query.queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded);
    const QString code = query.queryItemValue(QStringLiteral("code"), QUrl::FullyDecoded);
    // A missing parameter reads as empty, so without the first test a redirect with no state would
    // equal a state never set.
    if (m_state.isEmpty() || state != m_state || code.isEmpty()) {
        raise(AUTHORIZE_FAULT);
        return;
    }
    requestToken(code);
}

void SinaOauthController::requestToken(const QString& code)
{
    // The entry is used unchecked here; urlChangeHandler has tested it just before the call.
    const auto entry = oauthModel();
    rt::HttpRequest request;
    request.url = util::SnsSettings::endpoint(util::SnsSettings::SINA_TOKEN_BASE, TOKEN_PATH);
    request.method = rt::HttpRequest::POST;
    request.variables = {{QStringLiteral("client_id"), entry->appKey()},
                         {QStringLiteral("client_secret"), entry->appSecret()},
                         {QStringLiteral("grant_type"), QStringLiteral("authorization_code")},
                         {QStringLiteral("code"), code},
                         {QStringLiteral("redirect_uri"), entry->redirectURL()}};
    util::HttpCall::send(request, this,
                         [this](bool ok, const QByteArray& body) { acceptToken(ok, body, QStringLiteral("uid")); });
}

} // namespace os::sns::oauth::controller
