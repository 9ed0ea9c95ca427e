#include "os/mobile/test/FileUploadController.h"

#include "os/ui/collaboration/file/vo/UploadFileVO.h"
#include "os/ui/mvc/ApplicationController.h"
#include "rt/collections/IList.h"
#include "rt/core/Class.h"

namespace os::mobile::test {

RT_DEFINE_CLASS(FileUploadController, "os.mobile.test::FileUploadController", b)
{
    b.base<ui::control::file::controller::FileUploadController>().staticMethod(
        "getFileServerURL", [](const rt::ValueList&) {
            const QString url = FileUploadController::getFileServerURL();
            return url.isNull() ? rt::Value::null() : rt::Value(url);
        });
}

FileUploadController::FileUploadController(const rt::Value& view, const rt::Value& model)
    : ui::control::file::controller::FileUploadController(view, model)
{
}

FileUploadController::~FileUploadController() = default;

QString FileUploadController::getFileServerURL()
{
    const auto controller = ui::mvc::ApplicationController::getInstance();
    const rt::Value server = controller ? controller->server() : rt::Value::null();
    return server.isString() ? fileServerOf(server.stringValue()) : QString();
}

QString FileUploadController::fileServerOf(const QString& applicationServer)
{
    const QString address = applicationServer.trimmed();
    if (address.isEmpty())
        return {};
    // Only the path is rewritten: a host that holds the letters of the last
    // segment stays as it is.
    const qsizetype scheme = address.indexOf(QStringLiteral("://"));
    const qsizetype pathStart = address.indexOf(u'/', scheme < 0 ? 0 : scheme + 3);
    if (pathStart < 0)
        return address + QStringLiteral("/file");
    return address.left(address.lastIndexOf(u'/') + 1) + QStringLiteral("file");
}

ui::control::file::vo::UploadFileVOPtr FileUploadController::createItem() const
{
    return rt::make<ui::collaboration::file::vo::UploadFileVO>();
}

void FileUploadController::uploaded(const ui::control::file::vo::UploadFileVOPtr& item)
{
    // Only the finished item leaves: items of one message (or with no id at
    // all) still under way must still report.
    const rt::IListPtr list = uploadFiles();
    if (!list)
        return;
    const int index = list->getItemIndex(rt::Value(item));
    if (index >= 0)
        list->removeItemAt(index);
}

} // namespace os::mobile::test
