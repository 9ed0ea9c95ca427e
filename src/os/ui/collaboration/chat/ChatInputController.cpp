/*
 * Wraps each text, clip or file in an upload item of its own and hands it to send(), which raises
 * it as an event. The public methods differ in how they fill the item; sendMedia() first unpacks
 * its argument and leaves each entry to sendFile(). Nothing is kept between calls, so a listener
 * must be attached before a send method runs, or the item is lost.
 */
#include "os/ui/collaboration/chat/ChatInputController.h"

#include "os/kernel/event/ActionEvent.h"
#include "os/ui/collaboration/file/controller/FileManager.h"
#include "os/ui/collaboration/file/vo/UploadFileVO.h"
#include "os/ui/control/file/vo/FileSelectionVO.h"
#include "rt/collections/IList.h"
#include "rt/core/Array.h"
#include "rt/core/Class.h"
#include "rt/storage/File.h"

namespace os::ui::collaboration::chat {

using file::vo::UploadFileVO;

RT_DEFINE_CLASS(ChatInputController, "os.ui.collaboration.chat::ChatInputController", b)
{
    b.base<rt::EventDispatcher>()
        .method("sendTextMessage", &ChatInputController::sendTextMessage)
        .method("sendVoice", &ChatInputController::sendVoice)
        .method("sendMedia", &ChatInputController::sendMedia);
}

ChatInputController::ChatInputController() = default;
ChatInputController::~ChatInputController() = default;

void ChatInputController::sendTextMessage(const QString& text)
{
    // Trimming serves this test alone: the text goes out with its spaces, so "  hi " is sent whole
    // with size 5.
    if (text.trimmed().isEmpty())
        return;
    const auto item = rt::make<UploadFileVO>();
    item->setLabel(TEXT_LABEL);
    item->setType(QStringLiteral("message"));
    item->setSize(text.size());
    item->setData(rt::Value(text));
    send(rt::toValue(item));
}

void ChatInputController::sendVoice(const rt::Value& file, const rt::Value& info)
{
    const auto item = rt::make<UploadFileVO>();
    item->setType(QStringLiteral("voice"));
    item->setData(file);
    // Info that is no object, or has no `during`, gives size 0; the cast below drops a fraction,
    // so 3.9 becomes 3.
    const rt::Value during = info.isObject() ? info.get(QStringLiteral("during")) : rt::Value();
    item->setSize(during.isNullish() ? 0 : static_cast<int>(during.toNumber()));
    send(rt::toValue(item));
}

void ChatInputController::sendMedia(const rt::Value& files)
{
    if (files.as<rt::File>()) {
        sendFile(files);
        return;
    }
    if (const auto array = files.as<rt::Array>()) {
        for (qsizetype i = 0; i < array->length(); ++i)
            sendFile(array->at(i));
        return;
    }
    if (const auto list = files.as<rt::IList>()) {
        for (int i = 0; i < list->length(); ++i)
            sendFile(list->getItemAt(i));
    }
}

void ChatInputController::sendFile(const rt::Value& entry)
{
    // A picker row is not itself a file, so this cast yields null and the row's own file replaces
    // it; a row without one is dropped by the null check.
    rt::FilePtr file = entry.as<rt::File>();
    if (const auto row = entry.as<control::file::vo::FileSelectionVO>())
        file = row->file();
    if (!file)
        return;
    const auto item = rt::make<UploadFileVO>();
    item->setName(file->name());
    // The media type is chosen from the name alone; the file's content is not read here.
    item->setType(file::controller::FileManager::getFileMediaType(file->name()));
    item->setData(rt::Value(file));
    // The upload record counts bytes as a 32-bit integer.
    item->setSize(static_cast<std::int32_t>(static_cast<std::int64_t>(file->size())));
    send(rt::toValue(item));
}

void ChatInputController::send(const rt::Value& item)
{
    if (item.isNullish())
        return;
    dispatchEvent(rt::make<kernel::event::ActionEvent>(SEND, item));
}

} // namespace os::ui::collaboration::chat
