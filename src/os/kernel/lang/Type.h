#pragma once

#include "os/kernel/lang/DataObject.h"
#include "os/kernel/lang/IType.h"

#include <optional>

namespace os::kernel::lang {

// A type as an XML-backed record: root "type" with the attributes
// "classification", "name", "label" and "type" after the data-object part.
// The type class is never written; a type read from XML has one only when the
// type manager gave it one.
class Type : public DataObject, public virtual IType {
    RT_OBJECT
public:
    static inline const QString STRING = QStringLiteral("string");
    static inline const QString BOOLEAN = QStringLiteral("boolean");
    static inline const QString INTEGER = QStringLiteral("integer");
    static inline const QString LONG = QStringLiteral("long");
    static inline const QString SHORT = QStringLiteral("short");
    static inline const QString DOUBLE = QStringLiteral("double");
    static inline const QString FLOAT = QStringLiteral("float");
    static inline const QString DATE = QStringLiteral("date");
    static inline const QString ARRAY = QStringLiteral("array");
    static inline const QString LIST = QStringLiteral("list");
    static inline const QString MAP = QStringLiteral("map");
    static inline const QString OBJECT = QStringLiteral("object");
    static inline const QString DATA = QStringLiteral("data");
    static inline const QString ENTITY = QStringLiteral("entity");

    explicit Type(const QString& classification = QString(), const QString& name = QString(),
                  const QString& type = QString(), const rt::Class* typeClass = nullptr);
    ~Type() override;

    QString classType() const override;

    QString classification() const override { return m_classification; }
    void setClassification(const QString& classification) override;
    QString name() const override { return m_name; }
    void setName(const QString& name) override;
    // The name while no label of its own is set.
    QString label() const override;
    void setLabel(const QString& label) override;
    QString type() const override { return m_type; }
    void setType(const QString& type) override;
    const rt::Class* typeClass() const override { return m_typeClass; }
    void setTypeClass(const rt::Class* typeClass) override { m_typeClass = typeClass; }

    bool isPrimitive() const override;
    // A new instance of the type class (the arguments are not used); null without one.
    rt::Value createObject(const rt::ValueList& args = {}) override;

    void marshal(const rt::XmlPtr& xml) override;
    void unmarshal(const rt::XmlPtr& xml) override;

protected:
    // Writes a non-empty text as the attribute; an empty one leaves the element as it is.
    static void writeAttribute(const rt::XmlPtr& xml, const QString& name, const QString& value);
    // The attribute's text when present and non-empty.
    static std::optional<QString> readAttribute(const rt::XmlPtr& xml, const QString& name);

private:
    QString m_classification;
    QString m_name;
    QString m_label;
    QString m_type;
    const rt::Class* m_typeClass = nullptr;
};

using TypePtr = std::shared_ptr<Type>;

} // namespace os::kernel::lang
