/*
 * Implements a named node in a tree of contexts, adding id, name, scope and a weak parent link to
 * the data object. Setters announce their changes, and unmarshal() goes through them. The id is
 * built by asking the parent for its own, up to the root, so name and parent should be in place
 * before it is first read.
 */
#include "os/kernel/lang/Context.h"

#include "os/kernel/event/ChangeNotifier.h"
#include "os/kernel/net/Uri.h"
#include "rt/core/Arguments.h"
#include "rt/core/Class.h"

namespace os::kernel::lang {

using event::ChangeNotifier;

RT_DEFINE_CLASS(Context, "os.kernel.lang::Context", b)
{
    b.base<DataObject>()
        .implements<IContext>()
        .dynamic()
        .factory(
            [](const rt::ValueList& args) -> rt::ObjectPtr { return rt::make<Context>(rt::textArgument(args, 0)); })
        .property("id", &Context::id, &Context::setId)
        .property("name", &Context::name, &Context::setName)
        .property("scope", &Context::scope, &Context::setScope)
        .property("parent", &Context::parent, &Context::setParent);
}

Context::Context(const QString& name) : m_name(name) {}

Context::~Context() = default;

QString Context::classType() const
{
    return CONTEXT;
}

QString Context::defaultChildClassification() const
{
    // Virtual, so a subclass that overrides classType() changes the element name of its children
    // as well. childClassification() asks for this once and keeps the answer.
    return classType();
}

QString Context::getPath() const
{
    return QStringLiteral("");
}

QString Context::id() const
{
    // Only an empty id is worked out: under a parent with id "a", the name "b" gives "a/b". Once
    // kept, it doesn't follow a later rename or change of parent; setId() replaces it.
    if (m_id.isEmpty()) {
        const rt::Value owner = parent();
        m_id =
            (owner.isNullish() ? getPath() : owner.get(QStringLiteral("id")).toString() + net::Uri::SEPARATOR) + m_name;
    }
    return m_id;
}

void Context::setId(const QString& id)
{
    ChangeNotifier::propertyChange(*this, m_id, id, QStringLiteral("id"));
}

void Context::setName(const QString& name)
{
    ChangeNotifier::propertyChange(*this, m_name, name, QStringLiteral("name"));
}

void Context::setScope(const QString& scope)
{
    ChangeNotifier::propertyChange(*this, m_scope, scope, QStringLiteral("scope"));
}

rt::Value Context::parent() const
{
    // lock() gives an empty pointer once the parent is destroyed, so the weak link never dangles.
    return rt::Value(m_parent.lock());
}

void Context::setParent(const rt::Value& parent)
{
    const rt::Value oldParent = this->parent();
    if (oldParent.looseEquals(parent))
        return;
    m_parent = parent.toObject();
    notifyPropertyChange(QStringLiteral("parent"), oldParent, parent);
}

rt::Value Context::createChild(const rt::Value&)
{
    const rt::ObjectPtr child = getClass().newInstance();
    // The parent is set before the child is handed out, so a child that reads its element
    // afterwards can already build its id from this context.
    child->writeProperty(QStringLiteral("parent"), toValue());
    return rt::Value(child);
}

void Context::marshal(const rt::XmlPtr& xml)
{
    DataObject::marshal(xml);
    if (!xml)
        return;
    if (!m_name.isEmpty())
        xml->setAttribute(QStringLiteral("name"), m_name);
    if (!m_scope.isEmpty())
        xml->setAttribute(QStringLiteral("scope"), m_scope);
}

void Context::unmarshal(const rt::XmlPtr& xml)
{
    // The base reads the children first; while they are being filled, this context doesn't yet
    // have the name and scope from the element.
    DataObject::unmarshal(xml);
    if (!xml)
        return;
    // marshal() writes no attribute for an empty name, so a missing one is no order to clear: the
    // present name stays. The same holds for the scope.
    if (const QString name = xml->attribute(QStringLiteral("name")); !name.isEmpty())
        setName(name);
    if (const QString scope = xml->attribute(QStringLiteral("scope")); !scope.isEmpty())
        setScope(scope);
}

} // namespace os::kernel::lang
