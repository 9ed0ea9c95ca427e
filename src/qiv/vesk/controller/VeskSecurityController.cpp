/*
 * Runs sign-in, sign-out and push registration for the application controller. Sign-in is a chain
 * of callbacks: login opens the login view, its LOGIN_RESULT leads to loginHandler, which
 * registers push and starts the person fetch, and personResultHandler switches the views and
 * dispatches USER_LOGGED. The view to open at the end waits in m_viewAfterLogin meanwhile. On
 * Android push goes on by itself after connecting: a timer leads to the subscription, whose
 * messages arrive in notificationHandler.
 */
#include "qiv/vesk/controller/VeskSecurityController.h"

#include "os/kernel/data/IXmlAware.h"
#include "os/kernel/event/ActionEvent.h"
#include "os/kernel/notification/INotificationManager.h"
#include "os/kernel/notification/INotifier.h"
#include "os/kernel/notification/NotificationEvent.h"
#include "os/kernel/persistence/IPersistenceManager.h"
#include "os/ui/APNS/APNSController.h"
#include "os/ui/Surface.h"
#include "os/ui/Ui.h"
#include "os/ui/application/IApplicationMetamodel.h"
#include "os/ui/collaboration/chat/model/ChatModel.h"
#include "os/ui/collaboration/contacts/AddressBookModel.h"
#include "os/ui/collaboration/contacts/GroupModel.h"
#include "os/ui/mvc/ApplicationController.h"
#include "os/ui/mvc/INavigator.h"
#include "os/ui/mvc/ViewManager.h"
#include "os/ui/mvc/XmlApplicationController.h"
#include "os/ui/security/LoginView.h"
#include "os/ui/security/SecurityManager.h"
#include "os/ui/util/DeviceUtil.h"
#include "os/ui/window/Alert.h"
#include "os/zarn/person/vo/UserRecordVO.h"
#include "qiv/vesk/controller/VeskApplicationController.h"
#include "qiv/vesk/usercenter/model/UserCenterModel.h"
#include "qiv/vesk/usercenter/view/UserCenterView.h"
#include "rt/core/Array.h"
#include "rt/core/Class.h"
#include "rt/core/PlainObject.h"
#include "rt/events/TimerEvent.h"
#include "rt/log/Log.h"
#include "rt/loop/Timer.h"
#include "tk/core/Application.h"

