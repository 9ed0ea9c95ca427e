/*
 * Holds XML trees in memory and looks up, edits, copies and compares their nodes. Parents own
 * their children and children point back weakly, so both links must change together: insertions
 * first pass through adopt(), which detaches the node from its old place, and then set the new
 * parent. Attributes are plain entries in their element; an attribute node is a view that finds
 * its entry again by namespace and local name to read or write the value. Name lookups share one
 * matcher, and prefixes are resolved by walking up through the parents. Copying, comparing,
 * descendant search and destruction keep an explicit list of pending nodes, so depth does not use
 * up the call stack.
 */
#include "rt/xml/Xml.h"

#include "rt/core/Class.h"
#include "rt/xml/XmlAttributeSet.h"
#include "rt/xml/XmlList.h"

#include <algorithm>
#include <utility>

namespace rt {

// Both lambdas leave their argument list unnamed, so arguments passed by a caller have no effect.
RT_DEFINE_CLASS(Xml, "XML", b)
{
    // Both texts are texts even when empty (never null).
    b.method("toXMLString", [](Xml& x, const ValueList&) {
         return Value(x.toXMLString());
     }).method("toString", [](Xml& x, const ValueList&) { return Value(x.toString()); });
}

namespace {

// The single settings object behind settings() and setSettings(). Being local to the function, it
// is constructed on first use, whatever the order of static initialization elsewhere.
Xml::Settings& currentSettings()
{
    static Xml::Settings settings;
    return settings;
}

// An empty string that is not null. The distinction matters here: a null QString means "absent" or
// "not found" (attribute(), prefixInScope()), while an empty one is a real value.
const QString& emptyText()
{
    static const QString empty = QStringLiteral("");
    return empty;
}

// Name tests that the lookups repeat for every node: "*", a qualified
// "prefix:local", or a local name.
class NameMatcher {
public:
    // The name is scanned for its colon once here, so the test on each node costs only
    // comparisons.
    explicit NameMatcher(const QString& name) : m_name(name), m_any(name == QLatin1String("*")), m_colon(colonOf(name))
    {
    }
    bool operator()(const QString& localName, const QString& prefix) const
    {
        if (m_any)
            return true;
        // Without a colon the prefix is ignored: "Signature" matches both "Signature" and
        // "ds:Signature".
        if (m_colon < 0)
            return localName == m_name;
        const QStringView name(m_name);
        // For "ds:Signature" the colon is at 2: left(2) gives "ds" and mid(3) gives "Signature".
        // Comparing through a view avoids allocating two strings per node. The prefix is compared
        // as text; the URI it is bound to plays no part.
        return name.left(m_colon) == prefix && name.mid(m_colon + 1) == localName;
    }
    // The element test comes first, so even "*" leaves out texts, comments and processing
    // instructions.
    bool operator()(const Xml& node) const { return node.isElement() && (*this)(node.localName(), node.prefix()); }

private:
    // Names are short and probed by the thousand: a plain scan beats the
    // general search's setup.
    static qsizetype colonOf(const QString& name)
    {
        const QChar* units = name.constData();
        for (qsizetype i = 0, n = name.size(); i < n; ++i)
            if (units[i] == u':')
                return i;
        return -1;
    }

    // A reference, not a copy: the string given to the constructor must outlive the matcher.
    const QString& m_name;
    bool m_any;
    qsizetype m_colon;
};

bool isNameStart(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80)
        return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u == '_';
    // Works on single UTF-16 units, so the two halves of a surrogate pair are each tested alone,
    // and pass because neither counts as a space.
    return u != 0xD7 && u != 0xF7 && !c.isSpace();
}

bool isNameChar(QChar c)
{
    const char16_t u = c.unicode();
    return isNameStart(c) || (u >= '0' && u <= '9') || u == '-' || u == '.';
}

// A name without prefix (an NCName, loosely: non-ASCII letters are not checked one by one).
bool isNCName(QStringView name)
{
    // The emptiness test has to come first, since front() needs at least one character.
    if (name.isEmpty() || !isNameStart(name.front()))
        return false;
    // A colon is not a name character, so "a:b" is refused; callers split off the prefix and check
    // the two parts separately. A name of one character leaves an empty range, which passes.
    return std::all_of(name.begin() + 1, name.end(), isNameChar);
}

// Called before a name is stored, so that a refused name leaves the node as it was.
void checkName(const QString& name)
{
    if (!isNCName(name))
        throw TypeError(QStringLiteral("Invalid XML name: %1.").arg(name), 1117);
}

XmlPtr makeNode(Xml::Kind kind)
{
    return std::make_shared<Xml>(kind);
}

// Gives a const method a shared, writable pointer to its own node, needed for weak parent links
// and for walks that start at the node itself. The result is null when no shared pointer owns the
// node, as for one built on the stack.
XmlPtr lockedSelf(const Xml& node)
{
    return std::static_pointer_cast<Xml>(std::const_pointer_cast<Object>(node.weak_from_this().lock()));
}

} // namespace

