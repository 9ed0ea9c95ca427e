#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>

namespace rt {

// A parsed XML document as the signature validator reads it: the tree that a
// check inspects is the tree that XmlSignatureValidator verifies, so what was
// read and what was verified can never be two readings of one text. Parsing
// touches no network and no file and refuses a document type declaration
// (with it a document could define entities or identifiers of its own).
// Element handles are valid while their document lives.
class SignedXmlDocument : public std::enable_shared_from_this<SignedXmlDocument> {
public:
    class Element {
    public:
        Element() = default;

        bool isNull() const { return m_node == nullptr; }
        QString localName() const;
        // The namespace of the element's name; empty when it has none.
        QString namespaceUri() const;
        // An attribute without namespace.
        bool hasAttribute(const QString& name) const;
        QString attribute(const QString& name) const;
        // The concatenated text of the element and its descendants.
        QString text() const;
        Element parent() const;
        // The child elements, in document order.
        QList<Element> children() const;
        // The child elements of one name in one namespace.
        QList<Element> children(const QString& namespaceUri, const QString& localName) const;
        // The element as XML text, UTF-8.
        QByteArray serialize() const;

        bool operator==(const Element& other) const { return m_node == other.m_node; }

    private:
        friend class SignedXmlDocument;
        explicit Element(void* node) : m_node(node) {}
        void* m_node = nullptr;
    };

    ~SignedXmlDocument();
    SignedXmlDocument(const SignedXmlDocument&) = delete;
    SignedXmlDocument& operator=(const SignedXmlDocument&) = delete;

    // Null when the bytes are no well-formed XML or declare a document type.
    static std::shared_ptr<SignedXmlDocument> parse(const QByteArray& bytes);

    Element documentElement() const;
    // Every element of the name in the namespace, at any depth, in document order.
    QList<Element> elements(const QString& namespaceUri, const QString& localName) const;
    // Every element carrying the attribute `name` with the value `value`.
    QList<Element> elementsWithAttribute(const QString& name, const QString& value) const;
    // The whole document as XML text, UTF-8.
    QByteArray serialize() const;

    // The libxml2 document, for the validator.
    void* handle() const { return m_doc; }
    static void* handleOf(const Element& element) { return element.m_node; }

private:
    explicit SignedXmlDocument(void* doc) : m_doc(doc) {}
    void* m_doc;
};

using SignedXmlDocumentPtr = std::shared_ptr<SignedXmlDocument>;

} // namespace rt
