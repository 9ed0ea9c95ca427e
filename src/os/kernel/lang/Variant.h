#pragma once

#include "rt/core/Object.h"

namespace os::kernel::lang {

// A setting read from a text that may be JSON: either a plain value, or, with
// a `variable`, a set of values keyed by text of which the one named by the
// resolved variable is meant. A variable such as "${os}" resolves against a
// context (the kernel's context when none is set), so one setting can differ
// by platform, profile or network.
//
// The keyed values are ad hoc properties of the variant and share one name
// space with the two fields: a key "value" or "variable" addresses the field.
//
// Setting texts follow one idiom across the framework: readSetting and
// writeSetting below.
class Variant : public rt::Object {
    RT_OBJECT
public:
    explicit Variant(rt::Value value = {}, QString variable = {}, rt::Value context = {});

    // A JSON object text (by isJson) becomes what setJson and getObject give:
    // a Variant when the object has a "variable", else the parsed object. Any
    // other text stays text. Invalid JSON raises the parser's error.
    static rt::Value readSetting(const QString& text);
    // Null and texts are written unchanged, a Variant as its getJson, any
    // other value as the getJson of a Variant holding it.
    static QString writeSetting(const rt::Value& setting);

    // The plain value.
    rt::Value value;

    const QString& variable() const { return m_variable; }
    // A different variable forgets the resolved key.
    void setVariable(const QString& variable);

    // The context set, null when none.
    rt::Value getContext() const;
    // A different context forgets the resolved key.
    Variant& setContext(const rt::Value& context);

    // The variable with its placeholders replaced from the context, worked
    // out once and held until the variable or the context changes; an empty
    // key is worked out again. Null without a variable.
    QString getKey();
    Variant& setKey(const QString& key);

    // With a variable, the keyed value under getKey(); otherwise the plain value.
    rt::Value getValue();
    Variant& setValue(const rt::Value& value);

    // With a variable, the JSON object of "variable", "value" and every keyed
    // value; otherwise the JSON text of the plain value (null for null or
    // undefined).
    QString getJson() const;
    // Null or empty: a null object. Invalid JSON raises the parser's error
    // and leaves the variant as it was.
    Variant& setJson(const QString& text);

    // With a variable, the variant itself; otherwise the plain value.
    rt::Value getObject() const;
    // An object with an own "variable" is copied member by member (keyed
    // values already held stay); anything else becomes the plain value.
    Variant& setObject(const rt::Value& object);

private:
    bool hasVariable() const { return !m_variable.isEmpty(); }

    QString m_variable;
    rt::Value m_context;
    QString m_key;
};

using VariantPtr = std::shared_ptr<Variant>;

} // namespace os::kernel::lang