XmlParseError::XmlParseError(QString message, int id, qsizetype offset)
    : TypeError(std::move(message), id), m_offset(offset)
{
}

Xml::Settings Xml::settings()
{
    return currentSettings();
}

void Xml::setSettings(const Settings& settings)
{
    currentSettings() = settings;
}

XmlPtr Xml::parse(const QString& text)
{
    return parse(text, currentSettings());
}

XmlPtr Xml::parseUtf8(QByteArrayView utf8)
{
    return parseUtf8(utf8, currentSettings());
}

QString Xml::toXMLString() const
{
    return toXMLString(currentSettings());
}

// Children are owned through shared pointers; letting each destructor release
// its children would recurse once per level, so a deep document is taken apart
// here with an explicit list instead.
Xml::~Xml()
{
    if (m_children.empty())
        return;
    // Emptying the member first turns the list into a work list that this loop alone releases.
    std::vector<XmlPtr> pending = std::move(m_children);
    while (!pending.empty()) {
        XmlPtr node = std::move(pending.back());
        pending.pop_back();
        // A count of 1 means this loop is the last owner, so the node dies at the end of this pass
        // and its children can be taken over. A node that is also held elsewhere keeps its subtree
        // and merely loses this reference.
        if (node.use_count() == 1 && !node->m_children.empty()) {
            for (XmlPtr& child : node->m_children)
                pending.push_back(std::move(child));
            // With no children left, the node's own destructor returns at its first test, which is
            // what keeps the destruction from nesting.
            node->m_children.clear();
        }
    }
}

// The name is checked without a prefix, so "a:b" throws; use setNamespace() afterwards to give the
// element a prefix.
XmlPtr Xml::createElement(const QString& localName)
{
    checkName(localName);
    XmlPtr element = makeNode(Kind::Element);
    element->m_localName = localName;
    return element;
}

XmlPtr Xml::createText(const QString& text)
{
    XmlPtr node = makeNode(Kind::Text);
    node->m_value = text;
    return node;
}

// --- Kind and name

QString Xml::nodeKind() const
{
    switch (m_kind) {
    case Kind::Element:
        return QStringLiteral("element");
    case Kind::Text:
        return QStringLiteral("text");
    case Kind::Comment:
        return QStringLiteral("comment");
    case Kind::ProcessingInstruction:
        return QStringLiteral("processing-instruction");
    case Kind::Attribute:
        return QStringLiteral("attribute");
    }
    // No declared kind gets here, since the switch handles each of them.
    return QString();
}

QString Xml::name() const
{
    if (m_kind == Kind::Text || m_kind == Kind::Comment)
        return QString();
    return m_uri.isEmpty() ? m_localName : m_uri + QStringLiteral("::") + m_localName;
}

QString Xml::qualifiedName() const
{
    return m_prefix.isEmpty() ? m_localName : m_prefix + QLatin1Char(':') + m_localName;
}

// Finds the entry again on each call instead of remembering a position, so a view survives the
// insertion or removal of other attributes. The pointer goes into the element's vector: use it at
// once, before an attribute is added or removed there.
Xml::Attribute* Xml::viewedAttribute() const
{
    if (m_kind != Kind::Attribute)
        return nullptr;
    const XmlPtr element = m_parent.lock();
    if (!element)
        return nullptr;
    // The view's own URI and local name are the lookup key, so they must stay equal to those of
    // the entry.
    const qsizetype index = element->findAttribute(m_uri, m_localName);
    return index < 0 ? nullptr : &element->m_attributes[static_cast<size_t>(index)];
}

