/*
 * Adds a description, name filters and stream transport to Bindable. The filtering itself is done
 * by the handler made here, which reads the lists back from its owner. Writing collects the
 * visible properties into a plain record, and reading puts a record's entries back one by one
 * through the proxy.
 */
#include "os/kernel/lang/BindableObject.h"

#include "os/kernel/lang/BindableObjectPropertyHandler.h"
#include "rt/core/Class.h"
#include "rt/core/PlainObject.h"

namespace os::kernel::lang {

RT_DEFINE_CLASS(BindableObject, "os.kernel.lang::BindableObject", b)
{
    b.base<Bindable>()
        .implements<IBindableObject>()
        .dynamic()
        .factory([](const rt::ValueList& args) -> rt::ObjectPtr {
            // Arguments left out become null, so the class can be made with none, one or both.
            const auto arg = [&args](std::size_t i) { return i < args.size() ? args[i] : rt::Value::null(); };
            return rt::make<BindableObject>(arg(0), arg(1));
        })
        .method("getMetadata", &BindableObject::getMetadata)
        .method("setMetadata", &BindableObject::setMetadata)
        .method("getIncludeProperties", &BindableObject::getIncludeProperties)
        .method("setIncludeProperties", &BindableObject::setIncludeProperties)
        .method("getExcludeProperties", &BindableObject::getExcludeProperties)
        .method("setExcludeProperties", &BindableObject::setExcludeProperties);
}

BindableObject::BindableObject(const rt::Value& object, const rt::Value& metadata)
    : Bindable(object), m_metadata(metadata)
{
}

IPropertyHandlerPtr BindableObject::createPropertyHandler()
{
    // The wrapped object is not looked at here, because a handler of its own would bypass the
    // include and exclude lists.
    return rt::make<BindableObjectPropertyHandler>(proxy());
}

void BindableObject::writeExternal(rt::IDataOutput& output) const
{
    // Enumeration and reads go through the handler, which may be made here.
    auto& self = const_cast<BindableObject&>(*this);
    const auto record = rt::PlainObject::create();
    // keys() has already applied the lists, so hidden names do not reach the record.
    for (const QString& name : self.keys())
        record->set(name, self.readProperty(name));
    output.writeObject(rt::Value(record));
}

void BindableObject::readExternal(rt::IDataInput& input)
{
    const rt::Value record = input.readObject();
    // Anything but an object in the stream leaves this proxy unchanged.
    if (!record.isObject())
        return;
    // The record is merged in: properties it does not name keep their present values.
    for (const QString& name : record.objectPtr()->keys())
        writeProperty(name, record.get(name));
}

} // namespace os::kernel::lang
