#pragma once

#include "devserver/HttpServer.h"
#include "devserver/MultipartForm.h"
#include "os/kernel/event/ActionEvent.h"
#include "os/ui/UiTestSupport.h"
#include "os/ui/application/IApplicationMetamodel.h"
#include "os/ui/control/file/controller/FileUploadController.h"
#include "os/ui/security/SecurityManager.h"

#include <QStringList>

#include <functional>

namespace uitest {

// Signs `user` (whose password is the name) in to the development server
// through the security manager; `wait` runs the loop until its condition
// holds. True once signed in.
inline bool signInOnServer(const QString& user, const std::function<bool(const std::function<bool()>&)>& wait)
{
    const auto manager = os::ui::security::SecurityManager::getInstance();
    bool done = false;
    manager->addEventListener(os::ui::security::SecurityManager::LOGIN,
                              rt::Listener::function([&done](const rt::EventPtr&) { done = true; }));
    manager->login("user", "vesk", user, user, rt::Value(xml("<application name=\"vesk\"/>")));
    return wait([&] { return done; }) && manager->authenticated();
}

// The application element names `address` as its upload server (none for
// a null text).
inline void setFileServer(os::ui::application::IApplicationMetamodel& application, const QString& address)
{
    const QString file = address.isNull()
                             ? QString()
                             : QStringLiteral("<file><uploadServerURL>%1</uploadServerURL></file>").arg(address);
    application.setXML(xml(QStringLiteral("<application name=\"vesk\">%1</application>").arg(file)));
}

// Writes every event of an upload queue into `heard`: its type, followed by
// " " and the item's name for an item's event.
inline void hearUploads(os::ui::control::file::controller::FileUploadController& queue, QStringList& heard)
{
    using Queue = os::ui::control::file::controller::FileUploadController;
    for (const QString& type :
         {Queue::UPLOAD_PROGRESS, Queue::UPLOAD_COMPLETE, Queue::UPLOAD_FAILED, Queue::UPLOAD_CANCEL})
        queue.addEventListener(type, rt::Listener::function([&heard](const rt::EventPtr& e) {
                                   const auto action = std::dynamic_pointer_cast<os::kernel::event::ActionEvent>(e);
                                   const auto item =
                                       action ? action->data().as<os::ui::control::file::vo::UploadFileVO>() : nullptr;
                                   heard << (item ? e->type() + u' ' + item->name() : e->type());
                               }));
}

// A local HTTP server taking uploads: for each request the fields of its
// multipart form in order ("name=value", a file part by its file name) and
// its cookie; the next `failuresLeft` requests are answered 500.
struct UploadRecorder {
    struct Received {
        QStringList fields;
        QByteArray cookie;
    };
    QList<Received> received;
    int failuresLeft = 0;
    devserver::HttpServer http{[this](const devserver::HttpServerRequest& request) {
        const auto form = devserver::MultipartForm::parse(
            request.content(), devserver::MultipartForm::boundaryOf(request.header("content-type")));
        Received r;
        for (const auto& part : form ? form->parts() : QList<devserver::MultipartForm::Part>())
            r.fields << part.name + u'=' + (part.fileName.isNull() ? QString::fromUtf8(part.data) : part.fileName);
        r.cookie = request.header("cookie");
        received.append(r);
        if (failuresLeft > 0) {
            --failuresLeft;
            return devserver::HttpServerResponse::text(500, "broken");
        }
        return devserver::HttpServerResponse::text(200, "ok");
    }};

    bool listen() { return http.listen(); }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1/file/put").arg(http.port()); }
};

} // namespace uitest
