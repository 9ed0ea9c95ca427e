/*
 * Holds the description of an application, reads and writes it as an XML element, and finds
 * navigation entries, models and views in that element by slash-separated name paths. Some
 * settings left unset fall back to launch parameters or the application's address. Lookups start
 * at a wrapper element below the own XML; navigation entries found are kept by name in two caches,
 * which reading new navigations empties. Writing the own element also keeps its navigations
 * wrapper for a short while, with an index by name, and whatever replaces the navigations must
 * drop both through forgetWritten.
 */
#include "os/ui/application/ApplicationMetamodel.h"

#include "os/kernel/lang/Context.h"
#include "os/ui/navigation/Navigation.h"
#include "os/ui/util/Changes.h"
#include "os/ui/util/XmlAttributes.h"
#include "rt/collections/IList.h"
#include "rt/core/Class.h"
#include "rt/core/PlainObject.h"
#include "rt/log/Log.h"
#include "rt/loop/Loop.h"
#include "rt/system/ApplicationInfo.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace os::ui::application {

using navigation::INavigation;
using navigation::Navigation;
using util::Changes;
using util::XmlAttributes;

// The names given here are those under which the class record offers the members, so a renamed C++
// member keeps its text here unless callers by name change too.
RT_DEFINE_CLASS(ApplicationMetamodel, "os.ui.application::ApplicationMetamodel", b)
{
    b.base<mvc::model::Metamodel>()
        .implements<IApplicationMetamodel>()
        .property("parent", &ApplicationMetamodel::parent, &ApplicationMetamodel::setParent)
        .property("classification", &ApplicationMetamodel::classification, &ApplicationMetamodel::setClassification)
        .property("domain", &ApplicationMetamodel::domain, &ApplicationMetamodel::setDomain)
        .property("icon", &ApplicationMetamodel::icon, &ApplicationMetamodel::setIcon)
        .property("title", &ApplicationMetamodel::title, &ApplicationMetamodel::setTitle)
        .property("path", &ApplicationMetamodel::path, &ApplicationMetamodel::setPath)
        .property("bootstrap", &ApplicationMetamodel::bootstrap, &ApplicationMetamodel::setBootstrap)
        .property("server", &ApplicationMetamodel::server, &ApplicationMetamodel::setServer)
        .property("state", &ApplicationMetamodel::state, &ApplicationMetamodel::setState)
        .property("version", &ApplicationMetamodel::version, &ApplicationMetamodel::setVersion)
        .property("url", &ApplicationMetamodel::url, &ApplicationMetamodel::setUrl)
        .property("servers", &ApplicationMetamodel::servers, &ApplicationMetamodel::setServers)
        .property("networks", &ApplicationMetamodel::networks, &ApplicationMetamodel::setNetworks)
        .property("navigations", &ApplicationMetamodel::navigations, &ApplicationMetamodel::setNavigations)
        .method("getApplicationMetamodel", &ApplicationMetamodel::getApplicationMetamodel)
        .method("getNavigation", &ApplicationMetamodel::getNavigation)
        .method("getNavigations", &ApplicationMetamodel::getNavigations)
        .method("getNavigationXML", &ApplicationMetamodel::getNavigationXML)
        .method("getNavigationXMLList", &ApplicationMetamodel::getNavigationXMLList)
        .method("getModel", &ApplicationMetamodel::getModel)
        .method("getModelXML", &ApplicationMetamodel::getModelXML)
        .method("getModelXMLList", &ApplicationMetamodel::getModelXMLList)
        .method("getMetamodel", &ApplicationMetamodel::getMetamodel)
        .method("getMetamodelXML", &ApplicationMetamodel::getMetamodelXML)
        .method("getMetamodelXMLList", &ApplicationMetamodel::getMetamodelXMLList);
}

