/*
 * Splits an address text into nine stored parts and joins them again, with every later change of a
 * part going through one announcing helper. Parsing works from the outside in: it cuts the tail
 * off first, then takes the front, and divides what is left at its last "/", its ":" and its last
 * ".". Writing adds a separator only together with the part it belongs to. The runtime
 * registration at the top offers the same operations to callers that pass untyped argument lists.
 */
#include "os/kernel/net/Uri.h"

#include "os/kernel/event/ChangeNotifier.h"
#include "rt/core/Class.h"

namespace os::kernel::net {

namespace {

// An argument that was not passed becomes a null text, so a short list leaves the later parts
// absent, and parse called without arguments changes nothing.
QString textArg(const rt::ValueList& args, std::size_t i)
{
    return i < args.size() ? rt::fromValue<QString>(args[i]) : QString();
}

// Null and empty count alike here, although setPart tells them apart: a change from null to empty
// is announced, yet getString writes the same text.
bool present(const QString& part)
{
    return !part.isEmpty();
}

} // namespace

RT_DEFINE_CLASS(Uri, "os.kernel.net::Uri", b)
{
    b.base<rt::Object>()
        .implements<rt::IEventDispatcher>()
        .property("scheme", &Uri::scheme, &Uri::setScheme)
        .property("domain", &Uri::domain, &Uri::setDomain)
        .property("category", &Uri::category, &Uri::setCategory)
        .property("component", &Uri::component, &Uri::setComponent)
        .property("interfaceName", &Uri::interfaceName, &Uri::setInterfaceName)
        .property("action", &Uri::action, &Uri::setAction)
        .property("actionPattern", &Uri::actionPattern, &Uri::setActionPattern)
        .property("query", &Uri::query, &Uri::setQuery)
        .property("fragment", &Uri::fragment, &Uri::setFragment)
        // parse answers the object itself; a missing flag of getString is true.
        .method("parse",
                [](Uri& uri, const rt::ValueList& args) {
                    uri.parse(textArg(args, 0));
                    return uri.toValue();
                })
        .method("getString",
                [](Uri& uri, const rt::ValueList& args) {
                    auto flag = [&args](std::size_t i) { return i >= args.size() || args[i].toBoolean(); };
                    return rt::Value(
                        uri.getString(flag(0), flag(1), flag(2), flag(3), flag(4), flag(5), flag(6), flag(7), flag(8)));
                })
        .staticMethod("isRoot", [](const rt::ValueList& args) { return rt::Value(Uri::isRoot(textArg(args, 0))); })
        .factory([](const rt::ValueList& args) -> rt::ObjectPtr {
            return rt::make<Uri>(textArg(args, 0), textArg(args, 1), textArg(args, 2), textArg(args, 3),
                                 textArg(args, 4), textArg(args, 5), textArg(args, 6), textArg(args, 7),
                                 textArg(args, 8));
        });
}

// The members are filled directly and not through the setters, so construction announces no
// change. The dispatcher base receives this object to name it as the target of events.
Uri::Uri(QString scheme, QString domain, QString category, QString component, QString interfaceName, QString action,
         QString actionPattern, QString query, QString fragment)
    : DelegatingEventDispatcher(this),
      m_scheme(std::move(scheme)),
      m_domain(std::move(domain)),
      m_category(std::move(category)),
      m_component(std::move(component)),
      m_interfaceName(std::move(interfaceName)),
      m_action(std::move(action)),
      m_actionPattern(std::move(actionPattern)),
      m_query(std::move(query)),
      m_fragment(std::move(fragment))
{
}

Uri::~Uri() = default;

void Uri::setPart(QString& part, const QString& value, const QString& name)
{
    // Bindable parts compare by identity: for texts, null and empty differ.
    event::ChangeNotifier::propertyChange(*this, part, value, name, event::ChangeNotifier::Equality::Strict);
}

void Uri::setScheme(const QString& scheme)
{
    setPart(m_scheme, scheme, QStringLiteral("scheme"));
}

void Uri::setDomain(const QString& domain)
{
    setPart(m_domain, domain, QStringLiteral("domain"));
}

void Uri::setCategory(const QString& category)
{
    setPart(m_category, category, QStringLiteral("category"));
}

void Uri::setComponent(const QString& component)
{
    setPart(m_component, component, QStringLiteral("component"));
}

void Uri::setInterfaceName(const QString& interfaceName)
{
    setPart(m_interfaceName, interfaceName, QStringLiteral("interfaceName"));
}

void Uri::setAction(const QString& action)
{
    setPart(m_action, action, QStringLiteral("action"));
}

void Uri::setActionPattern(const QString& actionPattern)
{
    setPart(m_actionPattern, actionPattern, QStringLiteral("actionPattern"));
}

void Uri::setQuery(const QString& query)
{
    setPart(m_query, query, QStringLiteral("query"));
}

void Uri::setFragment(const QString& fragment)
{
    setPart(m_fragment, fragment, QStringLiteral("fragment"));
}

// "app:shop/cart/View:pkg.IView.open;p*?id=1#top" gives fragment "top", query "id=1", scheme
// "app", domain "shop", category "/cart/", component "View", interface name "pkg.IView", action
// "open" and pattern "p*". Each part is set on its own in that order, so a listener can meet a Uri
// that still holds old values in the later parts.
Uri& Uri::parse(const QString& text)
{
    if (text.isEmpty())
        return *this;
    QString rest = text;

    // Fragment and query are cut off first, so that their texts may hold
    // any separator.
    if (const qsizetype hash = rest.indexOf(QLatin1Char('#')); hash >= 0) {
        // The fragment has to go before the query, because a "?" behind the "#" belongs to the
        // fragment: "a?b#c?d" gives the fragment "c?d" and the query "b".
        setFragment(rest.mid(hash + 1));
        rest.truncate(hash);
    }
    if (const qsizetype question = rest.indexOf(QLatin1Char('?')); question >= 0) {
        setQuery(rest.mid(question + 1));
        rest.truncate(question);
    }

    // Scheme and domain stand before the first "/"; a ":" after it belongs
    // to the component.
    qsizetype colon = rest.indexOf(QLatin1Char(':'));
    if (const qsizetype slash = rest.indexOf(QLatin1Char('/')); slash >= 0) {
        // With "app:shop/cart/View" the colon is at 3 and the slash at 8, so the domain is the 8 -
        // 3 - 1 = 4 characters from index 4. A text that begins with "/" takes the other branch
        // and sets an empty domain. A colon at index 0 names no scheme, and the held one stays.
        if (colon >= 0 && colon < slash) {
            if (colon > 0)
                setScheme(rest.left(colon));
            setDomain(rest.mid(colon + 1, slash - colon - 1));
        } else {
            setDomain(rest.left(slash));
        }
        // The slash itself stays in the rest, since it is the first character of the category.
        rest.remove(0, slash);
    } else if (colon >= 0) {
        // Without any "/" the first colon ends the scheme: "app:View" gives scheme "app" and
        // component "View", and "View:IView" reads "View" as the scheme. The domain is left alone.
        if (colon > 0)
            setScheme(rest.left(colon));
        rest.remove(0, colon + 1);
    }

    // Category: up to the last "/" before the interface separator.
    colon = rest.indexOf(QLatin1Char(':'));
    // Searching backwards from the colon ignores slashes behind it: in "/a/View:I.do(x/y)" the
    // colon is at 7 and the slash found is at 2, so the category is "/a/".
    const qsizetype lastSlash =
        colon >= 0 ? rest.lastIndexOf(QLatin1Char('/'), colon) : rest.lastIndexOf(QLatin1Char('/'));
    if (lastSlash >= 0) {
        setCategory(rest.left(lastSlash + 1));
        rest.remove(0, lastSlash + 1);
        // Removing the category moved the remaining text to the left, so the old colon index no
        // longer fits.
        colon = rest.indexOf(QLatin1Char(':'));
    }

    if (colon < 0) {
        // The component is set even when nothing remains: "app:shop/cart/" ends here with an empty
        // component, while interface name, action and pattern keep their values.
        setComponent(rest);
        return *this;
    }
    setComponent(rest.left(colon));
    const QString afterColon = rest.mid(colon + 1);

    // An interface name may be qualified: the action follows its last ".".
    const qsizetype dot = afterColon.lastIndexOf(QLatin1Char('.'));
    // Without a "." no action is looked for, so the whole remainder becomes the interface name and
    // the held action and pattern stay.
    if (dot < 0) {
        setInterfaceName(afterColon);
        return *this;
    }
    setInterfaceName(afterColon.left(dot));
    const QString actionText = afterColon.mid(dot + 1);

    // An argument list is dropped; with one, no pattern is read either.
    const qsizetype paren = actionText.indexOf(QLatin1Char('('));
    const qsizetype semicolon = actionText.indexOf(QLatin1Char(';'));
    if (paren >= 0) {
        setAction(actionText.left(paren));
    } else if (semicolon >= 0) {
        setAction(actionText.left(semicolon));
        setActionPattern(actionText.mid(semicolon + 1));
    } else {
        setAction(actionText);
    }
    return *this;
}

// The order of the steps mirrors the one parse expects, so moving one would change how the text is
// read back. Because separators go with their parts, a cleared flag can let neighbours touch:
// without the category, domain "shop" and component "View" give "shopView".
QString Uri::getString(bool scheme, bool domain, bool category, bool component, bool interfaceName, bool action,
                       bool actionPattern, bool query, bool fragment) const
{
    QString text;
    if (scheme && present(m_scheme))
        text += m_scheme + SCHEMA_SEPARATOR;
    if (domain && present(m_domain))
        text += m_domain;
    if (category) {
        // A category of "/" is handled like a missing one. Domain "shop" and component "View" then
        // give "shop/View" and a component alone gives "/View", but with neither present no slash
        // is written.
        if (present(m_category) && m_category != SEPARATOR)
            text += m_category;
        else if (present(m_domain) || present(m_component))
            text += SEPARATOR;
    }
    if (component && present(m_component))
        text += m_component;
    if (interfaceName && present(m_interfaceName))
        text += COMPONENT_INTERFACE_SEPARATOR + m_interfaceName;
    if (action && present(m_action))
        text += INTERFACE_ACTION_SEPARATOR + m_action;
    if (actionPattern && present(m_actionPattern))
        text += ACTION_NAME_PATTERN_SEPARATOR + m_actionPattern;
    if (query && present(m_query))
        text += QUERY_SEPARATOR + m_query;
    if (fragment && present(m_fragment))
        text += FRAGMENT_SEPARATOR + m_fragment;
    return text;
}

bool Uri::isRoot(const QString& text)
{
    return text.isEmpty() || text == SEPARATOR;
}

} // namespace os::kernel::net
