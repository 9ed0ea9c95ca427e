/*
 * Wraps a C++ callable as a runtime object that can be stored in a value and called with a
 * receiver and arguments. Object uses it to hand out methods as closures.
 */
#include "rt/core/Function.h"

#include "rt/core/Class.h"

namespace rt {

RT_DEFINE_CLASS(Function, "Function", b)
{
    b.base<Object>().noFactory();
}

Function::Function(Callable callable, QString name) : m_callable(std::move(callable)), m_name(std::move(name)) {}

std::shared_ptr<Function> Function::of(std::function<Value(const ValueList&)> f, QString name)
{
    // The adapter drops the receiver, so every Function has one calling form.
    return make<Function>([f = std::move(f)](const Value&, const ValueList& args) { return f(args); },
                          std::move(name));
}

Value Function::call(const Value& receiver, const ValueList& args) const
{
    // An empty std::function would throw when called; this yields undefined instead.
    if (!m_callable)
        return Value();
    return m_callable(receiver, args);
}

QString Function::toString() const
{
    return QStringLiteral("function Function() {}");
}

} // namespace rt
