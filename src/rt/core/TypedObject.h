#pragma once

#include "rt/core/PlainObject.h"

namespace rt {

// A record that arrived under a class alias this program does not know: a
// plain dynamic object that keeps the alias and the member layout it came
// with, so that writing it again sends the same type back.
class TypedObject final : public PlainObject {
public:
    explicit TypedObject(QString alias, QStringList sealedNames = {}, bool dynamicMembers = true)
        : m_alias(std::move(alias)), m_sealedNames(std::move(sealedNames)), m_dynamicMembers(dynamicMembers)
    {
    }
    static std::shared_ptr<TypedObject> create(QString alias, QStringList sealedNames = {}, bool dynamicMembers = true);

    const QString& alias() const { return m_alias; }
    // The members sent as the fixed part of the type, in their order.
    const QStringList& sealedNames() const { return m_sealedNames; }
    // The type admitted members beyond the sealed ones.
    bool dynamicMembers() const { return m_dynamicMembers; }

private:
    QString m_alias;
    QStringList m_sealedNames;
    bool m_dynamicMembers;
};

using TypedObjectPtr = std::shared_ptr<TypedObject>;

} // namespace rt
