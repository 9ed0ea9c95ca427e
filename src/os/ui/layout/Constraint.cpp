/*
 * Keeps the geometry record of one layout element and moves it to and from XML attributes. The
 * setters for position, sizes and edge offsets go through Changes::propertyChange, while the
 * others assign directly. marshal reads the fields themselves; unmarshal goes back through the
 * setters, so loading a record takes the same path as editing it and can announce changes. The id,
 * the name and the layout target take no part in the XML. ConstraintLayout looks a record up by
 * name and merges its edge offsets into the element's own.
 */
#include "os/ui/layout/Constraint.h"

#include "os/ui/util/Changes.h"
#include "os/ui/util/XmlAttributes.h"
#include "rt/core/Class.h"

namespace os::ui::layout {

using util::Changes;
using util::XmlAttributes;

RT_DEFINE_CLASS(Constraint, "os.ui.layout::Constraint", b)
{
    // Where a setter announces its change, the name here is spelt as in that setter's call to
    // Changes::propertyChange, so rename both together. The XML attributes use the same spelling,
    // but changing those also changes the stored form.
    b.base<kernel::data::Data>()
        .implements<IConstraint>()
        .property("id", &Constraint::id, &Constraint::setId)
        .property("name", &Constraint::name, &Constraint::setName)
        .property("layoutTarget", &Constraint::layoutTarget, &Constraint::setLayoutTarget)
        .property("x", &Constraint::x, &Constraint::setX)
        .property("y", &Constraint::y, &Constraint::setY)
        .property("width", &Constraint::width, &Constraint::setWidth)
        .property("height", &Constraint::height, &Constraint::setHeight)
        .property("rotation", &Constraint::rotation, &Constraint::setRotation)
        .property("locked", &Constraint::locked, &Constraint::setLocked)
        .property("percentWidth", &Constraint::percentWidth, &Constraint::setPercentWidth)
        .property("percentHeight", &Constraint::percentHeight, &Constraint::setPercentHeight)
        .property("minWidth", &Constraint::minWidth, &Constraint::setMinWidth)
        .property("minHeight", &Constraint::minHeight, &Constraint::setMinHeight)
        .property("maxWidth", &Constraint::maxWidth, &Constraint::setMaxWidth)
        .property("maxHeight", &Constraint::maxHeight, &Constraint::setMaxHeight)
        .property("top", &Constraint::top, &Constraint::setTop)
        .property("bottom", &Constraint::bottom, &Constraint::setBottom)
        .property("left", &Constraint::left, &Constraint::setLeft)
        .property("right", &Constraint::right, &Constraint::setRight)
        .property("baseline", &Constraint::baseline, &Constraint::setBaseline)
        .method("initialized", &Constraint::initialized);
}

Constraint::Constraint() = default;
Constraint::~Constraint() = default;

QString Constraint::classType() const
{
    return CONSTRAINT;
}

// A non-empty result does not prove that setId was called, since a record with only a name returns
// that name. With both empty the result is empty.
QString Constraint::id() const
{
    return m_id.isEmpty() ? m_name : m_id;
}

void Constraint::setId(const QString& id)
{
    m_id = id;
}

// ConstraintLayout::getConstraint compares this value, so a record with the id "logo" and no name
// is still found for a component named "logo".
QString Constraint::name() const
{
    return m_name.isEmpty() ? m_id : m_name;
}

void Constraint::setName(const QString& name)
{
    m_name = name;
}

// The reference does not keep the target alive, so a target set earlier may be gone by the time it
// is read.
rt::Value Constraint::layoutTarget() const
{
    return m_layoutTarget.get();
}

void Constraint::setLayoutTarget(const rt::Value& layoutTarget)
{
    m_layoutTarget = layoutTarget;
}

// The field itself is handed over, because propertyChange does the assignment as well as the
// announcement. The setters below repeat the pattern; field and property name must stay paired.
void Constraint::setX(double x)
{
    Changes::propertyChange(*this, m_x, x, QStringLiteral("x"));
}

void Constraint::setY(double y)
{
    Changes::propertyChange(*this, m_y, y, QStringLiteral("y"));
}

void Constraint::setWidth(double width)
{
    Changes::propertyChange(*this, m_width, width, QStringLiteral("width"));
}

void Constraint::setHeight(double height)
{
    Changes::propertyChange(*this, m_height, height, QStringLiteral("height"));
}

// Assigned directly, so a caller that changes only the rotation must itself refresh whatever
// depends on it.
void Constraint::setRotation(double rotation)
{
    m_rotation = rotation;
}

// Only the id is used. A name set separately still wins in name(), so the id serves as the lookup
// name only while the name is empty.
void Constraint::initialized(const rt::Value& /*document*/, const QString& id)
{
    setId(id);
}

void Constraint::setLocked(bool locked)
{
    m_locked = locked;
}

void Constraint::setPercentWidth(double percentWidth)
{
    Changes::propertyChange(*this, m_percentWidth, percentWidth, QStringLiteral("percentWidth"));
}

void Constraint::setPercentHeight(double percentHeight)
{
    Changes::propertyChange(*this, m_percentHeight, percentHeight, QStringLiteral("percentHeight"));
}

void Constraint::setMinWidth(double minWidth)
{
    Changes::propertyChange(*this, m_minWidth, minWidth, QStringLiteral("minWidth"));
}

void Constraint::setMinHeight(double minHeight)
{
    Changes::propertyChange(*this, m_minHeight, minHeight, QStringLiteral("minHeight"));
}

void Constraint::setMaxWidth(double maxWidth)
{
    Changes::propertyChange(*this, m_maxWidth, maxWidth, QStringLiteral("maxWidth"));
}

void Constraint::setMaxHeight(double maxHeight)
{
    Changes::propertyChange(*this, m_maxHeight, maxHeight, QStringLiteral("maxHeight"));
}

// Edge offsets are rt::Value, not double, because they may be a number or a text such as
// "col1:10". They are stored unparsed; ConstraintExpression::parse reads them apart during layout.
void Constraint::setTop(const rt::Value& top)
{
    Changes::propertyChange(*this, m_top, top, QStringLiteral("top"));
}

void Constraint::setBottom(const rt::Value& bottom)
{
    Changes::propertyChange(*this, m_bottom, bottom, QStringLiteral("bottom"));
}

void Constraint::setLeft(const rt::Value& left)
{
    Changes::propertyChange(*this, m_left, left, QStringLiteral("left"));
}

void Constraint::setRight(const rt::Value& right)
{
    Changes::propertyChange(*this, m_right, right, QStringLiteral("right"));
}

void Constraint::setBaseline(const rt::Value& baseline)
{
    Changes::propertyChange(*this, m_baseline, baseline, QStringLiteral("baseline"));
}

// Attribute names and kinds (number, flag, value) must mirror unmarshal, or a record would not
// survive being written and read back.
void Constraint::marshal(const rt::XmlPtr& xml)
{
    if (!xml)
        return;
    XmlAttributes::writeNumber(xml, QStringLiteral("x"), m_x);
    XmlAttributes::writeNumber(xml, QStringLiteral("y"), m_y);
    XmlAttributes::writeNumber(xml, QStringLiteral("width"), m_width);
    XmlAttributes::writeNumber(xml, QStringLiteral("height"), m_height);
    XmlAttributes::writeNumber(xml, QStringLiteral("rotation"), m_rotation);
    XmlAttributes::writeFlag(xml, QStringLiteral("locked"), m_locked);
    XmlAttributes::writeNumber(xml, QStringLiteral("percentWidth"), m_percentWidth);
    XmlAttributes::writeNumber(xml, QStringLiteral("percentHeight"), m_percentHeight);
    XmlAttributes::writeNumber(xml, QStringLiteral("minWidth"), m_minWidth);
    XmlAttributes::writeNumber(xml, QStringLiteral("minHeight"), m_minHeight);
    XmlAttributes::writeNumber(xml, QStringLiteral("maxWidth"), m_maxWidth);
    XmlAttributes::writeNumber(xml, QStringLiteral("maxHeight"), m_maxHeight);
    // Written as values, not numbers, so that a text such as "col1:10" keeps its boundary name.
    XmlAttributes::writeValue(xml, QStringLiteral("top"), m_top);
    XmlAttributes::writeValue(xml, QStringLiteral("bottom"), m_bottom);
    XmlAttributes::writeValue(xml, QStringLiteral("left"), m_left);
    XmlAttributes::writeValue(xml, QStringLiteral("right"), m_right);
    XmlAttributes::writeValue(xml, QStringLiteral("baseline"), m_baseline);
}

// Each field is overwritten with what the reader returns for its attribute; this is no merge with
// the former values. The setters run one after another, so a listener told of a new x may still
// see the former width.
void Constraint::unmarshal(const rt::XmlPtr& xml)
{
    if (!xml)
        return;
    setX(XmlAttributes::readNumber(xml, QStringLiteral("x")));
    setY(XmlAttributes::readNumber(xml, QStringLiteral("y")));
    setWidth(XmlAttributes::readNumber(xml, QStringLiteral("width")));
    setHeight(XmlAttributes::readNumber(xml, QStringLiteral("height")));
    setRotation(XmlAttributes::readNumber(xml, QStringLiteral("rotation")));
    // Any non-empty text locks, except "false", which old writers never wrote.
    const QString locked = XmlAttributes::readText(xml, QStringLiteral("locked"));
    // The comparison is exact and case-sensitive, so "true", "0" and "False" all lock, while an
    // empty text leaves the record unlocked.
    setLocked(!locked.isEmpty() && locked != QStringLiteral("false"));
    setPercentWidth(XmlAttributes::readNumber(xml, QStringLiteral("percentWidth")));
    setPercentHeight(XmlAttributes::readNumber(xml, QStringLiteral("percentHeight")));
    setMinWidth(XmlAttributes::readNumber(xml, QStringLiteral("minWidth")));
    setMinHeight(XmlAttributes::readNumber(xml, QStringLiteral("minHeight")));
    setMaxWidth(XmlAttributes::readNumber(xml, QStringLiteral("maxWidth")));
    setMaxHeight(XmlAttributes::readNumber(xml, QStringLiteral("maxHeight")));
    setTop(XmlAttributes::readValue(xml, QStringLiteral("top")));
    setBottom(XmlAttributes::readValue(xml, QStringLiteral("bottom")));
    setLeft(XmlAttributes::readValue(xml, QStringLiteral("left")));
    setRight(XmlAttributes::readValue(xml, QStringLiteral("right")));
    setBaseline(XmlAttributes::readValue(xml, QStringLiteral("baseline")));
}

} // namespace os::ui::layout
