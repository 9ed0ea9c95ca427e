#pragma once

#include "rt/core/Class.h"
#include "rt/xml/Xml.h"

#include <QSet>

namespace os::kernel::lang {

class ITypeManager;

// Writes an object of a plain class as an XML element and reads one back,
// member by member, steered by "Xml" annotations on the class and on its
// public fields and read-write properties. XML-aware records hand over their
// own element instead of being taken apart.
//
// The table that steers a value maps each member name to that member's keys
// and "/" to the class's own; a nested object is written and read with the
// keys of the member that holds it standing in for its class's table (no
// keys: its members under their own names), never with its class's own.
//
// Reading builds the class that an element names only when the class has
// declared itself serialisable with an "Xml" class annotation, or is one of the
// runtime's value classes (the primitives, Object, Array, Date, XML): an
// element is outside input, and a class's constructor may have effects that no
// document should be able to trigger. Classes chosen by the program (the class
// given by the caller, a member's declared type, "memberType", "keyType" and
// "valueType") are built as they are.
//
// One instance serves one call to serialize or deserialize.
class XmlSerializer {
public:
    // Deeper nesting of the elements being read is refused, so that a document
    // cannot exhaust the stack of the recursive reader.
    static constexpr int MAX_DEPTH = 256;

    explicit XmlSerializer(const ITypeManager& types) : m_types(types) {}

    // The element for a value: "null" for null and undefined, none for any
    // other value that counts as false, the value itself for an XML node, its
    // own element for an XML-aware record.
    rt::XmlPtr serialize(const rt::Value& value, const QString& name = QString(), const rt::Value& table = rt::Value());
    // The value read from an element: of the given class, else of the class
    // that the element's name names. Raises "Couldn't resolve class " and the
    // name when there is no such serialisable class.
    rt::Value deserialize(const rt::XmlPtr& element, const rt::Class* type = nullptr,
                          const rt::Value& table = rt::Value());

    // The table built from a class's "Xml" annotations.
    static rt::Value tableOf(const rt::Class& cls);
    // The class may be built from an element that names it.
    static bool isSerializable(const rt::Class& cls);

private:
    // What a container holds for one member, key or value.
    rt::XmlPtr serializeMember(const rt::Value& value, const QString& name, const rt::Value& table);
    void writeObject(const rt::XmlPtr& element, const rt::Value& value, const rt::Value& table);
    void writeArray(const rt::XmlPtr& element, const rt::Value& value, const rt::Value& table);
    void writePlainObject(const rt::XmlPtr& element, const rt::Value& value, const rt::Value& table);

    const rt::Class& classNamedBy(const rt::Xml& element) const;
    rt::Value readMember(const rt::XmlPtr& element, const rt::Class& declared, const rt::Value& keys);
    void readObject(const rt::Xml& element, const rt::Value& instance, const rt::Class& cls, const rt::Value& table);
    void readArray(const rt::Xml& element, const rt::Value& instance, const rt::Value& table);
    void readPlainObject(const rt::Xml& element, const rt::Value& instance, const rt::Value& table);
    rt::Value convert(const QString& text, const rt::Class* type) const;
    bool isPrimitive(const rt::Class* type) const;

    const ITypeManager& m_types;
    // The containers on the path being written: a container met again holds itself.
    QSet<const rt::Object*> m_writing;
    int m_depth = 0;
};

} // namespace os::kernel::lang