namespace {

// These serve both as attribute names in the XML and as property names of the server and network
// records, so the two forms stay in step.
const QString NAME = QStringLiteral("name");
const QString URI = QStringLiteral("uri");
const QString MODEL = QStringLiteral("model");

// --- Defaults from the running application

// The running application's launch parameter, a null text when absent.
QString launchParameter(const char* name)
{
    return rt::ApplicationInfo::parameter(QString::fromLatin1(name));
}

// The text before the n-th "/" of the address (n from 1).
QString beforeSlash(const QString& url, int n)
{
    // Starting at -1 makes the first search begin at 0. For "a/b/c" and n = 2 the position goes to
    // 1, then 3, and the answer is "a/b". The address must hold at least n slashes, which
    // defaultServer makes sure of by counting them first.
    qsizetype at = -1;
    for (int i = 0; i < n; ++i)
        at = url.indexOf(QLatin1Char('/'), at + 1);
    return url.left(at);
}

// `pathURL`, else the address up to its last "/".
QString defaultPath()
{
    if (const QString path = launchParameter("pathURL"); !path.isEmpty())
        return path;
    const QString& url = rt::ApplicationInfo::url();
    const qsizetype last = url.lastIndexOf(QLatin1Char('/'));
    // QString::left gives the whole text for a negative length, so an address without a slash has
    // to be handled apart.
    return last < 0 ? QString() : url.left(last);
}

// `contextURL`, else as much of the address as names the server: with one
// "/" the text before it (a packaged application, "app:/vesk", gets "app:",
// which the boot reads as no server), with two the text before the first,
// with three the scheme and host, with four or more the scheme, host and
// first path segment.
QString defaultServer()
{
    if (const QString context = launchParameter("contextURL"); !context.isEmpty())
        return context;
    const QString& url = rt::ApplicationInfo::url();
    switch (url.count(QLatin1Char('/'))) {
    case 0:
        return QString();
    case 1:
    case 2:
        return beforeSlash(url, 1);
    case 3:
        return beforeSlash(url, 3);
    default:
        return beforeSlash(url, 4);
    }
}

bool isEmptySetting(const rt::Value& value)
{
    // Only null and an empty text count as unset; a value of another type, such as an object, is
    // kept.
    return value.isNullish() || (value.isString() && value.stringValue().isEmpty());
}

// --- Name paths

// The elements named `element` at the name path below `scope` (see the class
// comment); with `children`, their `element` children. `emptyPathLists`
// gives the navigation form: an empty path (or "/") answers the scope's own
// children. The model and view forms answer none for it, and, with
// `children`, the scope's own children when the path matches nothing.
// `scopeNamed`, where given, answers the scope's `element` children of a
// name as the scan would, or null to leave it to the scan.
rt::XmlListPtr findAtPath(const rt::XmlPtr& scope, const QString& name, const QString& element, bool children,
                          bool emptyPathLists,
                          const std::function<const std::vector<rt::XmlPtr>*(QStringView)>& scopeNamed = {})
{
    if (!scope)
        return nullptr;
    if (name.isEmpty() || name == QStringLiteral("/"))
        return emptyPathLists ? scope->child(element) : nullptr;
    // A null segment means no filter by name, which is how the last step collects all the
    // `element` children of a match.
    const auto childrenOf = [&element](const rt::XmlPtr& parent, std::vector<rt::XmlPtr>& into,
                                       QStringView segment = {}) {
        for (const rt::XmlPtr& node : parent->childNodes())
            if (node->isElement() && node->localName() == element &&
                (segment.isNull() || node->attribute(NAME) == segment))
                into.push_back(node);
    };
    std::vector<rt::XmlPtr> matches;
    // With "sales/orders", the first round collects the scope's children named "sales" and the
    // second their children named "orders". Elements of the same name are all followed, in
    // document order. A segment that matches nothing leaves `matches` empty, so the next one is
    // looked for at the scope again.
    for (const QStringView segment : QStringView(name).tokenize(u'/', Qt::SkipEmptyParts)) {
        std::vector<rt::XmlPtr> next;
        if (matches.empty()) {
            if (const std::vector<rt::XmlPtr>* named = scopeNamed ? scopeNamed(segment) : nullptr)
                next = *named;
            else
                childrenOf(scope, next, segment);
        }
        for (const rt::XmlPtr& match : matches)
            childrenOf(match, next, segment);
        matches = std::move(next);
    }
    if (matches.empty())
        return children && !emptyPathLists ? scope->child(element) : nullptr;
    if (!children)
        return rt::XmlList::create(std::move(matches));
    // A match without children gives a list of no elements, not null. getNavigations relies on
    // this to tell an entry with nothing below it from a path that was not found.
    std::vector<rt::XmlPtr> below;
    for (const rt::XmlPtr& match : matches)
        childrenOf(match, below);
    return rt::XmlList::create(std::move(below));
}

rt::XmlPtr firstOf(const rt::XmlListPtr& list)
{
    // Passes a null list on as a null element, so the single lookups need no check of their own.
    return list ? list->first() : nullptr;
}

// The attributes of the application element that its root entry shares, in
// the order they are copied.
const QStringList& rootNavigationAttributes()
{
    static const QStringList names{
        QStringLiteral("name"),        QStringLiteral("key"),       QStringLiteral("label"),
        QStringLiteral("icon"),        QStringLiteral("title"),     QStringLiteral("module"),
        QStringLiteral("transition"),  QStringLiteral("view"),      QStringLiteral("data"),
        QStringLiteral("context"),     QStringLiteral("target"),    QStringLiteral("viewTarget"),
        QStringLiteral("viewAdapter"), QStringLiteral("viewState"), QStringLiteral("viewMode"),
        QStringLiteral("targetState"), QStringLiteral("targetMode")};
    return names;
}

} // namespace