void Xml::setName(const QString& localName, const QString& namespaceURI)
{
    if (m_kind == Kind::Text || m_kind == Kind::Comment)
        return;
    checkName(localName);
    const QString uri = namespaceURI.isNull() ? emptyText() : namespaceURI;
    QString prefix;
    // Without a namespace the prefix stays empty. A URI that no prefix is bound to also gets an
    // empty prefix, and unlike setNamespace() nothing is declared.
    if (!uri.isEmpty()) {
        const QString found = prefixInScope(uri);
        prefix = found.isNull() ? emptyText() : found;
    }
    // The entry must be fetched while the view still has its old name; once m_localName or m_uri
    // has changed, the lookup would miss it. The entry and the view are then both updated so that
    // the next lookup succeeds.
    if (Attribute* entry = viewedAttribute()) {
        entry->localName = localName;
        entry->namespaceURI = uri;
        entry->prefix = prefix;
    }
    m_localName = localName;
    m_uri = uri;
    m_prefix = prefix;
}

void Xml::setLocalName(const QString& localName)
{
    if (m_kind == Kind::Text || m_kind == Kind::Comment)
        return;
    checkName(localName);
    // As in setName(), the entry is looked up under the old name before the view takes the new
    // one.
    if (Attribute* entry = viewedAttribute())
        entry->localName = localName;
    m_localName = localName;
}

void Xml::setNamespace(const QString& namespaceURI, const QString& prefix)
{
    if (m_kind != Kind::Element && m_kind != Kind::Attribute)
        return;
    const QString uri = namespaceURI.isNull() ? emptyText() : namespaceURI;
    QString chosen = emptyText();
    // An empty URI means no namespace, and then a prefix passed by the caller is dropped.
    if (!uri.isEmpty()) {
        if (!prefix.isNull()) {
            if (!prefix.isEmpty())
                checkName(prefix);
            chosen = prefix;
        } else {
            // A null result means that nothing is bound to the URI, while an empty one means that
            // it is the default namespace. Both leave the prefix empty.
            const QString found = prefixInScope(uri);
            if (!found.isNull())
                chosen = found;
        }
    }
    if (m_kind == Kind::Attribute) {
        // The view's own m_uri changes only at the end of the method, because this lookup still
        // needs the old one.
        if (Attribute* entry = viewedAttribute()) {
            entry->namespaceURI = uri;
            entry->prefix = chosen;
            // The parent cannot be null here, since the entry was just found through it. The
            // declaration goes on the element because attribute nodes hold none.
            if (!chosen.isEmpty())
                m_parent.lock()->addNamespace(chosen, uri);
        }
    } else if (!uri.isEmpty()) {
        // Declare the binding here unless it already holds where the element is.
        XmlPtr scope = lockedSelf(*this);
        bool bound = false;
        // The nearest declaration of the prefix decides. If the root binds p to "u1" and the
        // parent binds p to "u2", a request for p and "u1" stops at the parent, counts as unbound,
        // and declares p again on this element.
        for (; scope && !bound; scope = scope->m_parent.lock()) {
            const auto it = std::find_if(scope->m_namespaces.begin(), scope->m_namespaces.end(),
                                         [&](const Namespace& ns) { return ns.prefix == chosen; });
            if (it != scope->m_namespaces.end()) {
                bound = it->uri == uri;
                break;
            }
        }
        if (!bound)
            addNamespace(chosen, uri);
    }
    m_uri = uri;
    m_prefix = chosen;
}

void Xml::addNamespace(const QString& prefix, const QString& uri)
{
    if (m_kind != Kind::Element)
        return;
    // A null prefix is the default namespace, stored as an empty string. An empty prefix with an
    // empty URI is accepted, which cancels an inherited default.
    const QString p = prefix.isNull() ? emptyText() : prefix;
    // "xml" is bound once and for all; a prefix cannot be bound to no namespace.
    if (p == QLatin1String("xml") || (!p.isEmpty() && uri.isEmpty()))
        return;
    if (!p.isEmpty())
        checkName(p);
    // A prefix occurs at most once among the declarations made here: a second one for the same
    // prefix overwrites the URI in place.
    for (Namespace& ns : m_namespaces) {
        if (ns.prefix == p) {
            ns.uri = uri;
            return;
        }
    }
    m_namespaces.push_back({p, uri.isNull() ? emptyText() : uri});
}

