#pragma once

// Namespace bindings in effect during a walk of a tree (parsing or writing),
// innermost last. A document may declare thousands of prefixes: the bindings
// are indexed by prefix and by URI once there are more than a few, so that
// resolving a name does not scan every declaration in scope.

#include "rt/xml/Xml.h"

#include <QHash>

#include <vector>

namespace rt {

class XmlNamespaceScope {
public:
    size_t size() const { return m_bindings.size(); }
    const Xml::Namespace& operator[](size_t index) const { return m_bindings[index].ns; }

    // The innermost binding of the prefix, or -1.
    qsizetype find(const QString& prefix) const
    {
        if (m_bindings.size() <= LINEAR_SCAN) {
            for (auto i = static_cast<qsizetype>(m_bindings.size()) - 1; i >= 0; --i) {
                if (m_bindings[static_cast<size_t>(i)].ns.prefix == prefix)
                    return i;
            }
            return -1;
        }
        return m_byPrefix.value(prefix, -1);
    }

    // The URI bound to the prefix; the empty prefix is no namespace and "xml"
    // is bound once and for all, unless declared otherwise. Null when unbound.
    const QString* lookup(const QString& prefix) const
    {
        const qsizetype at = find(prefix);
        if (at >= 0)
            return &m_bindings[static_cast<size_t>(at)].ns.uri;
        static const QString none = QStringLiteral("");
        if (prefix.isEmpty())
            return &none;
        if (prefix == QLatin1String("xml"))
            return &Xml::XML_NAMESPACE;
        return nullptr;
    }

    // The innermost non-empty prefix that is bound to the URI and not
    // rebound by a nearer declaration, or null.
    const QString* prefixFor(const QString& uri) const
    {
        for (qsizetype i = m_byUri.value(uri, -1); i >= 0; i = m_bindings[static_cast<size_t>(i)].sameUri) {
            const Xml::Namespace& ns = m_bindings[static_cast<size_t>(i)].ns;
            if (!ns.prefix.isEmpty() && find(ns.prefix) == i)
                return &ns.prefix;
        }
        return nullptr;
    }

    void push(const Xml::Namespace& ns)
    {
        const auto at = static_cast<qsizetype>(m_bindings.size());
        m_bindings.push_back({ns, m_byPrefix.value(ns.prefix, -1), m_byUri.value(ns.uri, -1)});
        m_byPrefix.insert(ns.prefix, at);
        m_byUri.insert(ns.uri, at);
    }

    // Rebinds the binding at `index` (the innermost of its prefix) to another URI.
    void setUri(size_t index, const QString& uri)
    {
        // Rare (a name rebinding a prefix its own element declares): rebuild
        // the URI index rather than keep a second chain editable.
        m_bindings[index].ns.uri = uri;
        m_byUri.clear();
        for (size_t i = 0; i < m_bindings.size(); ++i) {
            Binding& b = m_bindings[i];
            b.sameUri = m_byUri.value(b.ns.uri, -1);
            m_byUri.insert(b.ns.uri, static_cast<qsizetype>(i));
        }
    }

    // Drops the bindings from `mark` on (an element's, as the walk leaves it).
    void truncate(size_t mark)
    {
        while (m_bindings.size() > mark) {
            const Binding& b = m_bindings.back();
            restore(m_byPrefix, b.ns.prefix, b.samePrefix);
            restore(m_byUri, b.ns.uri, b.sameUri);
            m_bindings.pop_back();
        }
    }

private:
    struct Binding {
        Xml::Namespace ns;
        qsizetype samePrefix; // the outer binding this one hides, -1 when none
        qsizetype sameUri;    // the previous binding of the same URI, -1 when none
    };

    static void restore(QHash<QString, qsizetype>& index, const QString& key, qsizetype previous)
    {
        if (previous >= 0)
            index.insert(key, previous);
        else
            index.remove(key);
    }

    static constexpr size_t LINEAR_SCAN = 8;

    std::vector<Binding> m_bindings;
    QHash<QString, qsizetype> m_byPrefix;
    QHash<QString, qsizetype> m_byUri;
};

} // namespace rt
