/*
 * Plays the sign-in and sharing endpoints in memory: handle() turns a request into a Received
 * record, stores it, and then answers with the path's fixed response if one is set, or by its own
 * rules. State runs through three steps: authorize() issues a code, token() trades it for a token,
 * and status() accepts a post only with a token from m_tokens. wechatToken() adds to the same set,
 * and m_issued numbers codes and tokens alike.
 */
#include "devserver/ShareServices.h"

#include "devserver/MultipartForm.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <QUrlQuery>
#include <QUuid>

namespace devserver {

namespace {
QList<std::pair<QString, QString>> formFields(const QByteArray& encoded)
{
    QList<std::pair<QString, QString>> fields;
    // A form body writes its spaces as "+".
    QByteArray text = encoded;
    // Plus signs are turned before percent-decoding, so an encoded plus survives: "a+b%2Bc"
    // becomes "a b+c".
    text.replace('+', ' ');
    for (const auto& [key, value] : QUrlQuery(QString::fromLatin1(text)).queryItems(QUrl::FullyDecoded))
        fields.append({key, value});
    return fields;
}

// The running number keeps values apart within this object, and the 8 hex digits vary them between
// runs: the first code is "code1-" and 8 digits, and a token issued right after it starts with
// "token2-".
QString fresh(const char* prefix, int n)
{
    return QString::fromLatin1(prefix) + QString::number(n) + u'-' + QUuid::createUuid().toString(QUuid::Id128).left(8);
}
} // namespace

QString ShareServices::Received::field(const QString& name) const
{
    // An absent name gives a null string, and a repeated one its first value.
    for (const auto& [key, value] : fields)
        if (key == name)
            return value;
    return {};
}

QStringList ShareServices::Received::fieldNames() const
{
    QStringList names;
    for (const auto& [key, value] : fields)
        names << key;
    return names;
}

QList<ShareServices::Received> ShareServices::receivedAt(const QString& path) const
{
    QList<Received> found;
    for (const Received& r : m_received)
        if (r.path == path)
            found << r;
    return found;
}

void ShareServices::answerWith(const QString& path, int status, const QByteArray& body, const QByteArray& contentType)
{
    HttpServerResponse response;
    response.status = status;
    response.headers.emplace_back("Content-Type", contentType);
    response.body = body;
    m_fixed.insert(path, response);
}

std::optional<HttpServerResponse> ShareServices::handle(const HttpServerRequest& request)
{
    const QString path = QString::fromUtf8(request.path);
    static const QStringList paths = {AUTHORIZE_PATH, TOKEN_PATH,  WECHAT_TOKEN_PATH,
                                      UPDATE_PATH,    UPLOAD_PATH, TENCENT_ADD_PATH};
    // An empty optional tells the caller that the path is not one of these, and such a request is
    // not recorded.
    if (!paths.contains(path))
        return std::nullopt;
    Received got;
    got.method = QString::fromLatin1(request.method);
    got.path = path;
    got.query = QString::fromLatin1(request.query);
    got.contentType = request.header("content-type");
    const QByteArray body = request.content();
    if (got.contentType.startsWith("multipart/form-data")) {
        // A multipart body that does not parse leaves the fields empty, and the request is still
        // recorded and answered.
        if (const auto form = MultipartForm::parse(body, MultipartForm::boundaryOf(got.contentType))) {
            for (const MultipartForm::Part& part : form->parts()) {
                // A null file name marks a plain field; an empty but non-null one still counts as
                // a file. With several file parts the last one is kept.
                if (part.fileName.isNull()) {
                    got.fields.append({part.name, QString::fromUtf8(part.data)});
                } else {
                    got.fileField = part.name;
                    got.fileName = part.fileName;
                    got.file = part.data;
                }
            }
        }
    } else if (!body.isEmpty()) {
        got.fields = formFields(body);
    }
    // Recording comes before the fixed answers and the method checks, so refused requests show up
    // in received() too.
    m_received.append(got);
    // A fixed answer bypasses the rules below: no code is issued or used up, and no token is made.
    if (const auto fixed = m_fixed.constFind(path); fixed != m_fixed.cend())
        return *fixed;
    const bool get = got.method == QLatin1String("GET");
    if (path == AUTHORIZE_PATH)
        return get ? authorize(got) : HttpServerResponse::text(405, "method not allowed");
    if (path == WECHAT_TOKEN_PATH)
        return get ? wechatToken(got) : HttpServerResponse::text(405, "method not allowed");
    if (get)
        return HttpServerResponse::text(405, "method not allowed");
    if (path == TOKEN_PATH)
        return token(got);
    if (path == TENCENT_ADD_PATH) {
        HttpServerResponse response;
        response.headers.emplace_back("Content-Type", "application/xml; charset=utf-8");
        response.body = "<root><ret>0</ret><errcode>0</errcode><msg>ok</msg></root>";
        return response;
    }
    return status(got);
}

HttpServerResponse ShareServices::authorize(const Received& request)
{
    const QUrlQuery query(request.query);
    const QUrl back(query.queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded));
    if (!back.isValid() || back.scheme().isEmpty())
        return HttpServerResponse::text(400, "redirect_uri must be an address");
    const QString code = fresh("code", ++m_issued);
    m_codes.insert(code);
    QUrl target = back;
    // Starting from the address's own query keeps its parameters: a query of "a=1" becomes
    // "a=1&code=...", with the state after it when one was sent.
    QUrlQuery targetQuery(back.query());
    targetQuery.addQueryItem(QStringLiteral("code"), code);
    const QString state = query.queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded);
    if (!state.isEmpty())
        targetQuery.addQueryItem(QStringLiteral("state"), state);
    target.setQuery(targetQuery);
    HttpServerResponse response;
    response.status = 302;
    response.headers.emplace_back("Location", target.toEncoded());
    return response;
}