ApplicationMetamodel::ApplicationMetamodel()
{
    // Tells the base which element name its children have and which class to make for them, so
    // nested application elements become ApplicationMetamodel objects.
    setChildClassification(APPLICATION);
    setChildFactory(ApplicationMetamodel::staticClass().value());
}

ApplicationMetamodel::~ApplicationMetamodel() = default;

QString ApplicationMetamodel::classType() const
{
    return APPLICATION;
}

// --- Fields

IApplicationMetamodelPtr ApplicationMetamodel::parent() const
{
    // The parent is held weakly, so a child does not keep it alive; once it is gone this gives
    // null.
    return std::dynamic_pointer_cast<IApplicationMetamodel>(m_parent.lock());
}

void ApplicationMetamodel::setParent(const IApplicationMetamodelPtr& parent)
{
    // The old parent is held here for the length of the call, so it can still be reported after
    // the field has moved on.
    const IApplicationMetamodelPtr old = this->parent();
    if (old == parent)
        return;
    m_parent = std::dynamic_pointer_cast<rt::Object>(parent);
    notifyPropertyChange(QStringLiteral("parent"), rt::toValue(old), rt::toValue(parent));
}

QString ApplicationMetamodel::classification() const
{
    // The launch parameter is looked up on each read, even when the field has a value.
    return withDefault(m_classification, launchParameter("classification"));
}

void ApplicationMetamodel::setClassification(const QString& classification)
{
    Changes::propertyChange(*this, m_classification, classification, QStringLiteral("classification"));
}

QString ApplicationMetamodel::domain() const
{
    return withDefault(m_domain, launchParameter("domain"));
}

void ApplicationMetamodel::setDomain(const QString& domain)
{
    Changes::propertyChange(*this, m_domain, domain, QStringLiteral("domain"));
}

void ApplicationMetamodel::setIcon(const rt::Value& icon)
{
    Changes::propertyChange(*this, m_icon, icon, QStringLiteral("icon"));
}

void ApplicationMetamodel::setTitle(const QString& title)
{
    Changes::propertyChange(*this, m_title, title, QStringLiteral("title"));
}

QString ApplicationMetamodel::path() const
{
    // Checked here first so that the address is not taken apart when a path is set.
    return m_path.isEmpty() ? withDefault(m_path, defaultPath()) : m_path;
}

void ApplicationMetamodel::setPath(const QString& path)
{
    Changes::propertyChange(*this, m_path, path, QStringLiteral("path"));
}

