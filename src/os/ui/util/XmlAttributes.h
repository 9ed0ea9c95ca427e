#pragma once

#include "rt/core/Value.h"
#include "rt/xml/Xml.h"

#include <QString>

namespace os::ui::util {

// The attribute vocabulary of component descriptions, one rule per kind of
// value, shared by every record that reads or writes such an element:
//
// - a text is written when not empty and read as null when empty or absent;
// - a flag is written as "true" when set; any non-empty text, "false"
//   included, reads as set;
// - a number is written unless NaN and reads as NaN unless its text parses;
// - a value is written as its text form when it counts as set (not null,
//   empty, zero or false);
// - a setting is a text or JSON: see readSetting.
//
// Every write removes the attribute when there is nothing to write, and
// touches no other attribute.
class XmlAttributes {
public:
    XmlAttributes() = delete;

    static bool hasText(const rt::XmlPtr& xml, const QString& name);
    static QString readText(const rt::XmlPtr& xml, const QString& name);
    static bool readFlag(const rt::XmlPtr& xml, const QString& name);
    static double readNumber(const rt::XmlPtr& xml, const QString& name);
    // The text as a value, or null when empty or absent.
    static rt::Value readValue(const rt::XmlPtr& xml, const QString& name);
    // Null when empty or absent, otherwise parseSetting of the text.
    static rt::Value readSetting(const rt::XmlPtr& xml, const QString& name);
    // A JSON object text becomes what Variant makes of it; any other text
    // stays text. A text that begins with "{" but is no JSON object is kept
    // as the text itself, with one warning naming the attribute: an element
    // from the server must neither stop half-read nor lose the value on the
    // next write.
    static rt::Value parseSetting(const QString& attribute, const QString& text);
    // Null when empty or absent, otherwise the JSON value of the text (any
    // JSON, not only objects; no Variant). A text that is no JSON is kept as
    // the text itself, with one warning naming the attribute.
    static rt::Value readJson(const rt::XmlPtr& xml, const QString& name);

    static void writeText(const rt::XmlPtr& xml, const QString& name, const QString& text);
    static void writeFlag(const rt::XmlPtr& xml, const QString& name, bool flag);
    static void writeNumber(const rt::XmlPtr& xml, const QString& name, double number);
    static void writeValue(const rt::XmlPtr& xml, const QString& name, const rt::Value& value);
    // A text unchanged, any other value as JSON through Variant.
    static void writeSetting(const rt::XmlPtr& xml, const QString& name, const rt::Value& setting);
    // A setting that may also be a view: a component instance is written as
    // its class name without package, anything else as writeSetting.
    static void writeView(const rt::XmlPtr& xml, const QString& name, const rt::Value& view);
};

} // namespace os::ui::util
