/*
 * Wires the stores, the broker and the HTTP server into one development server and dispatches each
 * request by its path. start() loads the fixtures, then listens, and only then hands the base URL
 * to the registry. AMF calls get a deferred response that the broker's callback fills. amf() and
 * upload() share the session store, so an upload needs the cookie of a session that is already
 * authenticated. Uploads land in m_files, which the file server path reads back.
 */
#include "devserver/DevServer.h"

#include "devserver/DeferredResponse.h"
#include "devserver/MultipartForm.h"
#include "rt/amf/AmfError.h"
#include "rt/log/Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace devserver {

namespace {
const rt::Logger& logger()
{
    static const rt::Logger l = rt::Log::getLogger(QStringLiteral("devserver"));
    return l;
}

// The text of a fixture file into `text` when the file exists (else `text`
// stays); false, with the reason, when it exists but cannot be read.
bool readOptional(const QString& path, QString& text, QString* error)
{
    QFile file(path);
    // A missing file is a success that leaves `text` as it was; start() and bootDocument()
    // recognise it by the null string.
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("cannot read %1").arg(path);
        return false;
    }
    text = QString::fromUtf8(file.readAll());
    return true;
}

HttpServerResponse methodNotAllowed()
{
    return HttpServerResponse::text(405, "method not allowed");
}
} // namespace

// The initialisers read m_options, not `options`, which has been moved from, so m_options must be
// declared before the members built from it. The callbacks capture `this`, so the server must stay
// at its address.
DevServer::DevServer(DevServerOptions options)
    : m_options(std::move(options)),
      m_broker(m_destinations, m_users, m_sessions),
      m_static(m_options.staticRoot),
      m_http([this](const HttpServerRequest& request) { return route(request); }, m_options.http)
{
    QString data = m_options.dataFolder;
    if (data.isEmpty()) {
        // Held in a member because QTemporaryDir deletes its folder when destroyed, while the file
        // store still works in it.
        m_temporaryData = std::make_unique<QTemporaryDir>();
        data = m_temporaryData->path();
    }
    m_files = std::make_unique<FileStore>(data);
    m_sessions.setIdleTimeout(m_options.sessionIdleMs);
    m_sessions.setMaxSessions(m_options.maxSessions);
    m_users.setIterations(m_options.passwordIterations);
    // m_files must exist by now, as both attach() calls dereference it.
    m_persons.attach(m_users, *m_files, &DevServer::owns);
    m_broadcasts.attach(*m_files);
    m_sms.setKnown([this](const QString& number) { return m_persons.knowsNumber(number); });
}

DevServer::~DevServer() = default;

// Each fixture failure returns before listening, so no request meets half-loaded fixtures; what
// was loaded before the failure stays.
bool DevServer::start(QString* error)
{
    if (!m_options.fixtures.isEmpty()) {
        const QDir fixtures(m_options.fixtures);
        const QString users = fixtures.filePath(QStringLiteral("users.json"));
        if (QFileInfo::exists(users) && !m_users.load(users, error))
            return false;
        if (!m_destinations.loadFixtures(fixtures.filePath(QStringLiteral("destinations")), error))
            return false;
        if (!readOptional(fixtures.filePath(QStringLiteral("bootstrap.xml")), m_bootDocument, error))
            return false;
        QString userDocument;
        if (!readOptional(fixtures.filePath(QStringLiteral("user.xml")), userDocument, error))
            return false;
        // Set only when the file was there, so m_security otherwise keeps the document it has.
        if (!userDocument.isNull())
            m_security.setUserDocument(userDocument);
    }
    if (!m_http.listen(m_options.port)) {
        if (error)
            *error = QStringLiteral("cannot listen on 127.0.0.1:%1").arg(m_options.port);
        return false;
    }
    // Comes after listen(), since baseUrl() contains the port in use. Fixture handlers look the
    // url up at each answer, so those loaded above need no second pass.
    m_destinations.setServerUrl(baseUrl());
    return true;
}

void DevServer::stop()
{
    m_http.stop();
}

QString DevServer::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(port());
}

QString DevServer::endpoint() const
{
    return baseUrl() + BROKER_PATH;
}

QString DevServer::bootDocument() const
{
    // The variable is replaced in a copy at each call, so m_bootDocument keeps it for the next
    // one.
    const QString document =
        m_bootDocument.isNull()
            ? QStringLiteral("<applications><application category=\"/\" name=\"vesk\" server=\"${server}\"/>"
                             "</applications>")
            : m_bootDocument;
    return QString(document).replace(DestinationRegistry::SERVER_VARIABLE, baseUrl());
}