void ApplicationMetamodel::setBootstrap(const rt::Value& bootstrap)
{
    // Bootstrap, server and state are announced through an event name of their own, where the
    // other setters pass the name of the property.
    Changes::change(*this, m_bootstrap, bootstrap, BOOTSTRAP_CHANGE);
}

rt::Value ApplicationMetamodel::server() const
{
    // A default that is found is stored without a change event and serves later reads. When none
    // is found the field stays unset and the next read tries again; setting an empty server
    // likewise brings the default back.
    if (isEmptySetting(m_server))
        if (const QString server = defaultServer(); !server.isEmpty())
            m_server = rt::Value(server);
    return m_server;
}

void ApplicationMetamodel::setServer(const rt::Value& server)
{
    Changes::change(*this, m_server, server, SERVER_CHANGE);
}

void ApplicationMetamodel::setState(const QString& state)
{
    Changes::change(*this, m_state, state, STATE_CHANGE);
}

void ApplicationMetamodel::setVersion(const QString& version)
{
    Changes::propertyChange(*this, m_version, version, QStringLiteral("version"));
}

void ApplicationMetamodel::setUrl(const QString& url)
{
    Changes::propertyChange(*this, m_url, url, QStringLiteral("url"));
}

rt::ArrayPtr ApplicationMetamodel::servers() const
{
    // Made on first read, so callers and marshal, which asks for the length at once, do not meet
    // null. Setting null therefore leads to a new empty array on the next read.
    if (!m_servers)
        m_servers = rt::Array::create();
    return m_servers;
}

void ApplicationMetamodel::setServers(const rt::ArrayPtr& servers)
{
    Changes::propertyChange(*this, m_servers, servers, QStringLiteral("servers"));
}

rt::ArrayPtr ApplicationMetamodel::networks() const
{
    if (!m_networks)
        m_networks = rt::Array::create();
    return m_networks;
}

void ApplicationMetamodel::setNetworks(const rt::ArrayPtr& networks)
{
    Changes::propertyChange(*this, m_networks, networks, QStringLiteral("networks"));
}

rt::ArrayPtr ApplicationMetamodel::navigations() const
{
    if (!m_navigations)
        m_navigations = rt::Array::create();
    return m_navigations;
}

void ApplicationMetamodel::setNavigations(const rt::ArrayPtr& navigations)
{
    // The wrapper last written was built from the old array, so lookups must stop using it before
    // listeners hear of the change. Passing the same array again keeps it.
    if (navigations != m_navigations)
        forgetWritten();
    Changes::propertyChange(*this, m_navigations, navigations, QStringLiteral("navigations"));
}

rt::Value ApplicationMetamodel::createContext()
{
    // A context factory that has been set takes precedence; without one the context is a plain
    // kernel Context.
    if (contextFactory())
        return Metamodel::createContext();
    return rt::toValue(rt::make<kernel::lang::Context>());
}

// --- Sub-applications

rt::Value ApplicationMetamodel::createChild(const rt::Value& source)
{
    const rt::Value child = Metamodel::createChild(source);
    // The cast guards against a child of another class, which has no nesting to place below this
    // one.
    if (const auto application = child.as<ApplicationMetamodel>())
        application->m_nesting.nestBelow(m_nesting);
    return child;
}

void ApplicationMetamodel::unmarshalChildren(const rt::XmlPtr& container)
{
    // When the nesting refuses the container, the base does not read it at all.
    if (m_nesting.mayRead(container, APPLICATION, children()))
        Metamodel::unmarshalChildren(container);
}

void ApplicationMetamodel::marshalChildren(const rt::XmlPtr& container)
{
    // While the nesting reports something left, the base's writing is skipped, so the container is
    // not touched by way of this metamodel's list of children.
    if (!m_nesting.left())
        Metamodel::marshalChildren(container);
}

