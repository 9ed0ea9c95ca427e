/*
 * Brings an application from its stored settings to a filled application metamodel, with an
 * optional sign-in on the way. The start-up handlers call boot(), which either lets the model be
 * asked for at once or posts a boot request whose reply is applied, saved and followed by init().
 * Both roads end in run(), which opens the login view or sends the model request through the
 * shared security manager. The user document comes back as an event, so the listener for it has to
 * be in place before the first request. Commits that arrive earlier are held until the model
 * phase.
 */
#include "os/ui/mvc/XmlApplicationController.h"

#include "os/kernel/Kernel.h"
#include "os/kernel/action/IAction.h"
#include "os/kernel/lang/Variant.h"
#include "os/kernel/net/INetworkManager.h"
#include "os/kernel/net/Uri.h"
#include "os/kernel/persistence/IPersistenceManager.h"
#include "os/ui/Surface.h"
#include "os/ui/application/IApplicationMetamodel.h"
#include "os/ui/event/ServiceEvent.h"
#include "os/ui/mvc/ViewManager.h"
#include "os/ui/mvc/view/BootstrapView.h"
#include "os/ui/navigation/INavigation.h"
#include "os/ui/security/LoginController.h"
#include "os/ui/security/LoginView.h"
#include "os/ui/security/SecurityManager.h"
#include "os/ui/security/SecurityService.h"
#include "os/ui/util/Changes.h"
#include "os/ui/util/XmlAttributes.h"
#include "os/ui/window/Alert.h"
#include "rt/collections/ArrayList.h"
#include "rt/core/Arguments.h"
#include "rt/core/Class.h"
#include "rt/core/PlainObject.h"
#include "rt/events/IOErrorEvent.h"
#include "rt/events/SecurityErrorEvent.h"
#include "rt/log/Log.h"
#include "rt/log/Logger.h"
#include "rt/loop/Loop.h"
#include "rt/net/HttpLoader.h"
#include "rt/xml/XmlList.h"
#include "tk/core/Application.h"
#include "tk/events/CloseEvent.h"

