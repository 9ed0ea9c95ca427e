#pragma once

#include "rt/core/Array.h"
#include "rt/core/Class.h"

#include <QStringList>

namespace rt {
class ArrayList;
}

namespace os::kernel::util {

// Static functions over arbitrary objects: dotted property chains, copying of
// properties, the plain XML form of an object, property lists, class names,
// construction by class name, type tests and deep copies. It is the kernel's
// one doorway to the runtime's reflection.
//
// "Has a property" means a declared public member (field, accessor or method,
// inherited ones included) or a key; proxies answer through their overrides
// of the object protocol.
class ObjectUtils {
public:
    ObjectUtils() = delete;

    static inline const QString PACKAGE_CLASS_SEPARATOR = QStringLiteral("::");
    static inline const QString CLASS_PROPERTY_SEPARATOR = QStringLiteral(".");

    // --- Property chains and copying

    // The value at the end of the "."-separated path; undefined when a link
    // is false-like or missing, or the last property is missing.
    static rt::Value getPropertyChain(const rt::Value& object, const QString& path);
    // Sets the last property of the path when it exists; never creates one.
    static void setPropertyChain(const rt::Value& object, const QString& path, const rt::Value& value);
    // Copies every key of the source onto the target where the target has a
    // property of that name, or onto any name when `addNew` is set and the
    // target is dynamic. Answers the target.
    static rt::Value setProperties(const rt::Value& target, const rt::Value& source, bool addNew = false);
    // A new plain record with the keys of `second` and then of `first`: the
    // first wins where both have a key.
    static rt::Value merge(const rt::Value& first, const rt::Value& second);
    static void removeAllProperties(const rt::Value& object);
    static bool hasOwnProperties(const rt::Value& object);
    // The first key whose value loosely equals the value; undefined when none.
    static rt::Value getPropertyName(const rt::Value& object, const rt::Value& value);
    static rt::ArrayPtr getPropertyNames(const rt::Value& object, const rt::Value& value);

    // --- XML of objects

    // The root (an element given, a new element of the given name, or "data")
    // with one child element per property, after any children it has.
    static rt::Value getXML(const rt::Value& object, const rt::Value& root = {});
    // Assigns the direct text of each child element to the target's property
    // of the element's local name. Answers the target.
    static rt::Value setXML(const rt::Value& target, const rt::Value& element, bool addNew = false);

    // --- Property lists and types

    // The keys of a dynamic object, otherwise its declared accessors and variables.
    static QStringList getProperties(const rt::Value& object);
    // Accessor names in declared order, then variable names; the object's own
    // class is described when no class is given.
    static QStringList getTypedObjectProperties(const rt::Value& object, const rt::Class* type = nullptr);
    static std::shared_ptr<rt::ArrayList> getPropertyList(const rt::Value& object);
    // A dictionary or an object of a dynamic class.
    static bool isDynamic(const rt::Value& value);
    // Numbers, texts, booleans, dates and arrays.
    static bool isSimple(const rt::Value& value);
    // The qualified class name with "::" (of the class itself when a class is given).
    static QString getType(const rt::Value& value);
    // The declared type of the accessor of that name; "" when there is none
    // (variables are not searched).
    static QString getPropertyType(const rt::Value& object, const QString& name);
    // An instance of the class, or of any class of an array of classes.
    static bool typeOf(const rt::Value& value, const rt::Value& classOrClasses);

    // --- Class names and construction

    // "a.b.C"
    static QString getClassName(const rt::Value& object);
    // "a.b::C", or "a.b.C" when `dotted` is set.
    static QString getFullyQualifiedClassName(const rt::Value& object, bool dotted = false);
    // The name after "::"; the whole name when it holds none; null for an absent object.
    static QString getClassNameWithoutPackage(const rt::Value& object);
    // A new instance of a class given as a class or its qualified name. A
    // failed lookup raises; a construction that rejects the arguments falls
    // back to one without arguments.
    static rt::ObjectPtr newInstance(const rt::Value& classOrName, const rt::ValueList& args = {});
    // A deep copy of the same class through the serialised form; undefined
    // for a false-like value.
    static rt::Value clone(const rt::Value& value);
};

} // namespace os::kernel::util