// A prefix bound to the URI where this node is (null when none).
QString Xml::prefixInScope(const QString& uri) const
{
    // An attribute has no declarations of its own, so its search begins at its element.
    XmlPtr scope = m_kind == Kind::Element ? lockedSelf(*this) : m_parent.lock();
    // A prefix found on an element counts only when no nearer declaration rebinds it.
    std::vector<QString> shadowed;
    for (; scope; scope = scope->m_parent.lock()) {
        for (const Namespace& ns : scope->m_namespaces) {
            if (std::find(shadowed.begin(), shadowed.end(), ns.prefix) != shadowed.end())
                continue;
            // The default namespace does not apply to attributes, so a binding with an empty
            // prefix is no use to them. If an ancestor binds p to "u1" and a nearer element binds
            // p to "u2", a search for "u1" skips the outer p as shadowed.
            if (ns.uri == uri && !(m_kind == Kind::Attribute && ns.prefix.isEmpty()))
                return ns.prefix;
        }
        // Added only after the whole element has been searched, so that an element's declarations
        // hide those further out and not its own.
        for (const Namespace& ns : scope->m_namespaces)
            shadowed.push_back(ns.prefix);
    }
    // The xml prefix is bound without any declaration, so it is tried last. Otherwise the result
    // is null, not empty, to tell "no binding" from "default namespace".
    return uri == XML_NAMESPACE ? QStringLiteral("xml") : QString();
}

// --- Tree

XmlPtr Xml::parent() const
{
    return m_parent.lock();
}

// Compares addresses, not content, so an equal but distinct node is not found.
qsizetype Xml::indexOfChild(const Xml* child) const
{
    for (size_t i = 0; i < m_children.size(); ++i) {
        if (m_children[i].get() == child)
            return static_cast<qsizetype>(i);
    }
    return -1;
}

int Xml::childIndex() const
{
    if (m_kind == Kind::Attribute)
        return -1;
    const XmlPtr parent = m_parent.lock();
    return parent ? static_cast<int>(parent->indexOfChild(this)) : -1;
}

XmlPtr Xml::childAt(qsizetype index) const
{
    // The range test covers negative positions as well, before the cast to an unsigned index.
    return index >= 0 && index < childCount() ? m_children[static_cast<size_t>(index)] : nullptr;
}

// The list receives the child pointers themselves, not copies of the nodes, so editing an item
// edits this tree.
XmlListPtr Xml::children() const
{
    return XmlList::create(m_children);
}

XmlListPtr Xml::child(const QString& name) const
{
    const NameMatcher matches(name);
    std::vector<XmlPtr> found;
    for (const XmlPtr& c : m_children) {
        if (matches(*c))
            found.push_back(c);
    }
    return XmlList::create(std::move(found));
}

XmlListPtr Xml::elements(const QString& name) const
{
    return child(name);
}

XmlListPtr Xml::descendants(const QString& name) const
{
    const NameMatcher matches(name);
    std::vector<XmlPtr> found;
    // Document order without recursion: children are pushed last-first.
    std::vector<const XmlPtr*> stack;
    // The stack points at the shared pointers inside the child vectors, which avoids counting
    // references; this holds because nothing changes the tree during the walk. With children b
    // (holding c) and d, the stack starts as d, b; b is popped and c pushed, so the order is b, c,
    // d.
    for (auto it = m_children.rbegin(); it != m_children.rend(); ++it)
        stack.push_back(&*it);
    while (!stack.empty()) {
        const XmlPtr& node = *stack.back();
        stack.pop_back();
        if (matches(*node))
            found.push_back(node);
        for (auto it = node->m_children.rbegin(); it != node->m_children.rend(); ++it)
            stack.push_back(&*it);
    }
    return XmlList::create(std::move(found));
}

XmlPtr Xml::firstChild(const QString& name) const
{
    const NameMatcher matches(name);
    for (const XmlPtr& c : m_children) {
        if (matches(*c))
            return c;
    }
    return nullptr;
}

XmlPtr Xml::firstChild(std::initializer_list<QString> path) const
{
    // An empty path returns this node itself.
    XmlPtr node = lockedSelf(*this);
    for (const QString& name : path) {
        if (!node)
            return nullptr;
        node = node->firstChild(name);
    }
    return node;
}

// --- Attributes

