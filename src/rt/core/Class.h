#pragma once

#include "rt/core/Arguments.h"
#include "rt/core/Error.h"
#include "rt/core/Object.h"
#include "rt/core/ValueTraits.h"

#include <QHash>
#include <QList>
#include <QStringList>

#include <functional>
#include <memory>
#include <utility>

namespace rt {

// A member annotation such as [Xml(alias="x", skip)]: key/value arguments and
// bare words (kept with an empty key).
struct Annotation {
    QString name;
    QList<std::pair<QString, QString>> args;

    // The value of a key argument (null when absent).
    QString arg(const QString& key) const;
    // A key argument or a bare word of that name is present.
    bool has(const QString& keyOrWord) const;
};
using Annotations = QList<Annotation>;

enum class Access { ReadOnly, WriteOnly, ReadWrite };

// A declared accessor or public variable of a class.
struct PropertyInfo {
    QString name;
    // Declared type as a qualified name ("String", "int", "Number", "a.b::C",
    // "*"); resolved on first request so a class may name its own type.
    std::function<QString()> typeResolver;
    QString type() const { return typeResolver ? typeResolver() : QStringLiteral("*"); }
    Access access = Access::ReadWrite;
    bool isVariable = false;
    Annotations annotations;
    std::function<Value(const Object&)> getter;
    std::function<void(Object&, const Value&)> setter;

    bool readable() const { return access != Access::WriteOnly && getter; }
    bool writable() const { return access != Access::ReadOnly && setter; }
    const Annotation* annotation(const QString& annotationName) const;
};

struct MethodInfo {
    QString name;
    std::function<Value(Object&, const ValueList&)> call;
    Annotations annotations;
};

using StaticMethod = std::function<Value(const ValueList&)>;

// Run-time type information of one framework class, interface or primitive
// type. A class is itself a value (it can be a dictionary key or an argument).
class Class final : public Object {
    RT_OBJECT
public:
    enum class Kind { Class, Interface, Primitive };

    Class(QString qualifiedName, Kind kind);

    // "a.b::C"; "C" for a class outside any package.
    const QString& qualifiedName() const { return m_qualifiedName; }
    // "a.b.C"
    QString dottedName() const;
    // "C"
    QString name() const;
    QString packageName() const;

    Kind kind() const { return m_kind; }
    bool isInterface() const { return m_kind == Kind::Interface; }
    bool isDynamicClass() const { return m_dynamic; }
    const Class* base() const { return m_base; }
    const QList<const Class*>& interfaces() const { return m_interfaces; }

    // This class, a base class or an implemented interface is `other`.
    bool isSubclassOf(const Class& other) const;
    // The value is an instance of this class (or implements this interface).
    bool isInstance(const Value& value) const;

    bool canCreate() const { return static_cast<bool>(m_factory); }
    // A new instance; the arguments go to the constructor. Throws when the
    // class cannot be created or rejects the arguments.
    ObjectPtr newInstance(const ValueList& args = {}) const;

    // Members, inherited ones included (base class members first).
    const PropertyInfo* findProperty(const QString& name) const;
    const MethodInfo* findMethod(const QString& name) const;
    QList<const PropertyInfo*> accessors() const;
    QList<const PropertyInfo*> variables() const;
    QList<const PropertyInfo*> allProperties() const;
    QList<const MethodInfo*> methods() const;
    const Annotations& annotations() const { return m_annotations; }

    // Static members ("getInstance" of singletons).
    bool hasStaticMethod(const QString& name) const { return m_statics.contains(name); }
    Value callStatic(const QString& name, const ValueList& args = {}) const;

    QString toString() const override;

    // The shared handle of this class, for storing it as a value.
    std::shared_ptr<const Class> ptr() const { return self<Class>(); }
    Value value() const;

    // Primitive classes: "Number", "int", "uint", "String", "Boolean", "Object", "Array" and "*"
    static const Class& primitive(const QString& name);

private:
    template <class T>
    friend class ClassBuilder;
    friend class ClassRegistry;

    QString m_qualifiedName;
    Kind m_kind;
    bool m_dynamic = false;
    const Class* m_base = nullptr;
    QList<const Class*> m_interfaces;
    QList<PropertyInfo> m_properties;
    QList<MethodInfo> m_methods;
    Annotations m_annotations;
    QHash<QString, StaticMethod> m_statics;
    std::function<ObjectPtr(const ValueList&)> m_factory;
    std::function<bool(const Value&)> m_isInstance;
};

// The process-wide class registry: classes by qualified name (either form),
// and the table of class aliases used by object serialisation.
class ClassRegistry {
public:
    static ClassRegistry& instance();

    void add(const Class& cls);
    // Looks a class up by "a.b::C", "a.b.C" or "a/b/C"; null when unknown.
    const Class* find(const QString& name) const;
    // As find, but an unknown name raises ClassNotFoundError.
    const Class& get(const QString& name) const;
    QStringList names() const;

    void registerClassAlias(const QString& alias, const Class& cls);
    const Class* classByAlias(const QString& alias) const;
    // The alias a class was registered under (null when none).
    QString aliasOf(const Class& cls) const;