HttpServerResponse DevServer::bootstrap(const HttpServerRequest& request)
{
    m_lastBootstrapForm = request.content();
    HttpServerResponse response;
    response.headers.emplace_back("Content-Type", "application/xml; charset=utf-8");
    response.body = bootDocument().toUtf8();
    return response;
}

// The order matters: the exact paths come first and answer a wrong method with 405 themselves,
// then come the modules and the share services, and the static folder takes what is left of GET
// and HEAD. A new path has to be tested before the static folder, which would otherwise answer for
// it.
HttpServerResponse DevServer::route(const HttpServerRequest& request)
{
    ++m_requestCount;
    const QString path = QString::fromUtf8(request.path);
    if (path == BROKER_PATH)
        return request.method == "POST" ? amf(request) : methodNotAllowed();
    if (path == UPLOAD_PATH || path == FILE_SERVER_UPLOAD_PATH)
        return request.method == "POST" ? upload(request) : methodNotAllowed();
    if (path == BOOTSTRAP_PATH)
        return request.method == "POST" ? bootstrap(request) : methodNotAllowed();
    if (path == SPEECH_PATH) {
        if (request.method != "POST")
            return methodNotAllowed();
        logger().info(QStringLiteral("speech request of {0} bytes"), static_cast<double>(request.content().size()));
        return HttpServerResponse::text(200, "");
    }
    if (path.startsWith(MODULES_PATH) && (request.method == "GET" || request.method == "POST"))
        return module(path.mid(MODULES_PATH.size()));
    if (auto shared = m_shareServices.handle(request))
        return std::move(*shared);
    if (request.method == "GET" || request.method == "HEAD") {
        // The slash keeps out paths that only begin with the same letters. The store gets the path
        // without the prefix, the static folder the whole one.
        if (path.startsWith(FILE_SERVER_PATH + u'/')) {
            // Uploads first; the sample pictures lie under the static folder's file/.
            HttpServerResponse stored = m_files->serve(request.path.mid(FILE_SERVER_PATH.size()));
            return stored.status == 404 ? m_static.serve(request.path) : stored;
        }
        // An empty picture means there is none under this name, so the request goes on to the page
        // script or the static folder.
        if (const QByteArray picture = m_tickets.picture(path.mid(1)); !picture.isEmpty()) {
            HttpServerResponse response;
            response.headers.emplace_back("Content-Type", "image/png");
            response.body = picture;
            return response;
        }
        return path == PAGE_SCRIPT_PATH ? pageScript() : m_static.serve(request.path);
    }
    return methodNotAllowed();
}

HttpServerResponse DevServer::module(const QString& name) const
{
    // One plain file name of the modules folder: no folder, no climb.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_-][A-Za-z0-9_.-]*\\.(xml|zip)$"));
    const QString file = QDir(m_options.modules).filePath(name);
    // An empty folder option has to be refused, as QDir takes an empty path for the current
    // directory. isFile() is also true for a link to a file, hence the separate link test.
    // orders.xml passes the pattern; sub/orders.xml fails on the slash and .orders.xml on the
    // leading dot.
    if (m_options.modules.isEmpty() || !plain.match(name).hasMatch() || !QFileInfo(file).isFile() ||
        QFileInfo(file).isSymLink())
        return HttpServerResponse::text(404, "not found");
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return HttpServerResponse::text(404, "not found");
    HttpServerResponse response;
    if (name.endsWith(QLatin1String(".xml"))) {
        response.headers.emplace_back("Content-Type", "application/xml; charset=utf-8");
        response.body =
            QString::fromUtf8(in.readAll()).replace(DestinationRegistry::SERVER_VARIABLE, baseUrl()).toUtf8();
    } else {
        // Sent byte for byte; a trip through UTF-8 text, as above, would damage binary data.
        response.headers.emplace_back("Content-Type", "application/zip");
        response.body = in.readAll();
    }
    return response;
}

HttpServerResponse DevServer::pageScript()
{
    // Read from the resources built into the program, so it does not depend on the static folder.
    QFile file(QStringLiteral(":/devserver/WebViewLocal_EMBEDJS.js"));
    if (!file.open(QIODevice::ReadOnly))
        return HttpServerResponse::text(404, "not found");
    HttpServerResponse response;
    response.headers.emplace_back("Content-Type", "text/javascript; charset=utf-8");
    response.body = file.readAll();
    return response;
}

