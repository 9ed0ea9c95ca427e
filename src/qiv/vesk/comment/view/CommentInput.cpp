#include "qiv/vesk/comment/view/CommentInput.h"

#include "qiv/vesk/controller/VeskApplicationController.h"
#include "rt/core/Class.h"
#include "tk/controls/Button.h"
#include "tk/controls/TextInput.h"
#include "tk/events/MouseEvent.h"

namespace qiv::vesk::comment::view {

RT_DEFINE_CLASS(CommentInput, "qiv.vesk.comment.view::CommentInput", b)
{
    b.base<tk::HGroup>()
        .property("path", &CommentInput::path, &CommentInput::setPath)
        .property("uploadPath", &CommentInput::uploadPath)
        .method("configUpload", &CommentInput::configUpload)
        .method("hideUploadList", &CommentInput::hideUploadList)
        .method("send", &CommentInput::send);
}

CommentInput::CommentInput() : m_textInput(rt::make<tk::TextInput>()), m_sendButton(rt::make<tk::Button>())
{
    setPercentWidth(100);
    m_textInput->setPercentWidth(100);
    m_sendButton->setLabel(QStringLiteral("发送"));
    m_sendButton->addEventListener(tk::MouseEvent::CLICK, rt::Listener(this, &CommentInput::sendHandler));
    m_textInput->addEventListener(tk::TextInput::ENTER, rt::Listener(this, &CommentInput::sendHandler));
    addElement(m_textInput);
    addElement(m_sendButton);
}

CommentInput::~CommentInput() = default;

void CommentInput::configUpload()
{
    const rt::Value person = controller::VeskApplicationController::getInstance()->userPerson();
    if (person.isNullish())
        return;
    m_uploadPath = person.get(QStringLiteral("id")).toString() + m_path;
}

void CommentInput::send()
{
    const QString text = m_textInput->text().trimmed();
    if (text.isEmpty() || !m_sendFunction)
        return;
    m_textInput->setText(QString());
    m_sendFunction(text, rt::Value::null());
}

} // namespace qiv::vesk::comment::view
