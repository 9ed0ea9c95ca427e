/*
 * Sends calls to the microblog service and reports each outcome as one of two events whose types
 * the caller names. Both public calls go through send(), which builds the request, adds the access
 * token and waits for HttpCall's answer. A reply counts as a success only if the transfer
 * completed and its body passes successfulReply().
 */
#include "os/sns/util/MicroblogClient.h"

#include "os/kernel/event/ActionEvent.h"
#include "os/sns/util/HttpCall.h"
#include "os/sns/util/SnsSettings.h"
#include "rt/core/Array.h"
#include "rt/core/Class.h"
#include "rt/core/Error.h"
#include "rt/json/Json.h"

namespace os::sns::util {

RT_DEFINE_CLASS(MicroblogClient, "os.sns.util::MicroblogClient", b)
{
    b.base<rt::EventDispatcher>();
}

namespace {
// The parsed reply when it is a JSON object without an error; undefined otherwise.
rt::Value successfulReply(const QByteArray& body)
{
    rt::Value reply;
    try {
        reply = rt::Json::parse(QString::fromUtf8(body));
    } catch (const rt::Error&) {
        return {};
    }
    // An array also counts as an object, so it is ruled out separately.
    if (!reply.isObject() || reply.is<rt::Array>())
        return {};
    // The service can report an error in the body of a completed transfer: {"error_code": 1} gives
    // undefined here, while {"error": null} still passes.
    if (!reply.get(QStringLiteral("error_code")).isNullish() || !reply.get(QStringLiteral("error")).isNullish())
        return {};
    return reply;
}
} // namespace

MicroblogClient::MicroblogClient() = default;

MicroblogClient::~MicroblogClient() = default;

void MicroblogClient::callWeiboAPI(const QString& api, const Parameters& parameters, const QString& method,
                                   const QString& resultType, const QString& errorType)
{
    send(api, method, parameters, nullptr, resultType, errorType);
}

void MicroblogClient::updateStatus(const QString& status, const QByteArray& picture)
{
    // The picture goes by address, which is enough because send() copies the bytes into the
    // request before it returns.
    send(STATUSES_UPLOAD, rt::HttpRequest::POST, {{QStringLiteral("status"), status}}, &picture, UPDATE_STATUS_RESULT,
         UPDATE_STATUS_ERROR);
}

void MicroblogClient::send(const QString& api, const QString& method, const Parameters& parameters,
                           const QByteArray* picture, const QString& resultType, const QString& errorType)
{
    rt::HttpRequest request;
    // An empty address fails as any other unreachable one.
    request.url = SnsSettings::endpoint(SnsSettings::SINA_API_BASE, u'/' + api);
    // Any method other than GET, in either case, becomes POST: "get" gives GET, "PUT" gives POST.
    request.method =
        method.compare(rt::HttpRequest::GET, Qt::CaseInsensitive) == 0 ? rt::HttpRequest::GET : rt::HttpRequest::POST;
    request.variables = parameters;
    // A POST carries the token among its variables, a GET in the Authorization header. The test
    // needs the normalised method set just above.
    if (request.method == rt::HttpRequest::POST)
        request.variables.append({QStringLiteral("access_token"), m_accessToken});
    else
        request.requestHeaders.append({"Authorization", "OAuth2 " + m_accessToken.toUtf8()});
    if (picture) {
        rt::HttpUploadFile file;
        file.fieldName = QStringLiteral("pic");
        file.fileName = QStringLiteral("pic.jpg");
        file.contentType = QStringLiteral("image/jpeg");
        file.data = *picture;
        request.upload = file;
    }
    // Passing `this` as the owner is what makes the captured raw `this` usable: HttpCall drops the
    // answer once the client is gone.
    HttpCall::send(request, this, [this, resultType, errorType](bool ok, const QByteArray& body) {
        const rt::Value reply = ok ? successfulReply(body) : rt::Value();
        // Undefined covers a failed transfer as well as a rejected reply; the error event carries
        // no data, so listeners cannot tell the two apart.
        if (reply.isUndefined())
            dispatchEvent(rt::make<kernel::event::ActionEvent>(errorType));
        else
            dispatchEvent(rt::make<kernel::event::ActionEvent>(resultType, reply));
    });
}

} // namespace os::sns::util