namespace os::ui::mvc {

using event::ServiceEvent;
using util::XmlAttributes;

// The five settings that load() and save() reach by name are not in this table, so those names
// have to resolve through the base class.
RT_DEFINE_CLASS(XmlApplicationController, "os.ui.mvc::XmlApplicationController", b)
{
    b.base<ApplicationController>()
        .property("authentication", &XmlApplicationController::authentication,
                  &XmlApplicationController::setAuthentication)
        .property("securityService", &XmlApplicationController::securityService,
                  &XmlApplicationController::setSecurityService)
        .property("bootstrapView", &XmlApplicationController::bootstrapView,
                  &XmlApplicationController::setBootstrapView)
        .property("loginView", &XmlApplicationController::loginView, &XmlApplicationController::setLoginView)
        .method("load", &XmlApplicationController::load)
        .method("save", &XmlApplicationController::save)
        .method("login", &XmlApplicationController::login)
        .method("logout", &XmlApplicationController::logout)
        .method("setApplicationXML", &XmlApplicationController::setApplicationXML);
}

namespace {

// These keys serve at once as property names of the controller, keys in the settings store,
// attributes of the boot document and fields of the boot request. Changing one text changes all
// the places that use it, including what an already saved store is searched for.
const QString CLASSIFICATION = QStringLiteral("classification");
const QString DOMAIN = QStringLiteral("domain");
const QString NAME = QStringLiteral("name");
const QString CATEGORY = QStringLiteral("category");
const QString BOOTSTRAP = QStringLiteral("bootstrap");
const QString SERVER = QStringLiteral("server");
const QString SERVERS = QStringLiteral("servers");
const QString NETWORKS = QStringLiteral("networks");
const QString URI = QStringLiteral("uri");
const QString APPLICATION_ELEMENT = QStringLiteral("application");
// Compared as a whole text, not as a prefix: a server of "app:" is the packaged one, while
// "app:/other" would count as remote.
const QString PACKAGED = QStringLiteral("app:");
const QString SAVE = QStringLiteral("save");
const QString WINDOW_TARGET = QStringLiteral("_window");
const QString USER = QStringLiteral("user");

rt::Logger logger()
{
    return rt::Log::getLogger(QStringLiteral("XmlApplicationController"));
}

// An empty text counts as no value, just like null, so clearing a setting to "" has the same
// effect as never setting it. Numbers, booleans and objects count as values whatever they hold.
bool hasValue(const rt::Value& value)
{
    return !value.isNullish() && !(value.isString() && value.stringValue().isEmpty());
}

// The text a setting stands for: a text as it is, a Variant's current value;
// any other object stands for no text.
QString settingText(const rt::Value& setting)
{
    if (setting.isString())
        return setting.stringValue();
    // A Variant is read at the moment of the call, so a later change of its value is seen by the
    // next call. One that holds something other than a text gives an empty text.
    if (const auto variant = setting.as<kernel::lang::Variant>()) {
        const rt::Value value = variant->getValue();
        return value.isString() ? value.stringValue() : QString();
    }
    return QString();
}

// Makes names comparable whether or not they were written with the slash: "main" and "/main" both
// become "/main". An empty key becomes "/".
QString withLeadingSlash(const QString& key)
{
    return key.startsWith(QLatin1Char('/')) ? key : u'/' + key;
}

rt::XmlListPtr applicationElements(const rt::XmlPtr& document)
{
    return document->child(APPLICATION_ELEMENT);
}

// An entry of `networks` or `servers` in a boot document: its name, its uri
// (JSON or text) and a text property per child element.
rt::Value bootEntry(const rt::XmlPtr& entry)
{
    const auto object = rt::PlainObject::create();
    object->set(NAME, rt::Value(entry->attribute(NAME)));
    const QString uri = entry->attribute(URI);
    // An empty uri is stored as an empty text and not handed to the parser, so the `uri` property
    // exists on every entry.
    object->set(URI, uri.isEmpty() ? rt::Value(QString()) : XmlAttributes::parseSetting(URI, uri));
    // Child elements are set after the attributes, so a child called `name` or `uri` replaces the
    // attribute's value, and of two children with the same name the last one stays. Values remain
    // text: a `port` child holding 8080 gives "8080".
    for (const rt::XmlPtr& child : entry->childNodes())
        if (child->isElement())
            object->set(child->localName(), rt::Value(child->text()));
    return rt::toValue(object);
}

rt::ArrayPtr bootEntries(const rt::XmlPtr& wrapper)
{
    const rt::ArrayPtr entries = rt::Array::create();
    // Nodes that are not elements, such as the white space between entries, are skipped, so the
    // array has one item per child element. A wrapper without elements gives an empty array, not
    // null.
    for (const rt::XmlPtr& entry : wrapper->childNodes())
        if (entry->isElement())
            entries->push(bootEntry(entry));
    return entries;
}

// What may be logged of a user document: its size and the attribute names
// of its `application` elements, never their values or the user's record.
QString documentSummary(const QString& text, const rt::XmlPtr& document)
{
    QStringList keys;
    const rt::XmlListPtr elements = applicationElements(document);
    for (const rt::XmlPtr& element : elements->items()) {
        QStringList names;
        for (const auto& attribute : element->attributeEntries())
            names << attribute.localName;
        keys << u'[' + names.join(u',') + u']';
    }
    return QStringLiteral("%1 bytes, application %2").arg(text.toUtf8().size()).arg(keys.join(u' '));
}

QString faultText(const rt::Value& fault)
{
    return fault.isNullish() ? QString() : fault.toString();
}

} // namespace

XmlApplicationController::XmlApplicationController(const rt::Value& view, const rt::Value& model)
    : ApplicationController(view, model)
{
}

XmlApplicationController::~XmlApplicationController() = default;

void XmlApplicationController::setAuthentication(const rt::Value& authentication)
{
    util::Changes::propertyChange(*this, m_authentication, authentication, QStringLiteral("authentication"));
}

// The const getter creates through the setter, so a service made on first read is announced and
// registered with the security manager exactly like one set from outside. After a null has been
// set, the next read makes a new service.
security::ISecurityServicePtr XmlApplicationController::securityService() const
{
    if (!m_securityService)
        const_cast<XmlApplicationController*>(this)->setSecurityService(
            const_cast<XmlApplicationController*>(this)->createSecurityService());
    return m_securityService;
}

void XmlApplicationController::setSecurityService(const security::ISecurityServicePtr& service)
{
    util::Changes::propertyChange(*this, m_securityService, service, QStringLiteral("securityService"));
    // Passes on the field, which propertyChange() has just updated. The manager is taken from
    // getInstance() and not from securityManager(), because that method would create a default
    // service when null is being set.
    security::SecurityManager::getInstance()->setSecurityService(m_securityService);
}

security::ISecurityServicePtr XmlApplicationController::createSecurityService()
{
    return rt::make<security::SecurityService>();
}

// Use this instead of getInstance() when a call needs the service. With a service held, it is
// handed over only if the manager has a different one; with none held, securityService() makes one
// and its setter registers it.
std::shared_ptr<security::SecurityManager> XmlApplicationController::securityManager()
{
    const auto manager = security::SecurityManager::getInstance();
    // A manager made anew (tests reset the singletons) still gets our service.
    if (m_securityService && manager->securityService() != m_securityService)
        manager->setSecurityService(m_securityService);
    else if (!m_securityService)
        securityService();
    return manager;
}

std::shared_ptr<view::View> XmlApplicationController::bootstrapView() const
{
    if (!m_bootstrapView)
        const_cast<XmlApplicationController*>(this)->setBootstrapView(
            const_cast<XmlApplicationController*>(this)->createBootstrapView());
    return m_bootstrapView;
}

void XmlApplicationController::setBootstrapView(const std::shared_ptr<view::View>& view)
{
    util::Changes::propertyChange(*this, m_bootstrapView, view, QStringLiteral("bootstrapView"));
}

std::shared_ptr<view::View> XmlApplicationController::createBootstrapView()
{
    return rt::make<view::BootstrapView>();
}

// Unlike the bootstrap view, the login view is stored directly, without a property change notice.
// Setting null makes the next read create a new view.
std::shared_ptr<view::View> XmlApplicationController::loginView() const
{
    if (!m_loginView)
        m_loginView = const_cast<XmlApplicationController*>(this)->createLoginView();
    return m_loginView;
}

void XmlApplicationController::setLoginView(const std::shared_ptr<view::View>& view)
{
    m_loginView = view;
}

std::shared_ptr<view::View> XmlApplicationController::createLoginView()
{
    return rt::make<security::LoginView>();
}

// Decides which road boot() takes. Null, "" and "app:" give false, also when a Variant holds them;
// any other text gives true. A number or boolean is neither text nor object, so it ends as an
// empty text and gives false.
bool XmlApplicationController::hasRemoteServer() const
{
    const rt::Value server = this->server();
    if (!hasValue(server))
        return false;
    // An object other than a Variant is a server too (it is not "app:").
    if (server.isObject() && !server.as<kernel::lang::Variant>())
        return true;
    const QString text = settingText(server);
    return !text.isEmpty() && text != PACKAGED;
}

// --- Phases

void XmlApplicationController::applicationCompleteHandler(const rt::EventPtr& event)
{
    ApplicationController::applicationCompleteHandler(event);
    // The test for `authentication` comes first so that boot() runs only in the handler that will
    // act on its answer; applicationContextCompleteHandler() has the opposite test. When boot()
    // returns false nothing is opened here, because init() calls login() once the boot reply is
    // in.
    if (hasValue(m_authentication) && boot())
        login();
}

void XmlApplicationController::applicationContextCompleteHandler(const rt::EventPtr& event)
{
    ApplicationController::applicationContextCompleteHandler(event);
    // The listeners are added before validateModel() below, and before any boot request this
    // handler starts, so that the reply to the model request finds its handler.
    securityManager()->addEventListener(security::SecurityManager::USER,
                                        rt::Listener(this, &XmlApplicationController::applicationModelCompleteHandler));
    if (const auto network = kernel::Kernel::networkManager())
        network->addEventListener(QStringLiteral("networkChange"),
                                  rt::Listener(this, &XmlApplicationController::networkChangeHandler));
    if (!hasValue(m_authentication) && boot())
        validateModel();
}

// Takes the document from the operation's result for a service event, and from the target's `data`
// property for other events. It may be XML already or text to parse. A missing operation, a null
// result, bad XML and a bare text node all end in the same place: no model phase, and the
// reconnect question if the server is remote.
void XmlApplicationController::applicationModelCompleteHandler(const rt::EventPtr& event)
{
    rt::Value document;
    if (const auto serviceEvent = std::dynamic_pointer_cast<ServiceEvent>(event)) {
        if (const auto operation = serviceEvent->operation())
            document = operation->result();
    } else if (const rt::ObjectPtr target = event->target()) {
        if (target->containsProperty(QStringLiteral("data")))
            document = target->readProperty(QStringLiteral("data"));
    }
    rt::XmlPtr xml = document.as<rt::Xml>();
    if (!xml && hasValue(document)) {
        try {
            xml = rt::Xml::parse(document.toString());
            // A plain text parses as a text node: no more a document than a truncated one.
            if (!xml || !xml->isElement())
                logger().error(QStringLiteral("the user document is no XML: {0}"),
                               QStringLiteral("it holds no element"));
        } catch (const rt::Error& error) {
            // Treated as no reply: the model did not arrive.
            logger().error(QStringLiteral("the user document is no XML: {0}"), error.message());
        }
    }
    if (xml && xml->isElement()) {
        // The metamodels are filled before the base handler runs, so whatever reacts to the model
        // phase, such as a held commit, already finds the new document applied.
        setApplicationXML(xml);
        ApplicationController::applicationModelCompleteHandler(event);
        return;
    }
    if (hasRemoteServer())
        rt::Loop::callLater(this, [this] { askReconnect(); });
}

void XmlApplicationController::askReconnect()
{
    // On iOS the question has only an OK button, so leaving the application is not offered there.
    const std::uint32_t flags =
        Surface::os() == Surface::IOS ? window::Alert::OK : (window::Alert::OK | window::Alert::CANCEL);
    // The answer may come long after the question was shown. The weak reference lets the
    // controller go in the meantime, and the answer is then dropped.
    const rt::WeakRef<XmlApplicationController> self(this);
    showQuestion(QStringLiteral("服务器连接失败，是否重连？"), QStringLiteral("提示"), flags,
                 [self](std::uint32_t answer) {
                     const auto controller = self.lock();
                     if (!controller)
                         return;
                     // Any answer other than OK leaves the application, including the 0 that
                     // showQuestion() gives for an event that is not a close event.
                     if (answer == window::Alert::OK)
                         controller->updateModel();
                     else
                         controller->exit(true);
                 });
}

void XmlApplicationController::showQuestion(const QString& message, const QString& title, std::uint32_t flags,
                                            const Answer& answer)
{
    window::Alert::show(message, title, flags, nullptr, rt::Listener::function([answer](const rt::EventPtr& event) {
                            const auto close = std::dynamic_pointer_cast<tk::CloseEvent>(event);
                            answer(close ? static_cast<std::uint32_t>(close->detail) : 0);
                        }));
}

void XmlApplicationController::networkChangeHandler(const rt::EventPtr& /*event*/)
{
    // The run is put off to the next loop turn, so the network manager finishes dispatching its
    // event before a login view opens or a request goes out.
    rt::Loop::callLater(this, [this] { run(); });
}

// --- Boot

bool XmlApplicationController::boot()
{
    // A boot request already sent is not sent again: later calls return true and the caller goes
    // straight on to the model.
    if (m_booted)
        return true;
    // The settings have to be loaded before the server is tested, because a stored `server` can
    // turn a packaged start into a remote one.
    load();
    if (hasRemoteServer())
        return true;
    loadApplicationXML(bootVariables());
    // Marks the request as sent, not as answered, so booted() can be true while the reply is still
    // under way. On the remote road the flag stays false, and a further boot() loads the settings
    // again.
    m_booted = true;
    return false;
}

QList<std::pair<QString, QString>> XmlApplicationController::bootVariables() const
{
    kernel::net::Uri uri;
    uri.parse(name());
    // The posted `name` is just the component of the controller's name; the rest of the address
    // travels as `category`.
    return {
        {CLASSIFICATION, classification()}, {DOMAIN, domain()}, {CATEGORY, uri.category()}, {NAME, uri.component()}};
}

bool XmlApplicationController::init()
{
    return run();
}

bool XmlApplicationController::run()
{
    if (hasValue(m_authentication))
        login();
    else
        updateModel();
    return true;
}

// Values in the store that are empty or not text are passed over, and the property keeps what it
// had. If there is no persistence manager or its load() fails, no setting is touched.
void XmlApplicationController::load()
{
    const auto settings = kernel::Kernel::persistenceManager();
    if (!settings || !settings->load())
        return;
    for (const QString& key : {CLASSIFICATION, DOMAIN, NAME, BOOTSTRAP, SERVER}) {
        const rt::Value value = settings->getProperty(key);
        if (value.isString() && !value.stringValue().isEmpty())
            writeProperty(key, value);
    }
}

void XmlApplicationController::save()
{
    const auto settings = kernel::Kernel::persistenceManager();
    if (!settings)
        return;
    for (const QString& key : {CLASSIFICATION, DOMAIN, NAME, BOOTSTRAP, SERVER})
        settings->setProperty(key, readProperty(key));
    settings->save();
}

void XmlApplicationController::loadApplicationXML(const QList<std::pair<QString, QString>>& variables)
{
    const QString bootstrap = settingText(this->bootstrap());
    rt::HttpRequest request;
    // With no bootstrap, or "app:", the packaged document is read. Any other address gets
    // "/application/bootstrap" appended as it stands, so an address that ends in a slash yields a
    // double one.
    request.url = bootstrap.isEmpty() || bootstrap == PACKAGED ? APPLICATION_XML : bootstrap + APPLICATION_BOOTSTRAP;
    request.method = rt::HttpRequest::POST;
    for (const auto& [name, value] : variables)
        request.variables.append({name, value});
    logger().info(QStringLiteral("loadApplicationXML: {0}"), request.url);
    const auto loader = rt::HttpLoader::create();
    // All three listeners are added before load() starts, so that no outcome can be reported
    // before there is a handler for it.
    loader->addEventListener(rt::Event::COMPLETE,
                             rt::Listener(this, &XmlApplicationController::applicationXMLCompleteHandler));
    loader->addEventListener(rt::SecurityErrorEvent::SECURITY_ERROR,
                             rt::Listener(this, &XmlApplicationController::applicationXMLSecurityErrorHandler));
    loader->addEventListener(rt::IOErrorEvent::IO_ERROR,
                             rt::Listener(this, &XmlApplicationController::applicationXMLIoErrorHandler));
    loader->load(request);
}

rt::XmlPtr XmlApplicationController::parseBootDocument(const QString& text)
{
    try {
        const rt::XmlPtr document = rt::Xml::parse(text);
        // Text that parses to something other than an element is refused as well, so a caller that
        // gets a document can search it for elements.
        return document && document->isElement() ? document : nullptr;
    } catch (const rt::Error&) {
        return nullptr;
    }
}

// Looks for the first `application` element whose category and name, joined, equal the
// controller's name. For "/crm/main", an element with category "/crm/" and name "main" matches.
// Without a match no setting changes and nothing is saved, but init() still runs with the settings
// held.
void XmlApplicationController::applicationXMLCompleteHandler(const rt::EventPtr& event)
{
    const auto loader = std::dynamic_pointer_cast<rt::HttpLoader>(event->target());
    const QString text = loader ? QString::fromUtf8(loader->data()) : QString();
    const rt::XmlPtr document = parseBootDocument(text);
    if (!document) {
        // A reply that is no XML is as unreadable as a missing one.
        applicationXMLIoErrorHandler(rt::make<rt::IOErrorEvent>(rt::IOErrorEvent::IO_ERROR, false, false,
                                                                QStringLiteral("the boot document is no XML"), 0));
        return;
    }
    // The key is worked out before the loop because applyBootElement() may rewrite the
    // controller's name.
    const QString key = withLeadingSlash(name());
    const rt::XmlListPtr elements = applicationElements(document);
    for (const rt::XmlPtr& element : elements->items()) {
        const QString category = element->attribute(CATEGORY);
        const QString own = category.isEmpty() ? element->attribute(NAME) : category + element->attribute(NAME);
        if (withLeadingSlash(own) == key) {
            applyBootElement(element);
            save();
            break;
        }
    }
    init();
}

// Attributes that are missing or empty leave the current setting alone, so a boot document can
// name just what it wants to change.
void XmlApplicationController::applyBootElement(const rt::XmlPtr& element)
{
    for (const QString& key : {CLASSIFICATION, DOMAIN, NAME}) {
        const QString value = element->attribute(key);
        if (!value.isEmpty())
            writeProperty(key, rt::Value(value));
    }
    for (const QString& key : {BOOTSTRAP, SERVER}) {
        const QString value = element->attribute(key);
        if (value.isEmpty())
            continue;
        // Only a value that both starts with "{" and ends with "}" is parsed as a setting; a plain
        // address stays text.
        const bool json = value.startsWith(QLatin1Char('{')) && value.endsWith(QLatin1Char('}'));
        writeProperty(key, json ? XmlAttributes::parseSetting(key, value) : rt::Value(value));
    }
    // A missing `networks` element keeps the present networks, while an empty one replaces them
    // with an empty list. The network manager gets the same entries, before init() leads to the
    // next request.
    if (const rt::XmlPtr networks = element->firstChild(NETWORKS)) {
        const rt::ArrayPtr entries = bootEntries(networks);
        setNetworks(entries);
        if (const auto manager = kernel::Kernel::networkManager())
            manager->setNetworks(rt::ArrayList::create(entries));
    }
    if (const rt::XmlPtr servers = element->firstChild(SERVERS))
        setServers(bootEntries(servers));
}

void XmlApplicationController::applicationXMLSecurityErrorHandler(const rt::EventPtr& event)
{
    const auto error = std::dynamic_pointer_cast<rt::ErrorEvent>(event);
    logger().error(QStringLiteral("applicationXMLSecurityErrorEvent.SECURITY_ERROR: {0}, {1}"),
                   error ? error->errorID() : 0, error ? error->text() : QString());
}

// Also called by applicationXMLCompleteHandler() with an event it makes itself, so an unreadable
// reply and a failed request lead to the same view. An event that is no ErrorEvent is logged with
// 0 and an empty text.
void XmlApplicationController::applicationXMLIoErrorHandler(const rt::EventPtr& event)
{
    const auto error = std::dynamic_pointer_cast<rt::ErrorEvent>(event);
    logger().error(QStringLiteral("applicationXMLIOErrorEvent.IO_ERROR: {0}, {1}"), error ? error->errorID() : 0,
                   error ? error->text() : QString());
    openBootstrapView();
}

void XmlApplicationController::openBootstrapView()
{
    const auto view = bootstrapView();
    // The view's "save" event is what resumes the start-up, in applicationBootstrapHandler().
    view->addEventListener(SAVE, rt::Listener(this, &XmlApplicationController::applicationBootstrapHandler));
    Surface::viewManager()->open(rt::toValue(view), isMobile() ? rt::Value::null() : rt::Value(WINDOW_TARGET));
}

void XmlApplicationController::applicationBootstrapHandler(const rt::EventPtr& /*event*/)
{
    // Reads the field and not bootstrapView(), which would create a view merely to close it.
    if (m_bootstrapView)
        Surface::viewManager()->close(rt::toValue(m_bootstrapView));
    // A remote server takes precedence over a bootstrap address: the settings are saved and the
    // model is asked for. With only a bootstrap address the boot document is requested again from
    // there, and a failure brings this view back.
    if (hasRemoteServer()) {
        save();
        run();
    } else if (!settingText(bootstrap()).isEmpty()) {
        loadApplicationXML(bootVariables());
    }
}

// --- The application model

void XmlApplicationController::updateModel(const rt::Value& /*data*/)
{
    const rt::XmlPtr application = security::LoginController::createApplicationXML(classification(), domain(), name());
    // The application is identified by the XML element alone; the three text arguments stay empty.
    // The call returns no model: it arrives as the "user" event and goes through
    // applicationModelCompleteHandler().
    securityManager()->getUserXML(QString(), QString(), QString(), rt::Value(application));
}

void XmlApplicationController::setApplicationXML(const rt::XmlPtr& xml)
{
    logger().info(QStringLiteral("=======XmlApplicationController======= {0}"),
                  documentSummary(xml->toXMLString(), xml));
    QString key = name();
    // Drops the slash from a name with a single leading one, so that "/main" becomes "main" and
    // equals an element with that name and no category. "/crm/main" has a second slash at index 4
    // and is kept whole, to match category "/crm/" plus name "main".
    if (key.startsWith(QLatin1Char('/')) && key.indexOf(QLatin1Char('/'), 1) < 0)
        key.remove(0, 1);
    const auto root = applicationMetamodel();
    if (!root)
        return;
    const rt::XmlListPtr elements = applicationElements(xml);
    for (const rt::XmlPtr& element : elements->items()) {
        const QString own = element->attribute(CATEGORY) + element->attribute(NAME);
        // The element with the controller's own key goes to the root metamodel; others are looked
        // up below it by category plus name. An element for which no metamodel is found is
        // skipped.
        const auto metamodel = own == key ? root : root->getApplicationMetamodel(own);
        if (metamodel)
            metamodel->setXML(element);
    }
}

void XmlApplicationController::commitProperties()
{
    if (applicationModelCompleted()) {
        ApplicationController::commitProperties();
        return;
    }
    // Several commits before the model arrives share one listener: three calls lead to one commit
    // pass.
    if (m_commitPending)
        return;
    m_commitPending = true;
    addEventListener(APPLICATION_MODEL_COMPLETE, rt::Listener(this, &XmlApplicationController::heldCommitHandler));
}

void XmlApplicationController::heldCommitHandler(const rt::EventPtr& /*event*/)
{
    // The listener is removed first, because later "user" replies raise the model phase again and
    // would otherwise repeat the held commit.
    removeEventListener(APPLICATION_MODEL_COMPLETE, rt::Listener(this, &XmlApplicationController::heldCommitHandler));
    m_commitPending = false;
    // Calls the base directly. Going through the override would test applicationModelCompleted()
    // again and could hold the commit a second time.
    ApplicationController::commitProperties();
}

void XmlApplicationController::updateView(const rt::Value& /*data*/)
{
    const auto application = tk::Application::topLevelApplication();
    const auto root = applicationMetamodel();
    if (!application || !root)
        return;
    const auto navigation = root->getNavigation();
    if (!navigation)
        return;
    // A target that was set earlier is kept; the application is only the fallback, and it has to
    // be in place before the action runs.
    if (navigation->target().isNullish())
        navigation->setTarget(rt::toValue(application));
    if (const auto action = navigation->action())
        action->execute();
}

// --- Sign-in

void XmlApplicationController::login()
{
    const auto manager = securityManager();
    // The listeners are added before the view opens, so a quick sign-in is not missed.
    // loginHandler() removes the "login" one when the sign-in ends, while the "logout" one stays
    // for the signed-in time.
    manager->addEventListener(security::SecurityManager::LOGIN,
                              rt::Listener(this, &XmlApplicationController::loginHandler));
    manager->addEventListener(security::SecurityManager::LOGOUT,
                              rt::Listener(this, &XmlApplicationController::logoutHandler));
    Surface::viewManager()->open(rt::toValue(loginView()), rt::Value(isMobile() ? APPLICATION : ViewManager::POPUP));
}

void XmlApplicationController::logout()
{
    securityManager()->logout();
}

void XmlApplicationController::loginHandler(const rt::EventPtr& event)
{
    const auto serviceEvent = std::dynamic_pointer_cast<ServiceEvent>(event);
    const auto operation = serviceEvent ? serviceEvent->operation() : nullptr;
    // After a fault both the listener and the open view are left in place, so the user can try
    // again and the next result still arrives here.
    if (operation && hasValue(operation->fault())) {
        logger().error(QStringLiteral("登录失败，请重新登录！错误原因：{0}"), faultText(operation->fault()));
        return;
    }
    securityManager()->removeEventListener(security::SecurityManager::LOGIN,
                                           rt::Listener(this, &XmlApplicationController::loginHandler));
    if (m_loginView)
        Surface::viewManager()->close(rt::toValue(m_loginView));
    // No operation, or one without fault and result, means the sign-in was given up. A real result
    // needs no further step here.
    if (!operation || operation->result().isNullish())
        loginCancelHandler(event);
}

void XmlApplicationController::loginCancelHandler(const rt::EventPtr& /*event*/)
{
    validateModel();
}

void XmlApplicationController::logoutHandler(const rt::EventPtr& event)
{
    const auto serviceEvent = std::dynamic_pointer_cast<ServiceEvent>(event);
    const auto operation = serviceEvent ? serviceEvent->operation() : nullptr;
    if (operation && hasValue(operation->fault())) {
        logger().error(QStringLiteral("注销失败！错误原因：{0}"), faultText(operation->fault()));
        return;
    }
    // The user is cleared only after a logout without a fault; a failed one returns above and
    // leaves the context's `user` as it was.
    const rt::Value context = this->context();
    if (context.isObject())
        context.set(USER, rt::Value::null());
}

} // namespace os::ui::mvc