qsizetype Xml::findAttribute(const QString& name) const
{
    if (m_attributes.empty())
        return -1;
    // The first match in stored order wins, so a plain name finds an attribute in any namespace
    // and "*" finds the first attribute.
    const NameMatcher matches(name);
    for (size_t i = 0; i < m_attributes.size(); ++i) {
        if (matches(m_attributes[i].localName, m_attributes[i].prefix))
            return static_cast<qsizetype>(i);
    }
    return -1;
}

qsizetype Xml::findAttribute(const QString& namespaceURI, const QString& localName) const
{
    // The exact lookup used by views: both the URI and the local name must agree, and the prefix
    // is ignored. QString treats null and empty as equal, so either form stands for no namespace.
    for (size_t i = 0; i < m_attributes.size(); ++i) {
        if (m_attributes[i].localName == localName && m_attributes[i].namespaceURI == namespaceURI)
            return static_cast<qsizetype>(i);
    }
    return -1;
}

QString Xml::attribute(const QString& name) const
{
    const qsizetype index = findAttribute(name);
    return index < 0 ? QString() : m_attributes[static_cast<size_t>(index)].value;
}

bool Xml::hasAttribute(const QString& name) const
{
    return findAttribute(name) >= 0;
}

// The view copies the entry, value included, so it still has something to show once the element or
// the attribute is gone. Its link to the element is weak: holding a view does not keep the element
// alive.
XmlPtr Xml::attributeView(const Attribute& entry, const XmlPtr& element)
{
    XmlPtr view = makeNode(Kind::Attribute);
    view->m_localName = entry.localName;
    view->m_uri = entry.namespaceURI;
    view->m_prefix = entry.prefix;
    view->m_value = entry.value;
    view->m_parent = element;
    return view;
}

XmlPtr Xml::attributeNode(const QString& name) const
{
    const qsizetype index = findAttribute(name);
    return index < 0 ? nullptr : attributeView(m_attributes[static_cast<size_t>(index)], lockedSelf(*this));
}

XmlListPtr Xml::attributes() const
{
    std::vector<XmlPtr> views;
    views.reserve(m_attributes.size());
    const XmlPtr self = lockedSelf(*this);
    for (const Attribute& entry : m_attributes)
        views.push_back(attributeView(entry, self));
    return XmlList::create(std::move(views));
}

void Xml::setAttribute(const QString& name, const QString& value)
{
    if (m_kind != Kind::Element)
        return;
    const QString text = value.isNull() ? emptyText() : value;
    // As a lookup name "*" would match the first attribute and overwrite it. Skipping the lookup
    // sends it on to checkName(), which throws.
    if (name != QLatin1String("*")) {
        const qsizetype index = findAttribute(name);
        if (index >= 0) {
            m_attributes[static_cast<size_t>(index)].value = text;
            return;
        }
    }
    Attribute entry;
    entry.value = text;
    // Splits at the first colon: "a:b:c" gives the prefix "a" and the local name "b:c", which
    // checkName() then refuses.
    const qsizetype colon = name.indexOf(QLatin1Char(':'));
    if (colon < 0) {
        checkName(name);
        entry.localName = name;
        entry.namespaceURI = emptyText();
        entry.prefix = emptyText();
    } else {
        const QString prefix = name.left(colon);
        const QString local = name.mid(colon + 1);
        checkName(prefix);
        checkName(local);
        QString uri;
        if (prefix == QLatin1String("xml"))
            uri = XML_NAMESPACE;
        // Goes outwards and stops at the first element that declares the prefix, so the innermost
        // binding wins. For "xml" the URI is already set and the loop does not run.
        for (XmlPtr scope = lockedSelf(*this); scope && uri.isNull(); scope = scope->m_parent.lock()) {
            for (const Namespace& ns : scope->m_namespaces) {
                if (ns.prefix == prefix) {
                    uri = ns.uri;
                    break;
                }
            }
        }
        // Thrown before anything is stored, so a failed call leaves the attributes unchanged.
        if (uri.isEmpty())
            throw TypeError(QStringLiteral("The prefix \"%1\" for attribute \"%2\" is not bound.").arg(prefix, local),
                            1083);
        entry.localName = local;
        entry.namespaceURI = uri;
        entry.prefix = prefix;
    }
    m_attributes.push_back(std::move(entry));
}

