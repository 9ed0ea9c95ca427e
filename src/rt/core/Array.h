#pragma once

#include "rt/core/Sequence.h"

namespace rt {

// The platform's Array: a reference type (two holders see one mutation),
// dynamic, with dense elements.
class Array final : public Sequence {
    RT_OBJECT
public:
    Array() = default;
    explicit Array(ValueList items) : Sequence(std::move(items)) {}
    Array(std::initializer_list<Value> items) : Sequence(ValueList(items)) {}

    static std::shared_ptr<Array> create(ValueList items = {});
    static std::shared_ptr<Array> of(std::initializer_list<Value> items);
    static std::shared_ptr<Array> fromStrings(const QStringList& texts);
    QStringList toStringList() const;
};

using ArrayPtr = std::shared_ptr<Array>;

// A typed vector; its qualified class name is "Vector.<T>" for element type T,
// which is how sequences tell a vector from an array.
class Vector final : public Sequence {
    RT_OBJECT
public:
    static inline const QString CLASS_NAME = QStringLiteral("Vector");

    explicit Vector(QString elementType = QStringLiteral("*"), ValueList items = {})
        : Sequence(std::move(items)), m_elementType(std::move(elementType))
    {
    }
    static std::shared_ptr<Vector> create(QString elementType = QStringLiteral("*"), ValueList items = {});

    const QString& elementType() const { return m_elementType; }
    QString qualifiedClassName() const override;

private:
    QString m_elementType;
};

using VectorPtr = std::shared_ptr<Vector>;

} // namespace rt
