#pragma once

#include "rt/core/Error.h"
#include "rt/core/Object.h"

#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

namespace rt {

class Xml;
class XmlList;
using XmlPtr = std::shared_ptr<Xml>;
using XmlListPtr = std::shared_ptr<XmlList>;

// Text that is not well-formed XML. A TypeError, as the platform raised it,
// with the platform's error id (1085, 1088, 1090...).
class XmlParseError : public TypeError {
public:
    XmlParseError(QString message, int id, qsizetype offset = -1);
    // Byte offset in the UTF-8 text where the parser stopped (-1 when unknown).
    qsizetype offset() const { return m_offset; }

private:
    qsizetype m_offset;
};

// One XML node with the platform's semantics: an element, a text, a comment, a
// processing instruction or an attribute.
//
// Ownership: a parent owns its children (shared), a child points back weakly,
// so a document lives as long as someone holds its root (or holds a node whose
// ancestors someone holds). A node keeps its identity when it moves: appending
// a node that has a parent takes it out of that parent first, whichever
// document that is.
//
// Attributes are stored in their element, in order. attributeNode() and
// attributes() hand out attribute nodes: views that read and write through to
// their element while it has that attribute.
//
// Names: a plain name matches the local name in any namespace, a name holding
// ":" matches the qualified name as written ("ds:Signature"), "*" matches any
// element (any attribute for attribute lookups).
//
// Mutations on a node that cannot hold them (children or attributes of a
// text, a comment...) do nothing. Inserting a node into itself or into one of
// its descendants throws TypeError; inserting an attribute node inserts a text
// holding its value.
class Xml final : public Object {
    RT_OBJECT
public:
    enum class Kind : std::uint8_t { Element, Text, Comment, ProcessingInstruction, Attribute };

    // The platform's XML settings; process-wide, read by parse and toXMLString.
    struct Settings {
        bool ignoreComments = true;
        bool ignoreProcessingInstructions = true;
        // Drops text nodes of white space alone and trims the others at both ends
        // (CDATA sections stay as written).
        bool ignoreWhitespace = true;
        bool prettyPrinting = true;
        int prettyIndent = 2;
    };
    static Settings settings();
    static void setSettings(const Settings& settings);
    static Settings defaultSettings() { return {}; }

    struct Attribute {
        QString localName;
        QString namespaceURI;
        QString prefix;
        QString value;
    };
    // A namespace declaration (xmlns:prefix="uri"; the empty prefix is xmlns="uri").
    struct Namespace {
        QString prefix;
        QString uri;
    };

    static inline const QString XML_NAMESPACE = QStringLiteral("http://www.w3.org/XML/1998/namespace");

    // An empty text node, which is what the platform's XML() without argument
    // is. Make nodes through the factories below; the constructors are public
    // for std::make_shared.
    Xml() = default;
    explicit Xml(Kind kind) : m_kind(kind) {}
    ~Xml() override;

    // --- Making nodes.
    // Parses one node: an element (the usual case), or a text node for text
    // without markup (the empty text node for an empty or blank text). The XML
    // declaration and a DOCTYPE are skipped; no DTD and no external entity is
    // ever loaded. Throws XmlParseError when the text is not well-formed or
    // holds more than one top-level node.
    static XmlPtr parse(const QString& text);
    static XmlPtr parse(const QString& text, const Settings& settings);
    static XmlPtr parseUtf8(QByteArrayView utf8);
    static XmlPtr parseUtf8(QByteArrayView utf8, const Settings& settings);
    // A new empty element; throws TypeError for a name that is not an XML name.
    static XmlPtr createElement(const QString& localName);
    static XmlPtr createText(const QString& text);

    // --- Kind and name.
    Kind kind() const { return m_kind; }
    bool isElement() const { return m_kind == Kind::Element; }
    bool isText() const { return m_kind == Kind::Text; }
    bool isAttribute() const { return m_kind == Kind::Attribute; }
    // "element", "text", "comment", "processing-instruction" or "attribute".
    QString nodeKind() const;
    // The name as the platform prints it: "uri::local", or "local" outside any
    // namespace; null for texts and comments.
    QString name() const;
    const QString& localName() const { return m_localName; }
    const QString& namespaceURI() const { return m_uri; }
    const QString& prefix() const { return m_prefix; }
    // The name as written in markup: "prefix:local" or "local".
    QString qualifiedName() const;
    // Renames the node; the namespace becomes `namespaceURI` (none by default),
    // with the prefix that is bound to it where the node is.
    void setName(const QString& localName, const QString& namespaceURI = QString());
    void setLocalName(const QString& localName);
    // Puts the node in a namespace; an element also declares it unless the same
    // binding is already in scope. A null prefix takes one bound to the URI in
    // scope, or none.
    void setNamespace(const QString& namespaceURI, const QString& prefix = QString());
    // Declares a namespace on this element (replacing a declaration of the same prefix).
    void addNamespace(const QString& prefix, const QString& uri);
    const std::vector<Namespace>& namespaceDeclarations() const { return m_namespaces; }