bool Xml::removeAttribute(const QString& name)
{
    const qsizetype index = findAttribute(name);
    if (index < 0)
        return false;
    m_attributes.erase(m_attributes.begin() + index);
    return true;
}

// --- Text and content

QString Xml::text() const
{
    switch (m_kind) {
    case Kind::Text:
        return m_value;
    case Kind::Attribute: {
        // Reads the live value while the element has the attribute, and falls back to the view's
        // own copy afterwards.
        const Attribute* viewed = viewedAttribute();
        return viewed ? viewed->value : m_value;
    }
    case Kind::Element: {
        QString joined;
        // Only direct text children count: for <a>x<b>y</b>z</a> the result is "xz".
        for (const XmlPtr& c : m_children) {
            if (c->m_kind == Kind::Text)
                joined += c->m_value;
        }
        return joined;
    }
    default:
        return emptyText();
    }
}

void Xml::setText(const QString& text)
{
    const QString value = text.isNull() ? emptyText() : text;
    switch (m_kind) {
    case Kind::Element:
        removeAllChildren();
        if (!value.isEmpty())
            appendChild(createText(value));
        break;
    case Kind::Attribute:
        // Writes the entry and the view's copy, so that the view keeps this value even if it loses
        // its element later.
        if (Attribute* entry = viewedAttribute())
            entry->value = value;
        m_value = value;
        break;
    default:
        m_value = value;
        break;
    }
}

bool Xml::hasSimpleContent() const
{
    switch (m_kind) {
    case Kind::Comment:
    case Kind::ProcessingInstruction:
        return false;
    case Kind::Element:
        // Comments and processing instructions among the children do not make the content complex,
        // and an element without children is simple.
        return std::none_of(m_children.begin(), m_children.end(), [](const XmlPtr& c) { return c->isElement(); });
    default:
        return true;
    }
}

bool Xml::hasComplexContent() const
{
    return m_kind == Kind::Element && !hasSimpleContent();
}

// --- Mutation

XmlPtr Xml::adopt(const XmlPtr& child)
{
    if (!child || m_kind != Kind::Element)
        return nullptr;
    // The attribute stays where it is; only its current value is taken, into a new text node.
    if (child->m_kind == Kind::Attribute)
        return createText(child->text());
    // Walks from this element to the root; meeting the child on the way means it is this element
    // or one of its ancestors. The check comes before the detaching below, so a refused move
    // leaves both trees as they were.
    for (XmlPtr node = lockedSelf(*this); node; node = node->m_parent.lock()) {
        if (node == child)
            throw TypeError(QStringLiteral("Illegal cyclical loop between nodes."), 1118);
    }
    if (const XmlPtr oldParent = child->m_parent.lock())
        oldParent->removeChild(child);
    return child;
}

// Sets both links, parent to child and child to parent. The node must come from adopt(), so that
// no other parent still lists it, and the index must be computed after that call.
void Xml::insertAt(qsizetype index, const XmlPtr& child)
{
    m_children.insert(m_children.begin() + index, child);
    child->m_parent = lockedSelf(*this);
}

void Xml::appendChild(const XmlPtr& child)
{
    if (const XmlPtr node = adopt(child))
        insertAt(childCount(), node);
}

void Xml::appendChild(const XmlList& children)
{
    // The list holds its own references, so moving its items cannot disturb the loop.
    const std::vector<XmlPtr> items = children.items();
    for (const XmlPtr& item : items)
        appendChild(item);
}

void Xml::prependChild(const XmlPtr& child)
{
    if (const XmlPtr node = adopt(child))
        insertAt(0, node);
}

bool Xml::insertChildAfter(const XmlPtr& reference, const XmlPtr& child)
{
    if (m_kind != Kind::Element || (reference && indexOfChild(reference.get()) < 0))
        return false;
    // Already in place. Going on would detach the reference node itself and leave no position to
    // insert at.
    if (reference == child)
        return true;
    const XmlPtr node = adopt(child);
    // The position is looked up again because adopt() may have shifted it. With children a, b, c
    // and a moved after c, detaching leaves b, c; c is now at 1 and a goes in at 2, giving b, c,
    // a. A null child inserts nothing, yet the call returns true.
    if (node)
        insertAt(reference ? indexOfChild(reference.get()) + 1 : 0, node);
    return true;
}

