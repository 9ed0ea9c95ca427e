#pragma once

#include "devserver/AuditDestination.h"
#include "devserver/BroadcastDestination.h"
#include "devserver/ChannelDestination.h"
#include "devserver/ChatDestination.h"
#include "devserver/ClientDestination.h"
#include "devserver/ComponentDestination.h"
#include "devserver/DefinitionDestination.h"
#include "devserver/DestinationRegistry.h"
#include "devserver/DevServerOptions.h"
#include "devserver/DeviceTokenDestination.h"
#include "devserver/FileStore.h"
#include "devserver/HomeDestination.h"
#include "devserver/HttpServer.h"
#include "devserver/InformationDestination.h"
#include "devserver/MessageBroker.h"
#include "devserver/PersonDestination.h"
#include "devserver/QueryDestination.h"
#include "devserver/RadioDestination.h"
#include "devserver/ReportDataDestination.h"
#include "devserver/SecurityDestination.h"
#include "devserver/SessionStore.h"
#include "devserver/ShareServices.h"
#include "devserver/SmsDestination.h"
#include "devserver/StaticFiles.h"
#include "devserver/TicketDestination.h"
#include "devserver/UserTable.h"

#include <QTemporaryDir>

#include <memory>

namespace devserver {

// The development application server on 127.0.0.1: the message broker at
// "/messagebroker/amf" (sessions by cookie), multipart uploads at
// "/file/put" and, for clients that address the file server at "/file",
// "/file/file/put" (the file in the field "Filedata", its folder in the
// field "path"; taken only from a signed-in session whose user owns the
// folder), the uploaded files at "/file/<path>/<name>", the boot document at
// "/application/bootstrap" (POST), the app's page script at "/WebViewLocal_EMBEDJS.js", stand-ins of the
// outside services that sharing signs in to and posts to (ShareServices), and static files for every
// other GET. Runs on the thread's event loop; tests start it in the process beside the client.
class DevServer {
public:
    static inline const QString BROKER_PATH = QStringLiteral("/messagebroker/amf");
    static inline const QString UPLOAD_PATH = QStringLiteral("/file/put");
    // The file server's own address below this server: its uploads go to
    // FILE_SERVER_PATH + UPLOAD_PATH, its files are served below it.
    static inline const QString FILE_SERVER_PATH = QStringLiteral("/file");
    static inline const QString FILE_SERVER_UPLOAD_PATH = FILE_SERVER_PATH + UPLOAD_PATH;
    // The application whose folders the users own: "vesk/<name>/..." and
    // "vesk/<domain>/<name>/..." belong to the user "<domain>/<name>".
    static inline const QString APPLICATION_NAME = QStringLiteral("vesk");
    static inline const QString BOOTSTRAP_PATH = QStringLiteral("/application/bootstrap");
    // The app's own page script, so that the server's pages carry the same page side of the page bridge.
    // Module lists ("….xml", "${server}" filled, GET or POST) and packages ("….zip").
    static inline const QString MODULES_PATH = QStringLiteral("/modules/");
    static inline const QString PAGE_SCRIPT_PATH = QStringLiteral("/WebViewLocal_EMBEDJS.js");
    // A stand-in speech service: any POST is answered 200 with an empty
    // body; nothing is kept and only the body's size is logged.
    static inline const QString SPEECH_PATH = QStringLiteral("/server_api");

    explicit DevServer(DevServerOptions options = {});
    ~DevServer();

    // Loads the fixtures and listens; false (and the reason) when either fails.
    bool start(QString* error = nullptr);
    // Stops listening and drops every connection, answered or not.
    void stop();
    bool isRunning() const { return m_http.isListening(); }

    quint16 port() const { return m_http.port(); }
    // "http://127.0.0.1:PORT"
    QString baseUrl() const;
    // The base URL plus "/messagebroker/amf".
    QString endpoint() const;