    // --- Tree.
    XmlPtr parent() const;
    // Position among the parent's children; -1 without parent and for attributes.
    int childIndex() const;
    qsizetype childCount() const { return static_cast<qsizetype>(m_children.size()); }
    // The child at a position, or null.
    XmlPtr childAt(qsizetype index) const;
    // All child nodes, for iteration without building a list.
    const std::vector<XmlPtr>& childNodes() const { return m_children; }
    XmlListPtr children() const;
    // Child elements of that name ("*": all child elements), in document order.
    XmlListPtr child(const QString& name) const;
    XmlListPtr elements(const QString& name = QStringLiteral("*")) const;
    // Elements of that name at any depth below this node, in document order.
    XmlListPtr descendants(const QString& name = QStringLiteral("*")) const;
    // The first child element of that name, or null.
    XmlPtr firstChild(const QString& name) const;
    // The first child element of the first name, then its first child element
    // of the second name, and so on; null as soon as one is missing.
    XmlPtr firstChild(std::initializer_list<QString> path) const;

    // --- Attributes.
    // The attribute's text; null when absent (empty when present but empty).
    QString attribute(const QString& name) const;
    bool hasAttribute(const QString& name) const;
    // The attribute as a node, or null.
    XmlPtr attributeNode(const QString& name) const;
    XmlListPtr attributes() const;
    const std::vector<Attribute>& attributeEntries() const { return m_attributes; }
    // An existing attribute keeps its position; a new one is appended. A
    // "prefix:local" name uses the namespace bound to the prefix here.
    void setAttribute(const QString& name, const QString& value);
    bool removeAttribute(const QString& name);

    // --- Text and content.
    // Direct text children concatenated (the value itself for a text or an attribute).
    QString text() const;
    // Replaces the content with one text node (none for empty text); the value
    // itself for a text or an attribute.
    void setText(const QString& text);
    // No child element (true for texts and attributes; false for comments and
    // processing instructions).
    bool hasSimpleContent() const;
    bool hasComplexContent() const;

    // --- Mutation (elements).
    void appendChild(const XmlPtr& child);
    void appendChild(const XmlList& children);
    void prependChild(const XmlPtr& child);
    // Null reference: insert first (after) or last (before). False, and no
    // change, when the reference is not a child of this element.
    bool insertChildAfter(const XmlPtr& reference, const XmlPtr& child);
    bool insertChildBefore(const XmlPtr& reference, const XmlPtr& child);
    // False when `oldChild` is not a child of this element; a null `newChild` removes it.
    bool replaceChild(const XmlPtr& oldChild, const XmlPtr& newChild);
    void setChildren(const XmlList& children);
    bool removeChild(const XmlPtr& child);
    // Removes the child elements of that name ("*": all child elements).
    void removeChildren(const QString& name);
    // Removes every child node (attributes stay).
    void removeAllChildren();
    // Takes this node out of its parent (an attribute out of its element).
    void removeNode();
    void remove() { removeNode(); }

    // --- Copy, equality and text out.
    // A deep copy without parent.
    XmlPtr copy() const;
    // Same kind, name (local name and namespace), attributes as a set, children
    // in order and text; prefixes and declarations do not count.
    bool equals(const Xml& other) const;
    QString toXMLString() const;
    QString toXMLString(const Settings& settings) const;
    // An element with simple content gives its text, otherwise its markup.
    QString toString() const override;
    Value primitiveValue() const override;
    bool looseEqualsObject(const Object& other) const override;

    // Name matching as described above.
    bool matches(const QString& name) const;

private:
    friend class XmlBuilder;
    friend class XmlWriter;

    // The entry this attribute view stands for, while its element still has it
    // (the element is not part of the view, so the entry is writable).
    Attribute* viewedAttribute() const;
    static XmlPtr attributeView(const Attribute& entry, const XmlPtr& element);
    qsizetype findAttribute(const QString& name) const;
    qsizetype findAttribute(const QString& namespaceURI, const QString& localName) const;
    qsizetype indexOfChild(const Xml* child) const;
    // Makes `child` ready to be inserted here: an attribute becomes a text
    // node, a node is taken out of its parent, a cycle is refused.
    XmlPtr adopt(const XmlPtr& child);
    void insertAt(qsizetype index, const XmlPtr& child);
    QString prefixInScope(const QString& uri) const;

    Kind m_kind = Kind::Text;
    QString m_localName; // element, attribute, processing-instruction target
    QString m_uri;
    QString m_prefix;
    QString m_value; // text, comment, processing-instruction data, attribute value
    std::weak_ptr<Xml> m_parent;
    std::vector<XmlPtr> m_children;
    std::vector<Attribute> m_attributes;
    std::vector<Namespace> m_namespaces;
};

} // namespace rt

// Navigation hands out lists; bring them along so that chains such as
// xml->child("meta")->first() need one include.
#include "rt/xml/XmlList.h"