bool Xml::insertChildBefore(const XmlPtr& reference, const XmlPtr& child)
{
    if (m_kind != Kind::Element || (reference && indexOfChild(reference.get()) < 0))
        return false;
    // Same reason as in insertChildAfter(): the reference must not be detached before its position
    // is read.
    if (reference == child)
        return true;
    const XmlPtr node = adopt(child);
    if (node)
        insertAt(reference ? indexOfChild(reference.get()) : childCount(), node);
    return true;
}

bool Xml::replaceChild(const XmlPtr& oldChild, const XmlPtr& newChild)
{
    if (!oldChild || indexOfChild(oldChild.get()) < 0)
        return false;
    if (oldChild == newChild)
        return true;
    const XmlPtr node = adopt(newChild);
    // The old child is known to be here, so this node is an element and adopt() returns null only
    // for a null new child.
    if (!node)
        return removeChild(oldChild);
    // Taking the new node out of this element may have moved the old one.
    const auto index = static_cast<size_t>(indexOfChild(oldChild.get()));
    m_children[index] = node;
    node->m_parent = lockedSelf(*this);
    oldChild->m_parent.reset();
    return true;
}

void Xml::setChildren(const XmlList& children)
{
    // The list may hold this element's current children; the copy keeps them alive through the
    // removal so that they can be appended again.
    const std::vector<XmlPtr> items = children.items();
    removeAllChildren();
    for (const XmlPtr& item : items)
        appendChild(item);
}

bool Xml::removeChild(const XmlPtr& child)
{
    const qsizetype index = child ? indexOfChild(child.get()) : -1;
    if (index < 0)
        return false;
    m_children.erase(m_children.begin() + index);
    child->m_parent.reset();
    return true;
}

void Xml::removeChildren(const QString& name)
{
    const NameMatcher matches(name);
    // The predicate also clears the parent link of each child it rejects, since after remove_if
    // the tail no longer holds those pointers reliably. Someone may still hold a removed node, and
    // it must not claim a parent that has dropped it.
    const auto removed = std::remove_if(m_children.begin(), m_children.end(), [&](const XmlPtr& c) {
        if (!matches(*c))
            return false;
        c->m_parent.reset();
        return true;
    });
    m_children.erase(removed, m_children.end());
}

void Xml::removeAllChildren()
{
    for (const XmlPtr& c : m_children)
        c->m_parent.reset();
    // The member is already empty when the old children are released at the end of this scope, so
    // their destruction does not touch a half-cleared list.
    std::vector<XmlPtr> old;
    old.swap(m_children);
}

void Xml::removeNode()
{
    const XmlPtr parent = m_parent.lock();
    if (!parent)
        return;
    if (m_kind == Kind::Attribute) {
        // Saves the live value while the entry still exists; from then on the detached view
        // answers with its own copy.
        m_value = text();
        const qsizetype index = parent->findAttribute(m_uri, m_localName);
        if (index >= 0)
            parent->m_attributes.erase(parent->m_attributes.begin() + index);
        m_parent.reset();
        return;
    }
    // The temporary shared pointer keeps this node alive through the call, even when the parent
    // was its only owner.
    parent->removeChild(lockedSelf(*this));
}

// --- Copy and equality

XmlPtr Xml::copy() const
{
    auto duplicate = [](const Xml& source) {
        XmlPtr node = makeNode(source.m_kind);
        node->m_localName = source.m_localName;
        node->m_uri = source.m_uri;
        node->m_prefix = source.m_prefix;
        // A view may hold an outdated copy, so the value is read through text(). The duplicate has
        // no parent and is no longer tied to the element.
        node->m_value = source.m_kind == Kind::Attribute ? source.text() : source.m_value;
        node->m_attributes = source.m_attributes;
        // Only declarations made on the node itself are copied; those inherited from ancestors
        // outside the copied part are not.
        node->m_namespaces = source.m_namespaces;
        return node;
    };
    XmlPtr root = duplicate(*this);
    // Pairs of a source node and its duplicate whose children are still to be copied. The raw
    // pointers stay valid because the new root owns the duplicates, directly or through their
    // parents.
    std::vector<std::pair<const Xml*, Xml*>> pending{{this, root.get()}};
    while (!pending.empty()) {
        const auto [source, target] = pending.back();
        pending.pop_back();
        const XmlPtr targetPtr = lockedSelf(*target);
        target->m_children.reserve(source->m_children.size());
        // Children are appended in source order within their parent, so the order in which pairs
        // leave the list does not matter.
        for (const XmlPtr& c : source->m_children) {
            XmlPtr node = duplicate(*c);
            node->m_parent = targetPtr;
            if (!c->m_children.empty())
                pending.emplace_back(c.get(), node.get());
            target->m_children.push_back(std::move(node));
        }
    }
    return root;
}