IApplicationMetamodelPtr ApplicationMetamodel::getApplicationMetamodel(const QString& name)
{
    // An empty name means this application. For another name the children held are tried first,
    // then the own XML, and last a new element is made, so an unknown name gives a new child and
    // not null. The name is compared as a whole, not read as a path.
    if (name.isEmpty())
        return self<ApplicationMetamodel>();
    const rt::IListPtr list = children();
    for (int i = 0, n = list->length(); i < n; ++i)
        if (const auto application = list->getItemAt(i).as<ApplicationMetamodel>();
            application && application->name() == name)
            return application;
    const rt::XmlPtr own = getXML();
    rt::XmlPtr element;
    // The first element of that name is taken; later ones of the same name are passed over.
    const rt::XmlListPtr candidates = own->child(APPLICATION);
    for (const rt::XmlPtr& candidate : candidates->items())
        if (candidate->attribute(NAME) == name) {
            element = candidate;
            break;
        }
    if (!element) {
        // Appended to the own element, so the new application becomes part of this one's XML as
        // well as of its list.
        element = rt::Xml::createElement(APPLICATION);
        element->setAttribute(NAME, name);
        own->appendChild(element);
    }
    const auto application = rt::make<ApplicationMetamodel>();
    // Nesting, parent and name are set before the child gets its element, so they are in place
    // while it reads it. The child joins the list last, already filled, and a second call with the
    // same name returns this same object.
    application->m_nesting.nestBelow(m_nesting);
    application->setParent(self<ApplicationMetamodel>());
    application->setName(name);
    application->setXML(element);
    list->addItem(rt::toValue(application));
    return application;
}

// --- Lookups

rt::XmlPtr ApplicationMetamodel::defaultScope(const QString& wrapper)
{
    return getXML()->firstChild(wrapper);
}

rt::XmlPtr ApplicationMetamodel::navigationsScope()
{
    // While the wrapper last written is held, it answers without another getXML(). Otherwise the
    // lookup starts from the element that getXML() gives.
    if (!m_writtenNavigations)
        return defaultScope(NAVIGATIONS);
    return m_writtenNavigations;
}

std::shared_ptr<INavigation> ApplicationMetamodel::getNavigation(const QString& name, const rt::XmlPtr& scope)
{
    // The key is the name alone, so `scope` has a say only until an entry of that name is cached.
    if (const auto cached = m_navigationCache.constFind(name); cached != m_navigationCache.constEnd())
        return *cached;
    std::shared_ptr<Navigation> entry;
    if (name.isEmpty()) {
        entry = createRootNavigation();
    } else if (const rt::XmlPtr element = getNavigationXML(name, scope ? scope : navigationsScope())) {
        entry = rt::make<Navigation>();
        entry->setXML(element);
    }
    // A name that is not found is not cached, so an entry added later can still be found.
    if (entry)
        m_navigationCache.insert(name, entry);
    return entry;
}

std::shared_ptr<Navigation> ApplicationMetamodel::createRootNavigation()
{
    // The root entry gets an element of its own with copies of the shared attributes, so it does
    // not work on the application's element. Attributes changed on the application later do not
    // reach it. Empty ones are left out, which keeps them absent for the entry.
    const rt::XmlPtr element = rt::Xml::createElement(Navigation::NAVIGATION);
    const rt::XmlPtr own = getXML();
    for (const QString& attribute : rootNavigationAttributes())
        if (const QString value = own->attribute(attribute); !value.isEmpty())
            element->setAttribute(attribute, value);
    const auto entry = rt::make<Navigation>();
    entry->setXML(element);
    return entry;
}

rt::ArrayPtr ApplicationMetamodel::getNavigations(const QString& name, const rt::XmlPtr& scope)
{
    // Callers share the cached array itself, so a change one of them makes to it shows in later
    // answers. As in getNavigation, the scope is not part of the key.
    if (const auto cached = m_navigationsCache.constFind(name); cached != m_navigationsCache.constEnd())
        return *cached;
    const rt::XmlListPtr elements = getNavigationXMLList(name, scope ? scope : navigationsScope(), true);
    if (!elements)
        return nullptr;
    const rt::ArrayPtr entries = rt::Array::create();
    // Asked once before the loop, so that no element is turned into text unless tracing is on.
    const bool tracing = rt::Log::isEnabled(rt::LogLevel::Info);
    for (const rt::XmlPtr& element : elements->items()) {
        const auto entry = rt::make<Navigation>();
        entry->setXML(element);
        entries->push(rt::toValue(entry));
        if (tracing)
            rt::trace(QStringLiteral("=================XMLLIST: ") + element->toXMLString());
    }
    m_navigationsCache.insert(name, entries);
    return entries;
}

