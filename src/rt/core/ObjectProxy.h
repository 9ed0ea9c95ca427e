#pragma once

#include "rt/amf/IExternalizable.h"
#include "rt/core/Object.h"

namespace rt {

// A record that stands for another object: reading, writing, listing and
// deleting its members reach the wrapped object. Servers send records in
// this wrapper; it travels as the wrapped object alone.
class ObjectProxy : public Object, public IExternalizable {
    RT_OBJECT
public:
    // A null or primitive value stands for a new plain object; ArgumentError
    // when the proxy would stand for itself, directly or through other proxies.
    explicit ObjectProxy(Value object = {});
    static std::shared_ptr<ObjectProxy> create(Value object = {});

    const Value& object() const { return m_object; }
    void setObject(Value object);

    Value readProperty(const QString& name) const override;
    void writeProperty(const QString& name, const Value& value) override;
    bool containsProperty(const QString& name) const override;
    bool hasOwnProperty(const QString& name) const override;
    bool deleteKey(const QString& name) override;
    QStringList keys() const override;
    QString toString() const override;

    void writeExternal(IDataOutput& output) const override;
    void readExternal(IDataInput& input) override;

private:
    Value m_object;
};

using ObjectProxyPtr = std::shared_ptr<ObjectProxy>;

} // namespace rt