namespace {
// Every attribute of `a` is one of `b` (same name, namespace and value), in
// any order; through a set when there are many, which would be quadratic.
bool sameAttributes(const std::vector<Xml::Attribute>& a, const std::vector<Xml::Attribute>& b)
{
    // With equal sizes and no repeated attribute in `a`, finding each of `a` in `b` is enough to
    // make the sets equal, so the reverse check is not needed.
    if (a.size() != b.size())
        return false;
    if (a.size() <= XmlAttributeSet::LINEAR_SCAN) {
        return std::all_of(a.begin(), a.end(), [&](const Xml::Attribute& x) {
            return std::any_of(b.begin(), b.end(), [&](const Xml::Attribute& y) {
                return x.localName == y.localName && x.namespaceURI == y.namespaceURI && x.value == y.value;
            });
        });
    }
    XmlAttributeSet inB;
    inB.reserve(b.size());
    for (const Xml::Attribute& y : b)
        inB.insert(y.localName, y.namespaceURI, y.value);
    return std::all_of(a.begin(), a.end(),
                       [&](const Xml::Attribute& x) { return inB.contains(x.localName, x.namespaceURI, x.value); });
}
} // namespace

bool Xml::equals(const Xml& other) const
{
    std::vector<std::pair<const Xml*, const Xml*>> pending{{this, &other}};
    while (!pending.empty()) {
        const auto [a, b] = pending.back();
        pending.pop_back();
        // The same node on both sides needs no look at its subtree.
        if (a == b)
            continue;
        // The child counts are compared here so that the loop below can index both vectors with
        // one counter.
        if (a->m_kind != b->m_kind || a->m_localName != b->m_localName || a->m_uri != b->m_uri ||
            a->m_children.size() != b->m_children.size())
            return false;
        // Attribute views are compared by their live value, which their stored copy may not match.
        if (a->m_kind == Kind::Attribute ? a->text() != b->text() : a->m_value != b->m_value)
            return false;
        if (!sameAttributes(a->m_attributes, b->m_attributes))
            return false;
        for (size_t i = 0; i < a->m_children.size(); ++i)
            pending.emplace_back(a->m_children[i].get(), b->m_children[i].get());
    }
    return true;
}

QString Xml::toString() const
{
    switch (m_kind) {
    case Kind::Text:
    case Kind::Attribute:
        return text();
    case Kind::Element:
        // <a>5</a> gives "5", while <a><b>5</b></a> gives its markup, formatted by the current
        // settings.
        return hasSimpleContent() ? text() : toXMLString();
    default:
        return toXMLString();
    }
}

Value Xml::primitiveValue() const
{
    return Value(toString());
}

namespace {
// Loose equality of two nodes: a text or an attribute meets simple content by
// its text, anything else compares by content.
bool looseEqualNodes(const Xml& a, const Xml& b)
{
    const bool aIsValue = a.isText() || a.isAttribute();
    const bool bIsValue = b.isText() || b.isAttribute();
    // An attribute "5" equals <a>5</a>, since both give "5". <a>5</a> and <b>5</b> go on to
    // equals() and differ by name, though their texts agree.
    if ((aIsValue && b.hasSimpleContent()) || (bIsValue && a.hasSimpleContent()))
        return a.toString() == b.toString();
    return a.equals(b);
}
} // namespace

bool Xml::looseEqualsObject(const Object& other) const
{
    if (const auto* node = dynamic_cast<const Xml*>(&other))
        return looseEqualNodes(*this, *node);
    // A list can equal a node only when it holds exactly one item; the length test also guards the
    // access to item 0.
    if (const auto* list = dynamic_cast<const XmlList*>(&other))
        return list->length() == 1 && looseEqualNodes(*this, *list->at(0));
    return false;
}

bool Xml::matches(const QString& name) const
{
    return NameMatcher(name)(*this);
}

} // namespace rt
