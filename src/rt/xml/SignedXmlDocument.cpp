/*
 * Wraps a libxml2 tree for reading. parse() builds the tree and hands it to a SignedXmlDocument,
 * which owns it and frees it when destroyed. The searches run over the tree with walk() and answer
 * Element handles, which are bare node pointers and do not keep the document alive. Names are
 * matched by local name and namespace address, so the prefix a document chose plays no part.
 */
#include "rt/xml/SignedXmlDocument.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlsave.h>

#include <functional>
#include <limits>
#include <mutex>

namespace rt {

namespace {

// The header stores nodes as void* and so needs no libxml2 headers; this turns them back.
xmlNodePtr node(void* n)
{
    return static_cast<xmlNodePtr>(n);
}

// Copies the text, so the caller may free s afterwards. Null gives a null QString.
QString str(const xmlChar* s)
{
    return s ? QString::fromUtf8(reinterpret_cast<const char*>(s)) : QString();
}

// Libxml2 would print parse errors on the standard error; they are answered
// by a null document instead.
void quiet(void*, const char*, ...) {}

void initialise()
{
    static std::once_flag once;
    std::call_once(once, [] {
        xmlInitParser();
        xmlSetGenericErrorFunc(nullptr, quiet);
    });
}

// Visits the elements from `from` downwards, parents before children, so results come in document
// order. The visitor must not unlink or free nodes, as the walk goes on from the node just
// visited.
void walk(xmlNodePtr from, const std::function<void(xmlNodePtr)>& visit)
{
    // Iterative: a deeply nested document must not exhaust the stack.
    xmlNodePtr at = from;
    while (at) {
        if (at->type == XML_ELEMENT_NODE)
            visit(at);
        // The walk goes down into elements alone: the children of an entity reference node belong
        // to the entity's declaration, not to this place in the tree.
        if (at->type == XML_ELEMENT_NODE && at->children) {
            at = at->children;
            continue;
        }
        // Climbs to the nearest ancestor that has a next sibling, stopping at `from` to stay
        // inside its subtree. In <a><b><c/></b><d/></a>, the walk climbs from c to b and steps to
        // d; from d it climbs to a and ends.
        while (at && at != from && !at->next)
            at = at->parent;
        if (!at || at == from)
            break;
        at = at->next;
    }
}

// Writes the node n, or the whole document when n is null. If libxml2 cannot create the buffer or
// the save context, the result is empty.
QByteArray dump(xmlDocPtr doc, xmlNodePtr n)
{
    xmlBufferPtr buffer = xmlBufferCreate();
    if (!buffer)
        return {};
    xmlSaveCtxtPtr save = xmlSaveToBuffer(buffer, "UTF-8", XML_SAVE_AS_XML);
    if (save) {
        if (n)
            xmlSaveTree(save, n);
        else
            xmlSaveDoc(save, doc);
        // Closing flushes the pending output into the buffer, so it must come before the buffer is
        // read.
        xmlSaveClose(save);
    }
    QByteArray out(reinterpret_cast<const char*>(xmlBufferContent(buffer)), xmlBufferLength(buffer));
    xmlBufferFree(buffer);
    return out;
}

} // namespace

QString SignedXmlDocument::Element::localName() const
{
    return m_node ? str(node(m_node)->name) : QString();
}

QString SignedXmlDocument::Element::namespaceUri() const
{
    return m_node && node(m_node)->ns ? str(node(m_node)->ns->href) : QString();
}

bool SignedXmlDocument::Element::hasAttribute(const QString& name) const
{
    // The temporary from toUtf8() lives until the end of the full expression, long enough for the
    // call. The null namespace limits the search to attributes without one.
    return m_node && xmlHasNsProp(node(m_node), reinterpret_cast<const xmlChar*>(name.toUtf8().constData()), nullptr);
}

QString SignedXmlDocument::Element::attribute(const QString& name) const
{
    if (!m_node)
        return {};
    // libxml2 returns an allocated copy that must be released with xmlFree(). A missing attribute
    // gives null and so an empty text, just like an empty value; hasAttribute() tells them apart.
    xmlChar* value = xmlGetNoNsProp(node(m_node), reinterpret_cast<const xmlChar*>(name.toUtf8().constData()));
    const QString out = str(value);
    xmlFree(value);
    return out;
}

QString SignedXmlDocument::Element::text() const
{
    if (!m_node)
        return {};
    xmlChar* content = xmlNodeGetContent(node(m_node));
    const QString out = str(content);
    xmlFree(content);
    return out;
}

SignedXmlDocument::Element SignedXmlDocument::Element::parent() const
{
    // The root's parent is the document node, not an element, so a climb through parent() ends
    // with a null Element.
    if (!m_node || !node(m_node)->parent || node(m_node)->parent->type != XML_ELEMENT_NODE)
        return {};
    return Element(node(m_node)->parent);
}

QList<SignedXmlDocument::Element> SignedXmlDocument::Element::children() const
{
    QList<Element> out;
    for (xmlNodePtr c = m_node ? node(m_node)->children : nullptr; c; c = c->next) {
        if (c->type == XML_ELEMENT_NODE)
            out << Element(c);
    }
    return out;
}

QList<SignedXmlDocument::Element> SignedXmlDocument::Element::children(const QString& namespaceUri,
                                                                       const QString& localName) const
{
    QList<Element> out;
    for (const Element& c : children()) {
        // An element without a namespace has an empty address, so an empty namespaceUri selects
        // such elements.
        if (c.localName() == localName && c.namespaceUri() == namespaceUri)
            out << c;
    }
    return out;
}

QByteArray SignedXmlDocument::Element::serialize() const
{
    return m_node ? dump(node(m_node)->doc, node(m_node)) : QByteArray();
}

SignedXmlDocument::~SignedXmlDocument()
{
    xmlFreeDoc(static_cast<xmlDocPtr>(m_doc));
}

std::shared_ptr<SignedXmlDocument> SignedXmlDocument::parse(const QByteArray& bytes)
{
    initialise();
    // xmlReadMemory() takes its size as an int, so a larger input must be refused before the cast.
    if (bytes.size() > std::numeric_limits<int>::max())
        return nullptr;
    // No network, no entity substitution, no external subset: the document
    // stands alone.
    const int options = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
    xmlDocPtr doc = xmlReadMemory(bytes.constData(), static_cast<int>(bytes.size()), nullptr, "UTF-8", options);
    if (!doc)
        return nullptr;
    // A document type declaration leaves an internal subset on the document, even when it declares
    // nothing. No object owns the tree yet, so it is freed here by hand.
    if (doc->intSubset || doc->extSubset || !xmlDocGetRootElement(doc)) {
        xmlFreeDoc(doc);
        return nullptr;
    }
    // The constructor is private, which rules out std::make_shared. From here on the object owns
    // the tree.
    return std::shared_ptr<SignedXmlDocument>(new SignedXmlDocument(doc));
}

SignedXmlDocument::Element SignedXmlDocument::documentElement() const
{
    // Not null for a parsed document, since parse() refuses one without a root.
    return Element(xmlDocGetRootElement(static_cast<xmlDocPtr>(m_doc)));
}

QList<SignedXmlDocument::Element> SignedXmlDocument::elements(const QString& namespaceUri,
                                                              const QString& localName) const
{
    QList<Element> out;
    walk(xmlDocGetRootElement(static_cast<xmlDocPtr>(m_doc)), [&](xmlNodePtr n) {
        const Element e(n);
        if (e.localName() == localName && e.namespaceUri() == namespaceUri)
            out << e;
    });
    return out;
}

QList<SignedXmlDocument::Element> SignedXmlDocument::elementsWithAttribute(const QString& name,
                                                                           const QString& value) const
{
    QList<Element> out;
    const QByteArray key = name.toUtf8();
    walk(xmlDocGetRootElement(static_cast<xmlDocPtr>(m_doc)), [&](xmlNodePtr n) {
        const Element e(n);
        // Presence is tested first because attribute() answers an empty text for a missing
        // attribute: a search for an empty value would otherwise match elements that lack it.
        if (xmlHasNsProp(n, reinterpret_cast<const xmlChar*>(key.constData()), nullptr) && e.attribute(name) == value)
            out << e;
    });
    return out;
}

QByteArray SignedXmlDocument::serialize() const
{
    return dump(static_cast<xmlDocPtr>(m_doc), nullptr);
}

} // namespace rt
