#pragma once

#include <QList>
#include <QString>

#include <utility>

namespace rt::ioc {

// One `object` element of a definitions document: what to make and which
// properties to set on it once made.
struct ObjectDefinition {
    // The value of one `property`: a text as written, the id of another
    // object (`ref`), or a dictionary of text keys to text values.
    struct PropertyValue {
        enum class Kind { Text, Reference, Dictionary };
        Kind kind = Kind::Text;
        // The text, or the referenced id.
        QString text;
        QList<std::pair<QString, QString>> entries;
    };
    struct Property {
        QString name;
        PropertyValue value;
    };

    QString id;
    // Qualified class name in either form ("a.b.C", "a.b::C"); resolved when
    // the object is first made, not when the document is read.
    QString className;
    QList<Property> properties;
};

} // namespace rt::ioc