namespace qiv::vesk::controller {

RT_DEFINE_CLASS(VeskSecurityController, "qiv.vesk.controller::VeskSecurityController", b)
{
    b.base<rt::EventDispatcher>()
        .property("viewAfterLogin", &VeskSecurityController::viewAfterLogin)
        .method("login", &VeskSecurityController::login)
        .method("logout", &VeskSecurityController::logout)
        .method("loginHandler", [](VeskSecurityController& c, const rt::ValueList&) {
            // Arguments of a call by name are dropped, which loses nothing because loginHandler
            // does not use its event.
            c.loginHandler(nullptr);
            return rt::Value();
        });
}

namespace {
const rt::Logger& logger()
{
    static const rt::Logger l = rt::Log::getLogger(QStringLiteral("qiv.vesk.controller.VeskSecurityController"));
    return l;
}

// The application's login view, read once (reading it makes the generic
// one when the application has installed none); the generic one under an
// application controller that has no login view.
rt::Value readLoginView()
{
    if (const auto controller = os::ui::Surface::applicationController())
        return rt::toValue(controller->loginView());
    return rt::toValue(rt::make<os::ui::security::LoginView>());
}

// A user name that names exactly one topic level.
bool isTopicLevel(const QString& name)
{
    // In MQTT-style topics '+' and '#' are wildcards and '/' separates levels, so a name like
    // "a/b" would mean two levels and "+" would match every name at that level. The null character
    // is not allowed in a topic.
    return !name.contains(u'+') && !name.contains(u'#') && !name.contains(u'/') && !name.contains(QChar(0));
}
} // namespace

VeskSecurityController::VeskSecurityController(VeskApplicationController* owner)
    : m_owner(owner),
      m_fetch(rt::make<os::zarn::person::GetLoggedPersonAction>()),
      m_records(rt::make<os::zarn::person::PersonService>())
{
    // One fetch action serves every sign-in. Its listeners are attached here once, so loginHandler
    // needs only to set the context and execute.
    m_fetch->addActionListener(rt::Listener(this, &VeskSecurityController::personResultHandler),
                               rt::Listener(this, &VeskSecurityController::personFaultHandler));
}

QString VeskSecurityController::userName()
{
    // Each link may be missing: without a controller, a principal or a name, the result is an
    // empty string, which callers must expect.
    const auto app = os::ui::Surface::applicationController();
    const rt::Value principal = app ? app->principal() : rt::Value::null();
    const rt::Value name = principal.isNullish() ? rt::Value::null() : principal.get(QStringLiteral("name"));
    return name.isNullish() ? QString() : name.toString();
}

rt::Value VeskSecurityController::createUserRecord(const rt::Value& userId)
{
    // Device and address are read at the moment of the call; the user id is stored as given.
    const auto record = rt::make<os::zarn::person::vo::UserRecordVO>();
    record->setDevice(os::ui::Surface::os());
    record->setUserIp(os::ui::util::DeviceUtil::getIp());
    record->setUserId(userId);
    return rt::toValue(record);
}

const rt::Value& VeskSecurityController::loginView() const
{
    // The view is kept after the first read so that the one opened, the one listened to and the
    // one closed after sign-in are the same object.
    if (m_loginView.isNullish())
        m_loginView = readLoginView();
    return m_loginView;
}

// --- Sign-in

void VeskSecurityController::login(const rt::Value& view)
{
    // Set before the check below, so each call replaces the view wanted by an earlier one, even
    // when that sign-in was never finished.
    m_viewAfterLogin = view;
    const auto owner = m_owner.lock();
    const auto viewManager = os::ui::Surface::viewManager();
    // Somebody is already signed in: the user centre opens and the requested view does not.
    if (owner && !owner->userPerson().isNullish()) {
        viewManager->open(rt::toValue(rt::make<usercenter::view::UserCenterView>()),
                          os::ui::Surface::applicationTarget());
        return;
    }
    // The view is reused between calls, so the listener is added only if none is there yet. The
    // name "view" here means the login view and hides the parameter.
    if (const auto view = loginView().as<rt::IEventDispatcher>(); view && !view->hasEventListener(LOGIN_RESULT))
        view->addEventListener(LOGIN_RESULT, rt::Listener(this, &VeskSecurityController::loginResultHandler));
    viewManager->open(loginView(), os::ui::Surface::applicationTarget());
}

void VeskSecurityController::loginResultHandler(const rt::EventPtr& event)
{
    loginHandler(event);
}

void VeskSecurityController::loginHandler(const rt::EventPtr&)
{
    // Both the push registration and the fetch read userName(), so the principal must be set
    // before this runs.
    registerPush();
    m_fetch->setContext(rt::Value(rt::Array::of({rt::Value(userName())})));
    m_fetch->execute();
}

void VeskSecurityController::personResultHandler(const rt::EventPtr&)
{
    const rt::Value person = m_fetch->data();
    // The fetch succeeded but found no person. The security manager is signed out again, so that
    // no principal stays behind without a userPerson, and the login view stays open for another
    // try.
    if (person.isNullish()) {
        os::ui::security::SecurityManager::getInstance()->logout();
        showLoginFailed();
        return;
    }
    // The record is sent without waiting for its result; the views change regardless.
    m_records->invoke(SAVE_LOGIN_USER_RECORD, {createUserRecord(person.get(QStringLiteral("id")))});
    const auto viewManager = os::ui::Surface::viewManager();
    // The owner has not stored the new person yet at this point. A view opened here gets it
    // through "userPersonChange", which follows USER_LOGGED below.
    if (!m_viewAfterLogin.isNullish())
        viewManager->open(m_viewAfterLogin, os::ui::Surface::applicationTarget());
    viewManager->close(loginView());
    // Dispatched last because the owner may answer with the consent question, which should come up
    // after the views have changed.
    dispatchEvent(rt::make<os::kernel::event::ActionEvent>(USER_LOGGED, person));
}

void VeskSecurityController::personFaultHandler(const rt::EventPtr&)
{
    // The fetch itself failed: only the message appears, no view is opened or closed, and
    // USER_LOGGED is not dispatched.
    showLoginFailed();
}

void VeskSecurityController::showLoginFailed()
{
    os::ui::window::Alert::show(LOGIN_FAILED, LOGIN_FAILED_TITLE, os::ui::window::Alert::OK);
}

// --- Sign-out

void VeskSecurityController::logout()
{
    const auto owner = m_owner.lock();
    // The person is copied out first, since its id is needed for the record and the owner's value
    // is cleared further down.
    const rt::Value person = owner ? owner->userPerson() : rt::Value::null();
    // The record names the person; with nobody signed in there is none to send.
    if (!person.isNullish())
        m_records->invoke(SAVE_LOGOUT_USER_RECORD, {createUserRecord(person.get(QStringLiteral("id")))});
    // The application controller's own logout is preferred; the security manager is called
    // directly only when there is no such controller.
    if (const auto controller = os::ui::Surface::applicationController())
        controller->logout();
    else
        os::ui::security::SecurityManager::getInstance()->logout();
    // Clearing the person also dispatches "userPersonChange", so listeners hear of the sign-out
    // before the lists below are emptied.
    if (owner)
        owner->setUserPerson(rt::Value::null());
    // The user centre's model is shared and outlives the sign-out, so its lists would otherwise
    // still be there for the next person.
    const auto userCenter = usercenter::model::UserCenterModel::getInstance();
    userCenter->setBroadcastList(rt::Value::null());
    userCenter->setHistoricalRecordList(rt::Value::null());
    forgetChats();
    // Going back to the first view comes last, when the data is already cleared, and is skipped if
    // the target is not a navigator.
    if (const auto navigator = os::ui::Surface::applicationTarget().as<os::ui::mvc::INavigator>())
        navigator->popToFirstView();
}

void VeskSecurityController::forgetChats()
{
    // The chat's stores hold the last user's conversations and people: the next user must see none of them.
    os::ui::collaboration::chat::model::ChatModel::getInstance().dispose();
    // Groups and contacts live in models apart from the chat model, so disposing that one does not
    // replace these calls.
    os::ui::collaboration::contacts::GroupModel::getInstance()->setGroups({});
    const auto book = os::ui::collaboration::contacts::AddressBookModel::getInstance();
    // Each list has its own setter here; a list added to the address book for a user's data needs
    // its own line as well.
    book->setUserContacts({});
    book->setGestContacts({});
    book->setEnterpriseContacts({});
    book->setAdminContacts({});
    book->setUserContactsSortDataprovider({});
}

// --- Push

void VeskSecurityController::registerPush()
{
    const QString os = os::ui::Surface::os();
    if (os == os::ui::Surface::IOS) {
        const auto settings = os::ui::Surface::persistenceManager();
        const rt::Value token =
            settings ? settings->getProperty(os::ui::APNS::APNSController::DEVICE_TOKEN_KEY) : rt::Value::null();
        const QString name = userName();
        // Token and name are both needed to tie the device to the user. If no token has been
        // stored yet, nothing is sent, and the next sign-in tries again.
        if (!token.isNullish() && !name.isEmpty())
            os::ui::APNS::APNSController::getInstance()->saveDeviceToken(token.toString(), name);
    } else if (os == os::ui::Surface::ANDROID) {
        // Push is optional. An exception let through here would leave loginHandler before the
        // fetch starts and so stop the sign-in itself.
        try {
            registerAndroidPush();
        } catch (const std::exception& error) {
            logger().warn(QStringLiteral("push is off: {0}"), QString::fromUtf8(error.what()));
        }
    }
}

std::shared_ptr<os::kernel::notification::INotifier> VeskSecurityController::notifier() const
{
    // Looked up anew on each use and null without a notification manager, so every caller checks
    // the result.
    const auto manager = os::ui::Ui::notificationManager();
    return manager ? manager->notifier() : nullptr;
}

void VeskSecurityController::registerAndroidPush()
{
    // Each step passes null on, so a missing controller, metamodel, XML or push/android element
    // all end in the one check below.
    const auto app = os::ui::Surface::applicationController();
    const auto metamodel = app ? app->applicationMetamodel() : nullptr;
    const auto xmlAware = std::dynamic_pointer_cast<os::kernel::data::IXmlAware>(metamodel);
    const rt::XmlPtr xml = xmlAware ? xmlAware->getXML() : nullptr;
    const rt::XmlPtr android = xml ? xml->firstChild({QStringLiteral("push"), QStringLiteral("android")}) : nullptr;
    const auto channel = notifier();
    if (!android || !channel) {
        logger().warn(QStringLiteral("push is off: no push channel or no push/android element"));
        return;
    }
    // The client attribute goes in through the configuration, set before connecting so that it is
    // in place when the connection is made.
    channel->setConfiguration(rt::Value(rt::PlainObject::create(
        {{QStringLiteral("client"), rt::Value(android->attribute(QStringLiteral("client")))}})));
    channel->connect(rt::Value(
        rt::PlainObject::create({{QStringLiteral("uri"), rt::Value(android->attribute(QStringLiteral("url")))},
                                 {QStringLiteral("timeout"), rt::Value(-1)}})));
    // The subscription is put off by SUBSCRIBE_DELAY to give the connection time; the count of 1
    // makes the timer fire once per registration.
    const auto timer = rt::make<rt::Timer>(SUBSCRIBE_DELAY, 1);
    timer->addEventListener(rt::TimerEvent::TIMER, rt::Listener(this, &VeskSecurityController::subscribeHandler));
    timer->start();
}

void VeskSecurityController::subscribeHandler(const rt::EventPtr&)
{
    // The timer calls this after registerPush has returned, so the try block there no longer
    // covers it and this one is needed.
    try {
        const auto channel = notifier();
        if (!channel)
            return;
        // One listener however often sign-in runs: a member listener is registered once per type.
        channel->addEventListener(os::kernel::notification::NotificationEvent::NOTIFICATION,
                                  rt::Listener(this, &VeskSecurityController::notificationHandler));
        // The name is read when the timer fires, not when push was registered, so the topic
        // follows the principal of that moment.
        const QString name = userName();
        if (!isTopicLevel(name)) {
            logger().warn(QStringLiteral("the user name '{0}' names no single topic: not subscribed"), name);
            return;
        }
        // The topic is the prefix with the name directly after it; the check above keeps the name
        // from adding levels or wildcards.
        channel->subscribe(TOPIC_PREFIX + name,
                           rt::Value(rt::PlainObject::create({{QStringLiteral("qos"), rt::Value(1)},
                                                              {QStringLiteral("retained"), rt::Value(true)},
                                                              {QStringLiteral("timeout"), rt::Value(-1)}})));
    } catch (const std::exception& error) {
        logger().warn(QStringLiteral("push is off: {0}"), QString::fromUtf8(error.what()));
    }
}

void VeskSecurityController::notificationHandler(const rt::EventPtr& event)
{
    const auto notification = std::dynamic_pointer_cast<rt::DataEvent>(event);
    const rt::Value data = notification ? notification->data() : rt::Value::null();
    // The text sits one level down, in the "data" field of the event's data. If any part is
    // missing, the notification still appears, with the title and an empty text.
    const rt::Value text = data.isNullish() ? rt::Value::null() : data.get(QStringLiteral("data"));
    if (const auto channel = notifier())
        channel->notify(NOTIFICATION_TITLE, text.isNullish() ? QString() : text.toString());
}

} // namespace qiv::vesk::controller