    DestinationRegistry& destinations() { return m_destinations; }
    // "securityServiceRO", always there.
    SecurityDestination& security() { return m_security; }
    // "personServiceRO" and "deviceTokenServiceRO", always there.
    PersonDestination& persons() { return m_persons; }
    HomeDestination& homes() { return m_homes; }
    SmsDestination& sms() { return m_sms; }
    QueryDestination& queries() { return m_queries; }
    // "processServiceRO" ("getProcessesXML") and "formServiceRO"
    // ("getFormsXML"), each with its one sample.
    DefinitionDestination& processes() { return m_processes; }
    DefinitionDestination& forms() { return m_forms; }
    // "reportServiceRO" ("getReportsXML") with the sample reports.
    DefinitionDestination& reports() { return m_reports; }
    // "reportDataRO" ("getChartData"): the rows of the sample chart reports.
    ReportDataDestination& reportData() { return m_reportData; }
    // "componentServiceRO", secured.
    ComponentDestination& components() { return m_components; }
    DeviceTokenDestination& deviceTokens() { return m_deviceTokens; }
    // "auditServiceRO", always there.
    AuditDestination& audits() { return m_audits; }
    BroadcastDestination& broadcasts() { return m_broadcasts; }
    // "clientServiceRO", always there.
    ClientDestination& clients() { return m_clients; }
    // "informationClientServiceRO", always there.
    InformationDestination& informations() { return m_informations; }
    // "ucmessageServiceRO" and "socialGroupCommonServiceRO", always there.
    ChatDestination& chats() { return m_chats; }
    // "ticketV3ClientServiceRO" and "ticketClientServiceRO", always there.
    TicketDestination& tickets() { return m_tickets; }
    // The chat channel's posts and the circles, always there.
    ChannelDestination& channel() { return m_channel; }
    // The boot document POST "/application/bootstrap" answers: by default
    // (while none is set) the application "vesk" in the category "/" with
    // this server as its server. "${server}" in a document set here is
    // replaced by the base URL when it is answered.
    QString bootDocument() const;
    void setBootDocument(const QString& document) { m_bootDocument = document; }
    // The form body of the last boot request, for tests.
    const QByteArray& lastBootstrapForm() const { return m_lastBootstrapForm; }
    // The HTTP requests answered so far, of every path.
    int requestCount() const { return m_requestCount; }
    UserTable& users() { return m_users; }
    SessionStore& sessions() { return m_sessions; }
    MessageBroker& broker() { return m_broker; }
    // The sign-in and share stand-ins, with what they received.
    ShareServices& shareServices() { return m_shareServices; }
    const FileStore& files() const { return *m_files; }
    const HttpServer& http() const { return m_http; }

private:
    HttpServerResponse route(const HttpServerRequest& request);
    HttpServerResponse pageScript();
    HttpServerResponse module(const QString& name) const;
    HttpServerResponse amf(const HttpServerRequest& request);
    HttpServerResponse upload(const HttpServerRequest& request);
    static bool owns(const QString& principal, const QStringList& path);
    HttpServerResponse bootstrap(const HttpServerRequest& request);

    DevServerOptions m_options;
    DestinationRegistry m_destinations;
    SecurityDestination m_security{m_destinations};
    PersonDestination m_persons{m_destinations};
    DeviceTokenDestination m_deviceTokens{m_destinations};
    AuditDestination m_audits{m_destinations};
    BroadcastDestination m_broadcasts{m_destinations, m_persons};
    ClientDestination m_clients{m_destinations};
    QueryDestination m_queries{m_destinations};
    DefinitionDestination m_processes{m_destinations,
                                      DefinitionDestination::PROCESS_SERVICE,
                                      QStringLiteral("getProcessesXML"),
                                      QStringLiteral("processes"),
                                      QStringLiteral("process"),
                                      {DefinitionDestination::APPROVE_PROCESS}};
    DefinitionDestination m_forms{m_destinations,
                                  DefinitionDestination::FORM_SERVICE,
                                  QStringLiteral("getFormsXML"),
                                  QStringLiteral("forms"),
                                  QStringLiteral("form"),
                                  {DefinitionDestination::ENTRY_FORM}};
    DefinitionDestination m_reports{m_destinations,
                                    DefinitionDestination::REPORT_SERVICE,
                                    QStringLiteral("getReportsXML"),
                                    QStringLiteral("reports"),
                                    QStringLiteral("report"),
                                    DefinitionDestination::sampleReports()};
    ReportDataDestination m_reportData{m_destinations};
    ComponentDestination m_components{m_destinations};
    InformationDestination m_informations{m_destinations};
    ChatDestination m_chats{m_destinations, m_persons};
    HomeDestination m_homes{m_destinations, m_persons};
    SmsDestination m_sms{m_destinations};
    TicketDestination m_tickets{m_destinations};
    ChannelDestination m_channel{m_destinations, m_persons};
    RadioDestination m_radio{m_destinations};
    int m_requestCount = 0;
    QString m_bootDocument;
    QByteArray m_lastBootstrapForm;
    UserTable m_users;
    SessionStore m_sessions;
    MessageBroker m_broker;
    StaticFiles m_static;
    ShareServices m_shareServices;
    std::unique_ptr<QTemporaryDir> m_temporaryData;
    std::unique_ptr<FileStore> m_files;
    HttpServer m_http;
};

} // namespace devserver
