#pragma once

#include "rt/core/Object.h"

#include <functional>

namespace rt {

// A callable value: called with a receiver ("this") and an argument list.
class Function final : public Object {
    RT_OBJECT
public:
    using Callable = std::function<Value(const Value& receiver, const ValueList& args)>;

    explicit Function(Callable callable = {}, QString name = {});

    // A function of the arguments only (the receiver is ignored).
    static std::shared_ptr<Function> of(std::function<Value(const ValueList&)> f, QString name = {});

    Value call(const Value& receiver, const ValueList& args = {}) const;
    Value operator()(const ValueList& args = {}) const { return call(Value(), args); }

    const QString& name() const { return m_name; }
    QString toString() const override;

private:
    Callable m_callable;
    QString m_name;
};

} // namespace rt