rt::XmlPtr ApplicationMetamodel::getNavigationXML(const QString& name, const rt::XmlPtr& scope)
{
    // With several entries at the path, the first in document order is the answer.
    return firstOf(getNavigationXMLList(name, scope));
}

rt::XmlListPtr ApplicationMetamodel::getNavigationXMLList(const QString& name, const rt::XmlPtr& scope, bool children)
{
    // The test for null comes first because a null scope would equal a wrapper that is not held. A
    // scope other than that wrapper is scanned without the index.
    if (!scope || scope != m_writtenNavigations)
        return findAtPath(scope, name, Navigation::NAVIGATION, children, true);
    return findAtPath(scope, name, Navigation::NAVIGATION, children, true,
                      [this, &scope](QStringView segment) { return writtenEntriesNamed(scope, segment); });
}

const std::vector<rt::XmlPtr>* ApplicationMetamodel::writtenEntriesNamed(const rt::XmlPtr& scope, QStringView name)
{
    // The index describes the held wrapper alone, so another scope is left to the scan.
    if (!scope || scope != m_writtenNavigations)
        return nullptr;
    WrittenIndex& index = m_writtenIndex;
    // Two rounds suffice: the first may find an index gone stale and mark it, the second works on
    // one just built. For example, after an entry "b" is renamed "c", asking for "b" finds the old
    // node, the check of its name fails, the index is made again without "b" and the scan gets the
    // last word.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // A different number of children shows cheaply that something was added or removed. The
        // count covers all child nodes, not just navigation elements.
        if (!index.built || index.children != scope->childCount()) {
            index.byName.clear();
            for (const rt::XmlPtr& node : scope->childNodes())
                if (node->isElement() && node->localName() == Navigation::NAVIGATION)
                    index.byName[node->attribute(NAME)].push_back(node);
            index.children = scope->childCount();
            index.built = true;
        }
        // Several entries may share a name: for "a", "b", "a" the index holds two nodes under "a"
        // and one under "b", in document order, as the scan would give them.
        const auto found = index.byName.constFind(name.toString());
        // A name not indexed is left to the scan: an entry may have taken
        // it since. One renamed or moved since has the index made again.
        if (found == index.byName.constEnd())
            return nullptr;
        const bool current = std::all_of(found->begin(), found->end(), [&](const rt::XmlPtr& node) {
            return node->parent() == scope && node->localName() == Navigation::NAVIGATION &&
                   node->attribute(NAME) == name;
        });
        // The pointer leads into the index and holds only until that is rebuilt or dropped, so it
        // must be used at once.
        if (current)
            return &*found;
        index.built = false;
    }
    return nullptr;
}

rt::XmlPtr ApplicationMetamodel::getModel(const QString& name, const rt::XmlPtr& scope)
{
    // The default scope is filled in here only; getModelXML and getModelXMLList give null for a
    // null scope.
    return getModelXML(name, scope ? scope : defaultScope(MODELS));
}

rt::XmlPtr ApplicationMetamodel::getModelXML(const QString& name, const rt::XmlPtr& scope)
{
    return firstOf(getModelXMLList(name, scope));
}

rt::XmlListPtr ApplicationMetamodel::getModelXMLList(const QString& name, const rt::XmlPtr& scope, bool children)
{
    return findAtPath(scope, name, MODEL, children, false);
}

rt::XmlPtr ApplicationMetamodel::getMetamodel(const QString& name, const rt::XmlPtr& scope)
{
    // Works like getModel with the views wrapper as the default, and its answer is the XML element
    // itself, not an object made from it.
    return getMetamodelXML(name, scope ? scope : defaultScope(VIEWS));
}

rt::XmlPtr ApplicationMetamodel::getMetamodelXML(const QString& name, const rt::XmlPtr& scope)
{
    return firstOf(getMetamodelXMLList(name, scope));
}

