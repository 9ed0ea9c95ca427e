/*
 * Decides whether a display object is the one a journey names, and words that name for messages. A
 * target may carry a holder, itself a target, so matching and describing both recurse along the
 * chain of holders.
 */
#include "Target.h"

#include "tk/display/DisplayObjectContainer.h"

namespace journeys {

namespace {
// The properties through which a component shows text, most specific first.
const QString SHOWN_PROPERTIES[] = {QStringLiteral("label"), QStringLiteral("text")};
} // namespace

QString Target::shownText(const tk::DisplayObject& object)
{
    for (const QString& property : SHOWN_PROPERTIES) {
        if (!object.containsProperty(property))
            continue;
        // A value that is not a string, or is empty, falls through to the next property, so an
        // empty label still lets the text be found.
        const rt::Value value = object.readProperty(property);
        if (value.isString() && !value.stringValue().isEmpty())
            return value.stringValue();
    }
    return QString();
}

QString Target::shortClassName(const tk::DisplayObject& object)
{
    const QString name = object.qualifiedClassName();
    const qsizetype separator = name.lastIndexOf(QStringLiteral("::"));
    // For "tk.controls::Button" the separator is at 11, and mid(13) gives "Button".
    return separator < 0 ? name : name.mid(separator + 2);
}

Target Target::inside(const Target& holder) const
{
    Target inner = *this;
    // This replaces a holder set earlier: a.inside(b).inside(c) forgets b. To nest, write
    // a.inside(b.inside(c)).
    inner.holder = std::make_shared<const Target>(holder);
    return inner;
}

bool Target::matches(const tk::DisplayObject& object) const
{
    if (holder) {
        bool held = false;
        // The walk starts at the parent, so an object is not its own holder, but an ancestor at
        // any depth will do.
        for (const tk::DisplayObject* p = object.parent(); p && !held; p = p->parent())
            held = holder->matches(*p);
        if (!held)
            return false;
    }
    switch (by) {
    case By::Id:
        return object.id() == value;
    case By::Text:
        // An empty value matches objects that show no text.
        return shownText(object) == value;
    case By::Class:
        return object.qualifiedClassName() == value || shortClassName(object) == value;
    }
    return false;
}

QString Target::describe() const
{
    QString own;
    switch (by) {
    case By::Id:
        own = QStringLiteral("id \"%1\"").arg(value);
        break;
    case By::Text:
        own = QStringLiteral("text \"%1\"").arg(value);
        break;
    case By::Class:
        own = QStringLiteral("class %1").arg(value);
        break;
    }
    return holder ? own + QStringLiteral(" inside ") + holder->describe() : own;
}

} // namespace journeys