HttpServerResponse ShareServices::token(const Received& request)
{
    const QString code = request.field(QStringLiteral("code"));
    // Removing the code is the check itself: it succeeds once, and a second try with that code
    // gets the 400.
    if (!m_codes.remove(code))
        return json(400, R"({"error":"invalid_grant","error_code":21325})");
    const QString token = fresh("token", ++m_issued);
    m_tokens.insert(token);
    QJsonObject reply{{QStringLiteral("access_token"), token},
                      {QStringLiteral("expires_in"), 157679999},
                      {QStringLiteral("uid"), QStringLiteral("1404376560")}};
    return json(200, QJsonDocument(reply).toJson(QJsonDocument::Compact));
}

HttpServerResponse ShareServices::wechatToken(const Received& request)
{
    const QUrlQuery query(request.query);
    // The failure is reported in the body under status 200, so a client has to look at errcode.
    if (query.queryItemValue(QStringLiteral("code")).isEmpty())
        return json(200, R"({"errcode":40029,"errmsg":"invalid code"})");
    const QString token = fresh("token", ++m_issued);
    m_tokens.insert(token);
    QJsonObject reply{{QStringLiteral("access_token"), token}, {QStringLiteral("openid"), QStringLiteral("oW1")}};
    return json(200, QJsonDocument(reply).toJson(QJsonDocument::Compact));
}

HttpServerResponse ShareServices::status(const Received& request)
{
    // Tokens from both sign-in paths count here, and clear() leaves them alone, so they keep
    // working after it.
    if (!m_tokens.contains(request.field(QStringLiteral("access_token"))))
        return json(401, R"({"error":"invalid_access_token","error_code":21332})");
    QJsonObject reply{{QStringLiteral("id"), m_issued},
                      {QStringLiteral("text"), request.field(QStringLiteral("status"))}};
    return json(200, QJsonDocument(reply).toJson(QJsonDocument::Compact));
}

HttpServerResponse ShareServices::json(int status, const QByteArray& body)
{
    HttpServerResponse response;
    response.status = status;
    response.headers.emplace_back("Content-Type", "application/json; charset=utf-8");
    response.body = body;
    return response;
}

} // namespace devserver
