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
            const auto arg = [&args](std::size_t i) { return i < args.size() ? args[i] : rt::Value::null(); };
            return rt::make<BindableObject>(arg(0), arg(1));
        })
        .method("getMetadata", [](BindableObject& o, const rt::ValueList&) { return o.getMetadata(); })
        .method("setMetadata",
                [](BindableObject& o, const rt::ValueList& args) {
                    o.setMetadata(args.empty() ? rt::Value() : args[0]);
                    return rt::Value();
                })
        .method("getIncludeProperties",
                [](BindableObject& o, const rt::ValueList&) { return rt::toValue(o.getIncludeProperties()); })
        .method("setIncludeProperties",
                [](BindableObject& o, const rt::ValueList& args) {
                    o.setIncludeProperties(args.empty() ? nullptr : args[0].as<rt::Array>());
                    return rt::Value();
                })
        .method("getExcludeProperties",
                [](BindableObject& o, const rt::ValueList&) { return rt::toValue(o.getExcludeProperties()); })
        .method("setExcludeProperties", [](BindableObject& o, const rt::ValueList& args) {
            o.setExcludeProperties(args.empty() ? nullptr : args[0].as<rt::Array>());
            return rt::Value();
        });
}

BindableObject::BindableObject(const rt::Value& object, const rt::Value& metadata)
    : Bindable(object), m_metadata(metadata)
{
}

IPropertyHandlerPtr BindableObject::createPropertyHandler()
{
    return rt::make<BindableObjectPropertyHandler>(proxy());
}

void BindableObject::writeExternal(rt::IDataOutput& output) const
{
    // Enumeration and reads go through the handler, which may be made here.
    auto& self = const_cast<BindableObject&>(*this);
    const auto record = rt::PlainObject::create();
    for (const QString& name : self.keys())
        record->set(name, self.readProperty(name));
    output.writeObject(rt::Value(record));
}

void BindableObject::readExternal(rt::IDataInput& input)
{
    const rt::Value record = input.readObject();
    if (!record.isObject())
        return;
    for (const QString& name : record.objectPtr()->keys())
        writeProperty(name, record.get(name));
}

} // namespace os::kernel::lang
