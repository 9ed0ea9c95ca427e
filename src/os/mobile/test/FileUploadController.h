#pragma once

#include "os/ui/control/file/controller/FileUploadController.h"

namespace os::mobile::test {

// The chat's upload queue. It sends what the controls layer's queue sends,
// one multipart POST per file, all at once, but to the chat's own file
// server: the application server's address with its last path segment
// replaced by "file" (an address without a path gains "/file"), followed by
// "/file/put". Its items are the chat's UploadFileVO; `path` is "/" until a
// caller sets it. A completed item leaves the queue before "uploadComplete"
// is raised; a failed one stays for a retry. Without an application server
// there is no file server: every added item fails a turn later and nothing
// is sent.
//
// Lifetime: as the controls layer's queue; the conversation screen owns it.
class FileUploadController : public ui::control::file::controller::FileUploadController {
    RT_OBJECT
public:
    explicit FileUploadController(const rt::Value& view = rt::Value::null(),
                                  const rt::Value& model = rt::Value::null());
    ~FileUploadController() override;

    // The file server's address derived from the application server's; null
    // when there is no application server.
    static QString getFileServerURL();
    // The rule itself, on a given application server address.
    static QString fileServerOf(const QString& applicationServer);

protected:
    QString fileServerAddress() const override { return getFileServerURL(); }
    QString defaultPath() const override { return QStringLiteral("/"); }
    ui::control::file::vo::UploadFileVOPtr createItem() const override;
    void uploaded(const ui::control::file::vo::UploadFileVOPtr& item) override;
};

using FileUploadControllerPtr = std::shared_ptr<FileUploadController>;

} // namespace os::mobile::test
