/*
 * Ties a conversation screen's activation and closing to the shared message inbox. An activation
 * takes a hold once, sends the load, and either the answer handler or an already filled inbox
 * leads to showChat. The ways out end in leave, where m_holds and the counter shared by the
 * screens together decide whether the MessageController is disposed.
 */
#include "qiv/vesk/selfmedia/view/ChatMessageView.h"

#include "os/ui/collaboration/message/GetMessagesAction.h"
#include "os/ui/collaboration/message/MessageController.h"
#include "qiv/vesk/controller/VeskApplicationController.h"
#include "rt/core/Array.h"
#include "rt/core/Class.h"
#include "rt/core/PlainObject.h"
#include "tk/navigators/View.h"

namespace qiv::vesk::selfmedia::view {

using os::ui::collaboration::message::MessageController;

RT_DEFINE_CLASS(ChatMessageView, "qiv.vesk.selfmedia.view::ChatMessageView", b)
{
    b.base<core::view::SubView>().property("getMessagesAction", &ChatMessageView::getMessagesAction);
}

namespace {

int& holders()
{
    static int count = 0;
    return count;
}

} // namespace

ChatMessageView::ChatMessageView() : m_getMessagesAction(rt::make<os::ui::collaboration::message::GetMessagesAction>())
{
    setStyleName(rt::Value(STYLE_NAME));
    setPercentWidth(100);
    setPercentHeight(100);
    m_getMessagesAction->addEventListener(QStringLiteral("result"),
                                          rt::Listener(this, &ChatMessageView::answeredHandler));
    m_getMessagesAction->addEventListener(QStringLiteral("fault"),
                                          rt::Listener(this, &ChatMessageView::answeredHandler));
    addEventListener(tk::View::VIEW_ACTIVATE, rt::Listener(this, &ChatMessageView::activateHandler));
    addEventListener(QStringLiteral("close"), rt::Listener(this, &ChatMessageView::closeHandler));
}

ChatMessageView::~ChatMessageView()
{
    leave();
}

int ChatMessageView::inboxHolders()
{
    return holders();
}

void ChatMessageView::activateHandler(const rt::EventPtr& event)
{
    // Events raised by other objects and passing through here must not reload the inbox.
    if (event->target().get() != this)
        return;
    activated();
    loadInbox();
}

void ChatMessageView::loadInbox()
{
    // One screen counts once however often it is activated; without the flag, three activations
    // would need three releases and the inbox would outlive the screen.
    if (!m_holds) {
        m_holds = true;
        ++holders();
    }
    const rt::Value person = controller::VeskApplicationController::getInstance()->userPerson();
    const rt::Value owner = person.isObject() ? person.get(QStringLiteral("id")) : rt::Value::null();
    // Taken before execute, because the load itself may fill the inbox and the test must tell the
    // state the request started from.
    const bool filled = !MessageController::getInstance()->messages().isEmpty();
    m_getMessagesAction->setContext(rt::Value(rt::Array::create(
        {rt::Value(rt::PlainObject::create({{QStringLiteral("owner"), owner}})), rt::Value(0), rt::Value(0)})));
    m_getMessagesAction->execute();
    // A filled inbox answers nothing: the conversation is shown from it.
    if (filled)
        showChat();
}

void ChatMessageView::answeredHandler(const rt::EventPtr& /*event*/)
{
    MessageController::getInstance()->startMonitor();
    showChat();
}

void ChatMessageView::closeHandler(const rt::EventPtr& event)
{
    if (event->target().get() == this)
        leave();
}

void ChatMessageView::closeView()
{
    // The hold goes back first; a later close event or the destructor then finds m_holds false and
    // does nothing.
    leave();
    core::view::SubView::closeView();
}

void ChatMessageView::leave()
{
    if (!m_holds)
        return;
    m_holds = false;
    // With two screens open the count goes from 2 to 1 and the inbox stays; the second release
    // reaches 0 and disposes of it.
    if (--holders() == 0)
        MessageController::getInstance()->dispose();
}

} // namespace qiv::vesk::selfmedia::view