    // "a/b.C" -> "a.b::C"; a name that holds "::" only has its slashes turned into dots.
    static QString normalise(const QString& name);

private:
    ClassRegistry();
    QHash<QString, const Class*> m_classes;
    QHash<QString, const Class*> m_aliases;
    QHash<const Class*, QString> m_aliasByClass;
};

// Registers every class of a layer in one explicit call (no static
// initialisers that a static library could drop).
template <class... T>
void registerClasses()
{
    (ClassRegistry::instance().add(T::staticClass()), ...);
}

namespace detail {
template <class T>
struct MemberType;
template <class C, class R>
struct MemberType<R C::*> {
    using type = R;
};
// A setter callable (a lambda taking the object and the value) takes the
// type of its second parameter.
template <class F>
struct SetterArg : SetterArg<decltype(&F::operator())> {};
template <class L, class C, class A>
struct SetterArg<void (L::*)(C&, A) const> {
    using type = std::remove_cv_t<std::remove_reference_t<A>>;
};
template <class C, class A>
struct SetterArg<void (C::*)(A)> {
    using type = std::remove_cv_t<std::remove_reference_t<A>>;
};
template <class C, class A, class R>
struct SetterArg<R (C::*)(A)> {
    using type = std::remove_cv_t<std::remove_reference_t<A>>;
};

// Calls a member function with arguments converted from a call by name: the
// declared parameters take the arguments in order, converted as property
// values are (ValueTraits), a missing one given as undefined; the result is
// converted back, a void one as undefined.
template <class T, class Member, class R, class... A, std::size_t... I>
Value callBound(Member fn, T& object, const ValueList& args, std::index_sequence<I...>)
{
    if constexpr (std::is_void_v<R>) {
        (object.*fn)(fromValue<A>(argumentOr(args, I))...);
        return Value();
    } else {
        return toValue((object.*fn)(fromValue<A>(argumentOr(args, I))...));
    }
}
} // namespace detail

// Describes a class once, in its source file:
//
//   RT_DEFINE_CLASS(ChangeEvent, "os.kernel.event::ChangeEvent", b) {
//       b.template base<rt::Event>().field("kind", &ChangeEvent::kind);
//   }
template <class T>
class ClassBuilder {
public:
    explicit ClassBuilder(Class& cls) : m_class(cls)
    {
        m_class.m_isInstance = [](const Value& v) { return v.objectPtr() && dynamic_cast<const T*>(v.objectPtr()); };
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
            if constexpr (std::is_base_of_v<Object, T>)
                m_class.m_factory = [](const ValueList&) -> ObjectPtr { return std::make_shared<T>(); };
        }
    }

    template <class B>
    ClassBuilder& base()
    {
        m_class.m_base = &B::staticClass();
        return *this;
    }
    template <class I>
    ClassBuilder& implements()
    {
        m_class.m_interfaces.append(&I::staticClass());
        return *this;
    }
    ClassBuilder& dynamic()
    {
        m_class.m_dynamic = true;
        return *this;
    }
    // No public constructor (abstract bases, singletons reached through getInstance).
    ClassBuilder& noFactory()
    {
        m_class.m_factory = nullptr;
        return *this;
    }
    // A constructor taking an argument list; it may throw to reject them.
    ClassBuilder& factory(std::function<ObjectPtr(const ValueList&)> f)
    {
        m_class.m_factory = std::move(f);
        return *this;
    }