rt::XmlListPtr ApplicationMetamodel::getMetamodelXMLList(const QString& name, const rt::XmlPtr& scope, bool children)
{
    return findAtPath(scope, name, VIEW, children, false);
}

// --- XML

void ApplicationMetamodel::marshalView(const rt::XmlPtr& xml)
{
    XmlAttributes::writeView(xml, VIEW, view());
}

void ApplicationMetamodel::marshal(const rt::XmlPtr& xml)
{
    Metamodel::marshal(xml);
    // The base is called even for null; the rest needs an element to write to.
    if (!xml)
        return;
    // Read through the getters where a default exists, as for classification, domain, path and
    // server, so the XML carries the value in effect. Icon, title and others without a default
    // come straight from their fields.
    XmlAttributes::writeText(xml, QStringLiteral("classification"), classification());
    XmlAttributes::writeText(xml, QStringLiteral("domain"), domain());
    XmlAttributes::writeSetting(xml, QStringLiteral("icon"), m_icon);
    XmlAttributes::writeText(xml, QStringLiteral("title"), m_title);
    XmlAttributes::writeText(xml, QStringLiteral("path"), path());
    XmlAttributes::writeSetting(xml, QStringLiteral("bootstrap"), m_bootstrap);
    XmlAttributes::writeSetting(xml, QStringLiteral("server"), server());
    XmlAttributes::writeText(xml, QStringLiteral("state"), m_state);
    XmlAttributes::writeText(xml, QStringLiteral("version"), m_version);
    XmlAttributes::writeText(xml, QStringLiteral("url"), m_url);
    marshalRecords(xml, SERVERS, SERVER, servers());
    marshalRecords(xml, NETWORKS, NETWORK, networks());
    marshalNavigations(xml);
}

void ApplicationMetamodel::unmarshal(const rt::XmlPtr& xml)
{
    // Comes before anything is read, so that no lookup made by a listener during the reading is
    // answered from the wrapper written earlier.
    forgetWritten();
    Metamodel::unmarshal(xml);
    if (!xml)
        return;
    // An absent attribute leaves its field as it was (`view`, read with the
    // metamodel's part, is the exception: absent there means none).
    const auto text = [this, &xml](const QString& name, void (ApplicationMetamodel::*set)(const QString&)) {
        if (XmlAttributes::hasText(xml, name))
            (this->*set)(XmlAttributes::readText(xml, name));
    };
    const auto setting = [this, &xml](const QString& name, void (ApplicationMetamodel::*set)(const rt::Value&)) {
        if (XmlAttributes::hasText(xml, name))
            (this->*set)(XmlAttributes::readSetting(xml, name));
    };
    text(QStringLiteral("classification"), &ApplicationMetamodel::setClassification);
    text(QStringLiteral("domain"), &ApplicationMetamodel::setDomain);
    // The icon is read with readValue and not through `setting`, unlike bootstrap and server.
    if (XmlAttributes::hasText(xml, QStringLiteral("icon")))
        setIcon(XmlAttributes::readValue(xml, QStringLiteral("icon")));
    text(QStringLiteral("title"), &ApplicationMetamodel::setTitle);
    text(QStringLiteral("path"), &ApplicationMetamodel::setPath);
    setting(QStringLiteral("bootstrap"), &ApplicationMetamodel::setBootstrap);
    setting(QStringLiteral("server"), &ApplicationMetamodel::setServer);
    text(QStringLiteral("state"), &ApplicationMetamodel::setState);
    text(QStringLiteral("version"), &ApplicationMetamodel::setVersion);
    text(QStringLiteral("url"), &ApplicationMetamodel::setUrl);
    // A wrapper that is absent leaves the list as it was, while one that is present but empty
    // replaces it with an empty array.
    if (const rt::XmlPtr wrapper = xml->firstChild(SERVERS))
        setServers(unmarshalRecords(wrapper, SERVER));
    if (const rt::XmlPtr wrapper = xml->firstChild(NETWORKS))
        setNetworks(unmarshalRecords(wrapper, NETWORK));
    if (const rt::XmlPtr wrapper = xml->firstChild(NAVIGATIONS))
        unmarshalNavigations(wrapper);
}

