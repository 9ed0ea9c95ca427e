#pragma once

#include "rt/core/Value.h"
#include "rt/events/EventDispatcher.h"

namespace os::ui::collaboration::chat {

// Turns what the input bar collected into send requests: each becomes a
// new chat upload item raised as "send" (an ActionEvent with the item). It
// keeps no state; the bar owns one and raises its "send" again.
//
// - sendTextMessage: a text that is blank after trimming sends nothing;
//   otherwise label "文本消息", type "message", size the length in UTF-16
//   units, data the text.
// - sendVoice: type "voice", data the clip file, size info.during (whole
//   seconds); name and label stay empty.
// - sendMedia: one rt::File, or a list (array or collection) of files or
//   picker rows (whose `file` is taken), in order: one item each with the
//   file's name, its chat media type, its size in bytes and the file as
//   data. Anything else, and entries that are neither, send nothing.
class ChatInputController : public rt::EventDispatcher {
    RT_OBJECT
public:
    static inline const QString SEND = QStringLiteral("send");
    static inline const QString TEXT_LABEL = QStringLiteral("文本消息");

    ChatInputController();
    ~ChatInputController() override;

    void sendTextMessage(const QString& text);
    void sendVoice(const rt::Value& file, const rt::Value& info);
    void sendMedia(const rt::Value& files);

private:
    void sendFile(const rt::Value& entry);
    void send(const rt::Value& item);
};

using ChatInputControllerPtr = std::shared_ptr<ChatInputController>;

} // namespace os::ui::collaboration::chat