    // Accessor from a getter and an optional setter: member functions, or
    // callables taking the object (a setter also the value).
    template <class G, class S = std::nullptr_t>
    ClassBuilder& property(const QString& name, G getter, S setter = nullptr)
    {
        using R = std::remove_cv_t<std::remove_reference_t<std::invoke_result_t<G, const T&>>>;
        PropertyInfo p;
        p.name = name;
        p.typeResolver = &ValueTraits<R>::typeName;
        p.getter = [getter](const Object& o) { return toValue(std::invoke(getter, static_cast<const T&>(o))); };
        if constexpr (std::is_same_v<S, std::nullptr_t>) {
            p.access = Access::ReadOnly;
        } else {
            using A = typename detail::SetterArg<S>::type;
            p.setter = [setter](Object& o, const Value& v) {
                std::invoke(setter, static_cast<T&>(o), fromValue<A>(v));
            };
        }
        m_class.m_properties.append(std::move(p));
        return *this;
    }
    // Write-only accessor.
    template <class S>
    ClassBuilder& writeOnly(const QString& name, S setter)
    {
        using A = typename detail::SetterArg<S>::type;
        PropertyInfo p;
        p.name = name;
        p.typeResolver = &ValueTraits<A>::typeName;
        p.access = Access::WriteOnly;
        p.setter = [setter](Object& o, const Value& v) { std::invoke(setter, static_cast<T&>(o), fromValue<A>(v)); };
        m_class.m_properties.append(std::move(p));
        return *this;
    }
    // Public variable.
    template <class M>
    ClassBuilder& field(const QString& name, M member)
    {
        using R = typename detail::MemberType<M>::type;
        PropertyInfo p;
        p.name = name;
        p.typeResolver = &ValueTraits<R>::typeName;
        p.isVariable = true;
        p.getter = [member](const Object& o) { return toValue(static_cast<const T&>(o).*member); };
        p.setter = [member](Object& o, const Value& v) { static_cast<T&>(o).*member = fromValue<R>(v); };
        m_class.m_properties.append(std::move(p));
        return *this;
    }
    // Overrides the declared type name of the last property.
    ClassBuilder& type(const QString& typeName)
    {
        m_class.m_properties.last().typeResolver = [typeName] { return typeName; };
        return *this;
    }
    // A method callable by name with an argument list.
    ClassBuilder& method(const QString& name, std::function<Value(T&, const ValueList&)> call)
    {
        m_class.m_methods.append(
            {name, [call](Object& o, const ValueList& args) { return call(static_cast<T&>(o), args); }, {}});
        m_lastWasMethod = true;
        return *this;
    }
    // A method bound from its signature: b.method("getChildAt", &Container::getChildAt).
    // Methods that take the argument list itself (variadic), are overloaded on
    // argument types, or give a missing argument a default other than the
    // conversion of undefined keep the form above.
    template <class C, class R, class... A>
    ClassBuilder& method(const QString& name, R (C::*fn)(A...))
    {
        return bind<C, R, A...>(name, fn);
    }
    template <class C, class R, class... A>
    ClassBuilder& method(const QString& name, R (C::*fn)(A...) const)
    {
        return bind<C, R, A...>(name, fn);
    }
    ClassBuilder& staticMethod(const QString& name, StaticMethod call)
    {
        m_class.m_statics.insert(name, std::move(call));
        return *this;
    }
    // Annotates the last declared member, or the class when none is declared yet.
    ClassBuilder& annotate(const QString& annotationName, QList<std::pair<QString, QString>> args = {})
    {
        Annotation a{annotationName, std::move(args)};
        if (m_lastWasMethod && !m_class.m_methods.isEmpty())
            m_class.m_methods.last().annotations.append(std::move(a));
        else if (!m_class.m_properties.isEmpty())
            m_class.m_properties.last().annotations.append(std::move(a));
        else
            m_class.m_annotations.append(std::move(a));
        return *this;
    }
    ClassBuilder& classAnnotation(const QString& annotationName, QList<std::pair<QString, QString>> args = {})
    {
        m_class.m_annotations.append({annotationName, std::move(args)});
        return *this;
    }

private:
    template <class C, class R, class... A, class Member>
    ClassBuilder& bind(const QString& name, Member fn)
    {
        static_assert(std::is_base_of_v<C, T>, "the method is a member of the described class or of a base");
        return method(name, [fn](T& object, const ValueList& args) {
            return detail::callBound<C, Member, R, A...>(fn, object, args, std::index_sequence_for<A...>());
        });
    }

    Class& m_class;
    bool m_lastWasMethod = false;
};

namespace detail {
// Builds the class record once, on first use, and registers it.
template <class T, class Describe>
const Class& defineClass(const char* qualifiedName, Class::Kind kind, Describe describe)
{
    static const std::shared_ptr<Class> cls = [&] {
        auto c = std::make_shared<Class>(QString::fromUtf8(qualifiedName), kind);
        ClassBuilder<T> builder(*c);
        if (kind == Class::Kind::Interface)
            builder.noFactory();
        describe(builder);
        ClassRegistry::instance().add(*c);
        return c;
    }();
    return *cls;
}
} // namespace detail

template <class U>
QString ValueTraits<std::shared_ptr<U>>::typeName()
{
    return std::remove_cv_t<U>::staticClass().qualifiedName();
}

} // namespace rt

// Class definition in a source file; the block that follows describes it
// through the builder named `b`.
#define RT_DEFINE_CLASS(ClassName, qualifiedName, b)                                                \
    static void rtDescribe_##ClassName(::rt::ClassBuilder<ClassName>& b);                           \
    const ::rt::Class& ClassName::staticClass()                                                     \
    {                                                                                               \
        return ::rt::detail::defineClass<ClassName>(qualifiedName, ::rt::Class::Kind::Class,        \
                                                     &rtDescribe_##ClassName);                      \
    }                                                                                               \
    const ::rt::Class& ClassName::getClass() const { return staticClass(); }                        \
    static void rtDescribe_##ClassName([[maybe_unused]] ::rt::ClassBuilder<ClassName>& b)

// Defines an interface declared with RT_INTERFACE (rt/core/Object.h).
#define RT_DEFINE_INTERFACE(InterfaceName, qualifiedName, b)                                        \
    static void rtDescribe_##InterfaceName(::rt::ClassBuilder<InterfaceName>& b);                   \
    const ::rt::Class& InterfaceName::staticClass()                                                 \
    {                                                                                               \
        return ::rt::detail::defineClass<InterfaceName>(qualifiedName, ::rt::Class::Kind::Interface, \
                                                         &rtDescribe_##InterfaceName);              \
    }                                                                                               \
    static void rtDescribe_##InterfaceName([[maybe_unused]] ::rt::ClassBuilder<InterfaceName>& b)