HttpServerResponse DevServer::amf(const HttpServerRequest& request)
{
    const QByteArray cookie = request.cookie(SessionStore::COOKIE_NAME);
    std::shared_ptr<Session> session = m_sessions.find(cookie);
    if (!session)
        session = m_sessions.create();
    // Answered when the broker is done: at once, or after its logins.
    HttpServerResponse later;
    // Shared by the returned response and the callback. If the broker calls back inside handle(),
    // before this function returns, the answer waits in the DeferredResponse until the server
    // takes it.
    later.deferred = std::make_shared<DeferredResponse>();
    try {
        // The callback holds the session itself, which keeps it alive until the answer, and reads
        // its id only then, after a login may have changed it. A first request has no cookie to
        // match, so it gets one set.
        m_broker.handle(
            request.content(), session, [deferred = later.deferred, session, cookie](const QByteArray& envelope) {
                HttpServerResponse response;
                response.body = envelope;
                // A new session, or a new id of this one (a login).
                if (session->id.toLatin1() != cookie)
                    response.headers.emplace_back("Set-Cookie", SessionStore::COOKIE_NAME + '=' +
                                                                    session->id.toLatin1() + "; Path=/; HttpOnly");
                response.headers.emplace_back("Content-Type", "application/x-amf");
                deferred->answer(std::move(response));
            });
    } catch (const rt::Error& e) {
        logger().info(QStringLiteral("unreadable AMF request: {0}"), e.message());
        return HttpServerResponse::text(400, "unreadable AMF request");
    }
    return later;
}

// The checks run in order, each with its status: 400 for a missing file or a bad path, 403 for a
// path the session does not own, 500 when storing fails. Nothing is stored before the ownership
// test.
HttpServerResponse DevServer::upload(const HttpServerRequest& request)
{
    // A large upload stays on disk, mapped; only the file's own part is copied.
    const auto form =
        MultipartForm::parse(request.content(), MultipartForm::boundaryOf(request.header("content-type")));
    const MultipartForm::Part* file = form ? form->part(QStringLiteral("Filedata")) : nullptr;
    if (!file || file->fileName.isNull())
        return HttpServerResponse::text(400, "no file in the field Filedata");
    const MultipartForm::Part* pathPart = form->part(QStringLiteral("path"));
    // A missing path field is read as an empty path; if that passes here, owns() refuses it for
    // having fewer than two segments.
    const std::optional<QStringList> path =
        FileStore::segmentsOf(pathPart ? QString::fromUtf8(pathPart->data) : QString());
    if (!path)
        return HttpServerResponse::text(400, "the path must be a relative folder path");
    // Uses find() and not create(), so an upload does not open a session.
    const std::shared_ptr<Session> session = m_sessions.find(request.cookie(SessionStore::COOKIE_NAME));
    if (!session || !session->authenticated() || !owns(session->principal, *path))
        return HttpServerResponse::text(403, "the path is not the signed-in user's");
    const std::optional<QString> stored = m_files->store(*path, file->fileName, file->data);
    if (!stored)
        return HttpServerResponse::text(500, "the file cannot be stored");
    logger().info(QStringLiteral("stored upload {0} ({1} bytes)"), *stored, static_cast<double>(file->data.size()));
    return HttpServerResponse::text(200, stored->toUtf8());
}

bool DevServer::owns(const QString& principal, const QStringList& path)
{
    // "user:vesk/demo": the domain, then the name.
    const QString qualified = principal.mid(principal.indexOf(u':') + 1);
    // vesk/demo splits into the domain vesk and the name demo. Without a slash the domain is empty
    // and the whole text is the name, since mid() then starts at 0.
    const qsizetype slash = qualified.lastIndexOf(u'/');
    const QString domain = slash < 0 ? QString() : qualified.left(slash);
    const QString name = qualified.mid(slash + 1);
    if (path.size() < 2 || path[0] != APPLICATION_NAME || name.isEmpty())
        return false;
    // The length is tested before path[2] is read, as the check above assures only two segments.
    // For user:vesk/demo, a path of APPLICATION_NAME, vesk, demo matches the second form: path[1]
    // is the domain and path[2] the name.
    return path[1] == name || (path.size() >= 3 && !domain.isEmpty() && path[1] == domain && path[2] == name);
}

} // namespace devserver
