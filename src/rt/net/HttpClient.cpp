/*
 * Turns an HttpRequest into a Qt Network call and keeps what the process's transfers share: one
 * QNetworkAccessManager and one set of limits. HttpLoader prepares the address and headers, then
 * calls send(), which picks the call by method and builds the body: a multipart form for an
 * upload, raw data, or encoded variables. The manager is made on first use and goes with the
 * application object.
 */
#include "rt/net/HttpClient.h"

#include "rt/core/Singletons.h"

#include <QCoreApplication>
#include <QFile>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

#include <utility>

namespace rt {

namespace {
// A name or file name inside a quoted header parameter: no quote or line
// break of the caller's text may end the parameter or the header.
QByteArray quotedParameter(const QString& text)
{
    QByteArray bytes = text.toUtf8();
    // The text a"b becomes "a%22b", outer quotes included; line breaks are dropped.
    bytes.replace('"', "%22");
    bytes.replace('\r', "");
    bytes.replace('\n', "");
    return '"' + bytes + '"';
}

QHttpMultiPart* multipartOf(const HttpRequest& request)
{
    // The caller owns the result until send() gives it to the reply.
    auto* multipart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    for (const auto& [name, value] : request.variables) {
        QHttpPart part;
        part.setHeader(QNetworkRequest::ContentDispositionHeader, "form-data; name=" + quotedParameter(name));
        part.setBody(value.toUtf8());
        multipart->append(part);
    }
    // send() calls this only for a request with an upload, so the optional holds a value here.
    const HttpUploadFile& file = *request.upload;
    QHttpPart part;
    part.setHeader(QNetworkRequest::ContentDispositionHeader, "form-data; name=" + quotedParameter(file.fieldName) +
                                                                  "; filename=" + quotedParameter(file.fileName));
    part.setHeader(QNetworkRequest::ContentTypeHeader, file.contentType.toUtf8());
    if (file.filePath.isEmpty()) {
        part.setBody(file.data);
    } else {
        // The file goes out as it is read: an upload of any size takes a
        // buffer's worth of memory.
        auto* device = new QFile(file.filePath, multipart);
        if (!device->open(QIODevice::ReadOnly)) {
            // Takes the file object along, as its child.
            delete multipart;
            return nullptr;
        }
        part.setBodyDevice(device);
    }
    multipart->append(part);
    return multipart;
}
} // namespace

namespace {
HttpClient::Limits& currentLimits()
{
    static HttpClient::Limits limits;
    return limits;
}
} // namespace

const HttpClient::Limits& HttpClient::limits()
{
    return currentLimits();
}

void HttpClient::setLimits(const Limits& limits)
{
    // Set limits last until the next reset of the process's singletons.
    static bool registered = false;
    // The flag keeps repeated calls from adding a second hook; the hook clears it, so that the
    // first call after a reset registers again.
    if (!std::exchange(registered, true))
        Singletons::onCreated([] {
            registered = false;
            currentLimits() = {};
        });
    currentLimits() = limits;
}

HttpClient::HttpClient() = default;
HttpClient::~HttpClient() = default;

HttpClient& HttpClient::instance()
{
    // Never destroyed: loaders released during static destruction still find it.
    static HttpClient* const client = new HttpClient;
    return *client;
}

HttpLoaderPtr HttpClient::load(const HttpRequest& request)
{
    auto loader = HttpLoader::create();
    loader->load(request);
    return loader;
}

QNetworkAccessManager& HttpClient::manager()
{
    // Null before the first use and again after the application object is gone.
    if (!m_manager) {
        m_manager = std::make_unique<QNetworkAccessManager>();
        // The manager goes with the application object, before Qt's own teardown.
        qAddPostRoutine([] { instance().m_manager.reset(); });
    }
    return *m_manager;
}

QByteArray HttpClient::encodeVariables(const QList<std::pair<QString, QString>>& variables)
{
    QByteArray out;
    for (const auto& [name, value] : variables) {
        // The pairs (a, "1 2") and (b, "x+y") give a=1%202&b=x%2By.
        if (!out.isEmpty())
            out += '&';
        out += QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    }
    return out;
}

QNetworkReply* HttpClient::send(const HttpRequest& request, QNetworkRequest& network)
{
    QNetworkAccessManager& nam = manager();
    const QByteArray method = request.method.toUpper().toLatin1();
    // GET and HEAD carry no body; HttpLoader has already put their variables into the address.
    if (method == "GET")
        return nam.get(network);
    if (method == "HEAD")
        return nam.head(network);
    if (method == "POST" && request.upload) {
        QHttpMultiPart* multipart = multipartOf(request);
        if (!multipart)
            return nullptr;
        QNetworkReply* reply = nam.post(network, multipart);
        // The parts and the open file must last as long as the transfer, so the reply takes them
        // over.
        multipart->setParent(reply);
        return reply;
    }
    QByteArray body = request.data;
    QString contentType = request.contentType;
    // Raw data wins over variables, which are encoded only when there is no data.
    if (body.isEmpty() && !request.variables.isEmpty()) {
        body = encodeVariables(request.variables);
        contentType = HttpRequest::FORM_CONTENT_TYPE;
    }
    network.setHeader(QNetworkRequest::ContentTypeHeader,
                      contentType.isEmpty() ? HttpRequest::FORM_CONTENT_TYPE : contentType);
    if (method == "POST")
        return nam.post(network, body);
    // Any other method, such as PUT, goes out with the same body.
    return nam.sendCustomRequest(network, method, body);
}

} // namespace rt
