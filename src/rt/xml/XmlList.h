#pragma once

#include "rt/xml/Xml.h"

#include <vector>

namespace rt {

// An ordered list of XML nodes (shared with their documents). The list forms
// of navigation gather the results of every item in order; a list of one item
// reads like that item.
class XmlList final : public Object {
    RT_OBJECT
public:
    XmlList() = default;
    explicit XmlList(std::vector<XmlPtr> items) : m_items(std::move(items)) {}
    static XmlListPtr create(std::vector<XmlPtr> items = {});

    qsizetype length() const { return static_cast<qsizetype>(m_items.size()); }
    bool isEmpty() const { return m_items.empty(); }
    // The item at a position, or null.
    XmlPtr at(qsizetype index) const;
    XmlPtr first() const { return m_items.empty() ? nullptr : m_items.front(); }
    const std::vector<XmlPtr>& items() const { return m_items; }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

    void append(const XmlPtr& item);
    void append(const XmlList& items);
    // Empties the list; the nodes stay where they are.
    void clear() { m_items.clear(); }
    // Deep copies of the items.
    XmlListPtr copy() const;

    XmlListPtr children() const;
    XmlListPtr child(const QString& name) const;
    XmlListPtr elements(const QString& name = QStringLiteral("*")) const;
    XmlListPtr descendants(const QString& name = QStringLiteral("*")) const;
    // The attribute nodes of that name of every item.
    XmlListPtr attribute(const QString& name) const;
    XmlListPtr attributes() const;
    // The items' texts concatenated.
    QString text() const;

    bool hasSimpleContent() const;
    bool hasComplexContent() const;
    bool equals(const XmlList& other) const;
    // Items' markup, one per line when pretty-printing.
    QString toXMLString() const;
    QString toXMLString(const Xml::Settings& settings) const;
    // Simple content: the items' texts concatenated; otherwise the markup.
    QString toString() const override;
    Value primitiveValue() const override;
    bool looseEqualsObject(const Object& other) const override;

private:
    std::vector<XmlPtr> m_items;
};

} // namespace rt