void ApplicationMetamodel::marshalRecords(const rt::XmlPtr& xml, const QString& wrapper, const QString& element,
                                          const rt::ArrayPtr& records)
{
    // The old wrapper goes first, so writing the same element again leaves one wrapper and no
    // doubled records.
    xml->removeChildren(wrapper);
    const rt::XmlPtr list = rt::Xml::createElement(wrapper);
    for (qsizetype i = 0; i < records->length(); ++i) {
        const rt::Value record = records->at(i);
        const rt::XmlPtr entry = rt::Xml::createElement(element);
        // A record that is no object still gets an element, without attributes, so the number and
        // order of the elements match the array.
        if (record.isObject()) {
            XmlAttributes::writeText(entry, NAME, record.get(NAME).toString());
            XmlAttributes::writeSetting(entry, URI, record.get(URI));
        }
        list->appendChild(entry);
    }
    xml->appendChild(list);
}

rt::ArrayPtr ApplicationMetamodel::unmarshalRecords(const rt::XmlPtr& wrapper, const QString& element)
{
    const rt::ArrayPtr records = rt::Array::create();
    const rt::XmlListPtr entries = wrapper->child(element);
    for (const rt::XmlPtr& entry : entries->items()) {
        const QString uri = entry->attribute(URI);
        // Each record gets both properties whatever the element holds. A missing uri is not handed
        // to parseSetting.
        records->push(rt::toValue(rt::PlainObject::create(
            {{NAME, rt::Value(entry->attribute(NAME))},
             {URI, uri.isEmpty() ? rt::Value(QStringLiteral("")) : XmlAttributes::parseSetting(URI, uri)}})));
    }
    return records;
}

void ApplicationMetamodel::marshalNavigations(const rt::XmlPtr& xml)
{
    xml->removeChildren(NAVIGATIONS);
    const rt::XmlPtr wrapper = rt::Xml::createElement(NAVIGATIONS);
    const rt::ArrayPtr entries = navigations();
    for (qsizetype i = 0; i < entries->length(); ++i)
        if (const auto entry = xmlAwareOf(entries->at(i)))
            wrapper->appendChild(entry->getXML());
    xml->appendChild(wrapper);
    // Only this metamodel's own element serves its lookups.
    if (xml != m_xml)
        return;
    // Drops the index built for the former wrapper before the new one takes its place. Without
    // this, an equal number of children would make the old index look current.
    forgetWritten();
    m_writtenNavigations = wrapper;
    // The flag keeps one callback pending however often the element is written before it runs.
    // That callback drops whichever wrapper is held by then, so the shortcut does not outlast the
    // current run of code by long, and later changes to the entries are met through getXML()
    // again.
    if (!m_forgetWrittenScheduled) {
        m_forgetWrittenScheduled = true;
        rt::Loop::callLater(this, [this] {
            m_forgetWrittenScheduled = false;
            forgetWritten();
        });
    }
}

void ApplicationMetamodel::forgetWritten()
{
    // Wrapper and index go together, since the index holds nodes of that wrapper.
    m_writtenNavigations.reset();
    m_writtenIndex = {};
}

void ApplicationMetamodel::unmarshalNavigations(const rt::XmlPtr& wrapper)
{
    // Always a new array, so setNavigations sees a change of array and forgets the written wrapper
    // too.
    const rt::ArrayPtr entries = rt::Array::create();
    const rt::XmlListPtr elements = wrapper->child(Navigation::NAVIGATION);
    for (const rt::XmlPtr& element : elements->items()) {
        const auto entry = rt::make<Navigation>();
        entry->setXML(element);
        entries->push(rt::toValue(entry));
    }
    // Emptied before setNavigations raises its change, so a listener that looks up an entry then
    // gets one made from the new elements and not an old cached one.
    m_navigationCache.clear();
    m_navigationsCache.clear();
    setNavigations(entries);
}

} // namespace os::ui::application
