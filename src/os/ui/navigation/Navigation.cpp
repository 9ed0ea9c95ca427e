/*
 * Implements the navigation entry: an observable record of which view to open, into which target
 * and with which settings, that can be read from and written to an XML element. Setters pass
 * through a shared change helper, or through changeRef for the view, target and home references,
 * so listeners learn of a change by property name. Marshalling and unmarshalling run the Context
 * base first and then the entry's own attributes, mostly through small helpers that skip what
 * holds no value. Entries nest as children of one another, and a nesting guard decides whether a
 * child level is read or written. The action of an entry is made on first read.
 */
#include "os/ui/navigation/Navigation.h"

#include "os/kernel/action/IAction.h"
#include "os/kernel/lang/Variant.h"
#include "os/kernel/util/ImageSource.h"
#include "os/kernel/util/StringUtils.h"
#include "os/ui/navigation/NavigationAction.h"
#include "os/ui/util/Changes.h"
#include "os/ui/util/XmlAttributes.h"
#include "rt/collections/IList.h"
#include "rt/core/Arguments.h"
#include "rt/core/Class.h"
#include "rt/core/Error.h"
#include "rt/log/Log.h"
#include "rt/xml/Xml.h"

#include <algorithm>
#include <cmath>

namespace os::ui::navigation {

using kernel::action::IAction;
using kernel::lang::Variant;
using kernel::util::ImageSource;
using util::Changes;
using util::XmlAttributes;

// The property names here are the ones the setters announce, so a rename has to reach both places,
// and the XML attribute too where there is one. "auto" is a C++ keyword, which is why its getter
// is called isAuto.
RT_DEFINE_CLASS(Navigation, "os.ui.navigation::Navigation", b)
{
    b.base<kernel::lang::Context>()
        .implements<INavigation>()
        .dynamic()
        .factory([](const rt::ValueList& args) -> rt::ObjectPtr {
            // Arguments are positional, in the constructor's order: view, target, data, context,
            // transition, home. Missing ones become null, so a call with two arguments sets the
            // view and the target alone.
            const auto arg = [&args](std::size_t i) { return rt::argumentOr(args, i, rt::Value::null()); };
            return rt::make<Navigation>(arg(0), arg(1), arg(2), arg(3), arg(4), arg(5));
        })
        .property("action", &Navigation::action, &Navigation::setAction)
        .property("type", &Navigation::type, &Navigation::setType)
        .property("uri", &Navigation::uri, &Navigation::setUri)
        .property("key", &Navigation::key, &Navigation::setKey)
        .property("label", &Navigation::label, &Navigation::setLabel)
        .property("icon", &Navigation::icon, &Navigation::setIcon)
        .property("title", &Navigation::title, &Navigation::setTitle)
        .property("badge", &Navigation::badge, &Navigation::setBadge)
        .property("modal", &Navigation::modal, &Navigation::setModal)
        .property("dock", &Navigation::dock, &Navigation::setDock)
        .property("view", &Navigation::view, &Navigation::setView)
        .property("target", &Navigation::target, &Navigation::setTarget)
        .property("style", &Navigation::style, &Navigation::setStyle)
        .property("viewProperties", &Navigation::viewProperties, &Navigation::setViewProperties)
        .property("targetProperties", &Navigation::targetProperties, &Navigation::setTargetProperties)
        .property("transition", &Navigation::transition, &Navigation::setTransition)
        .property("home", &Navigation::home, &Navigation::setHome)
        .property("editable", &Navigation::editable, &Navigation::setEditable)
        .property("clear", &Navigation::clear, &Navigation::setClear)
        .property("close", &Navigation::close, &Navigation::setClose)
        .property("auto", &Navigation::isAuto, &Navigation::setAuto)
        .property("authentication", &Navigation::authentication, &Navigation::setAuthentication)
        .property("authorization", &Navigation::authorization, &Navigation::setAuthorization)
        .property("x", &Navigation::x, &Navigation::setX)
        .property("y", &Navigation::y, &Navigation::setY)
        .property("width", &Navigation::width, &Navigation::setWidth)
        .property("height", &Navigation::height, &Navigation::setHeight)
        .property("rotation", &Navigation::rotation, &Navigation::setRotation)
        .property("locked", &Navigation::locked, &Navigation::setLocked)
        .property("percentWidth", &Navigation::percentWidth, &Navigation::setPercentWidth)
        .property("percentHeight", &Navigation::percentHeight, &Navigation::setPercentHeight)
        .property("minWidth", &Navigation::minWidth, &Navigation::setMinWidth)
        .property("minHeight", &Navigation::minHeight, &Navigation::setMinHeight)
        .property("maxWidth", &Navigation::maxWidth, &Navigation::setMaxWidth)
        .property("maxHeight", &Navigation::maxHeight, &Navigation::setMaxHeight)
        .property("top", &Navigation::top, &Navigation::setTop)
        .property("bottom", &Navigation::bottom, &Navigation::setBottom)
        .property("left", &Navigation::left, &Navigation::setLeft)
        .property("right", &Navigation::right, &Navigation::setRight)
        .property("baseline", &Navigation::baseline, &Navigation::setBaseline)
        .property("color", &Navigation::color, &Navigation::setColor)
        .property("backgroundColor", &Navigation::backgroundColor, &Navigation::setBackgroundColor)
        .method("createAction", &Navigation::createAction);
}

namespace {

// The logger is created on the first call, not at program start, so it does not depend on the
// order in which static objects of other source files are set up.
const rt::Logger& logger()
{
    static const rt::Logger log = rt::Log::getLogger(QStringLiteral("Navigation"));
    return log;
}

// The attribute vocabulary of an entry, beside the shared one: an entry
// leaves an attribute as it was where it holds no value, so that what the
// server wrote survives until the entry has something of its own to say.

// An element's attributes with a summary of their names taken in one pass:
// most of the names an entry reads are absent, and the summary rules them
// out without a scan.
class PresentAttributes {
public:
    // Folds every attribute's local name into a 64-bit mask. The element must not be null, and the
    // mask is a snapshot: an attribute added afterwards may be ruled out wrongly, so build this
    // object after the last change to the element.
    explicit PresentAttributes(const rt::XmlPtr& xml) : m_xml(xml)
    {
        for (const rt::Xml::Attribute& attribute : xml->attributeEntries())
            m_names |= bit(attribute.localName);
    }
    const rt::XmlPtr& xml() const { return m_xml; }
    // False only when no attribute has the name (a prefixed name is looked up).
    bool mayHave(const QString& name) const
    {
        // A set bit means "perhaps", because several names can share a bit. A clear bit is
        // certain, as each local name present has set its own.
        if ((m_names & bit(name)) != 0)
            return true;
        // The mask knows local names only, so a name such as "a:b" would be hashed in a form that
        // was never recorded. Any name with a colon is therefore left to the real lookup.
        const QChar* units = name.constData();
        return std::any_of(units, units + name.size(), [](QChar c) { return c == u':'; });
    }

private:
    // Picks one of 64 bits from the length and the first and last characters. For "y" that is 7 +
    // 121 + 363 = 491, and 491 & 63 = 43. For "key" it is 21 + 107 + 363 = 491, the same bit, so
    // an element with only a "key" still gets a lookup for "y". Such a clash costs time but does
    // not change the result.
    static quint64 bit(const QString& name)
    {
        // An empty name has no front or back character to read, so it is given bit 0 directly.
        const qsizetype n = name.size();
        const unsigned mix = n == 0 ? 0 : unsigned(n * 7 + name.front().unicode() + name.back().unicode() * 3);
        return quint64(1) << (mix & 63);
    }

    // This is a reference to the caller's pointer, not a share in the element, so the object must
    // not outlive that pointer. In unmarshal both end with the same call.
    const rt::XmlPtr& m_xml;
    quint64 m_names = 0;
};

// The setter runs only for non-empty text. A missing or empty attribute leaves the field as it
// was, so reading cannot clear a text field.
void readText(const PresentAttributes& present, const QString& name, const std::function<void(const QString&)>& set)
{
    if (!present.mayHave(name))
        return;
    if (const QString text = XmlAttributes::readText(present.xml(), name); !text.isEmpty())
        set(text);
}

// The setter is never called with false: a flag that is already on stays on when the attribute is
// missing.
void readFlag(const PresentAttributes& present, const QString& name, const std::function<void(bool)>& set)
{
    if (present.mayHave(name) && XmlAttributes::hasText(present.xml(), name))
        set(true);
}

// The text check comes first so that a missing attribute does not replace the current number with
// whatever the conversion yields for no text.
void readNumber(const PresentAttributes& present, const QString& name, const std::function<void(double)>& set)
{
    if (present.mayHave(name) && XmlAttributes::hasText(present.xml(), name))
        set(XmlAttributes::readNumber(present.xml(), name));
}

// Empty text is not written and nothing is removed, so an attribute already on the element
// survives.
void writeText(const rt::XmlPtr& xml, const QString& name, const QString& text)
{
    if (!text.isEmpty())
        xml->setAttribute(name, text);
}

// A value as text when set; an object (a container, a transition) has no
// text form that anything reads back, so the element keeps what it had.
void writeValue(const rt::XmlPtr& xml, const QString& name, const rt::Value& value)
{
    if (!value.isNullish() && !value.isObject())
        writeText(xml, name, value.toString());
}

// A false flag writes nothing and also leaves an existing attribute in place.
void writeFlag(const rt::XmlPtr& xml, const QString& name, bool flag)
{
    if (flag)
        xml->setAttribute(name, QStringLiteral("true"));
}

// NaN is the mark for "not set". Zero is a real value and is written, so an x of 0 appears on the
// element while an untouched x does not.
void writeNumber(const rt::XmlPtr& xml, const QString& name, double number)
{
    if (!std::isnan(number))
        XmlAttributes::writeNumber(xml, name, number);
}

// JSON when true, else removed.
void writeDemand(const rt::XmlPtr& xml, const QString& name, const rt::Value& value)
{
    XmlAttributes::writeSetting(xml, name, value.toBoolean() ? value : rt::Value::null());
}

// An icon in braces is an ImageSource; one whose JSON does not parse stays text.
rt::Value readIcon(const rt::XmlPtr& xml)
{
    static const QString name = QStringLiteral("icon");
    const QString text = XmlAttributes::readText(xml, name);
    if (text.isEmpty())
        return rt::Value::null();
    // Ordinary text is returned before any parsing, so only text that looks like JSON can reach
    // the warning below.
    if (!kernel::util::StringUtils::isJson(text))
        return rt::Value(text);
    // Parsing may throw. Catching the error here keeps one malformed icon from ending the whole
    // unmarshal, since the remaining attributes are read after it.
    try {
        const auto source = rt::make<ImageSource>();
        source->setJSON(text);
        return rt::toValue(source);
    } catch (const rt::Error& error) {
        logger().warn(QStringLiteral("attribute '{0}' is no JSON, kept as text: {1}"), name, error.message());
        return rt::Value(text);
    }
}

// An ImageSource is written in its JSON form, the form readIcon turns back into an ImageSource.
// Other icons go through the shared setting writer.
void writeIcon(const rt::XmlPtr& xml, const rt::Value& icon)
{
    static const QString name = QStringLiteral("icon");
    if (const auto source = icon.as<ImageSource>())
        xml->setAttribute(name, source->getJSON());
    else
        XmlAttributes::writeSetting(xml, name, icon);
}

} // namespace

// View, target, transition and home are initialised directly, without the change helpers, so
// construction announces nothing for them. Data and context belong to the base class and have to
// go through its setters.
Navigation::Navigation(const rt::Value& view, const rt::Value& target, const rt::Value& data, const rt::Value& context,
                       const rt::Value& transition, const rt::Value& home)
    : m_view(view), m_target(target), m_transition(transition), m_home(home)
{
    // A null argument is skipped instead of passed on, so whatever the base class starts with
    // stays in place. The same holds for the context.
    if (!data.isNullish())
        setData(data);
    if (!context.isNullish())
        setContext(context);
}

Navigation::~Navigation() = default;

// The same constant is handed to the nesting guard in unmarshalChildren; the two have to stay in
// step.
QString Navigation::classType() const
{
    return NAVIGATION;
}

// --- Action

std::shared_ptr<IAction> Navigation::action() const
{
    // A const read can change the entry here: the action is created on demand and stored through
    // setAction, which treats it as a change of "action". The casts are sound only because entries
    // are not themselves created as const objects.
    if (!m_action)
        const_cast<Navigation*>(this)->setAction(const_cast<Navigation*>(this)->createAction());
    return m_action;
}

// Storing null does not leave the entry without an action for good, because the next call of
// action() creates a new one.
void Navigation::setAction(const std::shared_ptr<IAction>& action)
{
    Changes::propertyChange(*this, m_action, action, QStringLiteral("action"));
}

// Each call makes a new action around this entry and does not store it; action() does the storing.
// The method is also reachable by name through the class record.
std::shared_ptr<IAction> Navigation::createAction()
{
    return rt::make<NavigationAction>(toValue());
}

// --- Fields

void Navigation::setType(const QString& type)
{
    // This is the pattern for most setters below: the helper receives the field itself, the new
    // value and the property's public name. Assigning the field directly would bypass the
    // notification.
    Changes::propertyChange(*this, m_type, type, QStringLiteral("type"));
}

void Navigation::setUri(const QString& uri)
{
    Changes::propertyChange(*this, m_uri, uri, QStringLiteral("uri"));
}

void Navigation::setKey(const QString& key)
{
    Changes::propertyChange(*this, m_key, key, QStringLiteral("key"));
}

void Navigation::setLabel(const QString& label)
{
    Changes::propertyChange(*this, m_label, label, QStringLiteral("label"));
}

void Navigation::setIcon(const rt::Value& icon)
{
    Changes::propertyChange(*this, m_icon, icon, QStringLiteral("icon"));
}

// Without a title of its own the entry shows its label. With the label "Home" and no title, this
// returns "Home", and a later label "Start" gives "Start"; once a title is set, label changes no
// longer show through.
QString Navigation::title() const
{
    return m_title.isEmpty() ? m_label : m_title;
}

void Navigation::setTitle(const QString& title)
{
    Changes::propertyChange(*this, m_title, title, QStringLiteral("title"));
}

void Navigation::setBadge(const rt::Value& badge)
{
    Changes::propertyChange(*this, m_badge, badge, QStringLiteral("badge"));
}

void Navigation::setModal(bool modal)
{
    Changes::propertyChange(*this, m_modal, modal, QStringLiteral("modal"));
}

void Navigation::setDock(const QString& dock)
{
    Changes::propertyChange(*this, m_dock, dock, QStringLiteral("dock"));
}

void Navigation::setView(const rt::Value& view)
{
    // A Variant chooses among views by platform or profile: the view opened
    // for it is kept under its resolved key, and the entry keeps the Variant.
    if (const auto variant = m_view.get().as<Variant>(); variant && !view.as<Variant>()) {
        // The entry's own field still holds the same Variant, so this path returns before
        // changeRef and the entry announces no "view" change itself. To replace the Variant, pass
        // another Variant.
        variant->setValue(view);
        return;
    }
    changeRef(m_view, view, QStringLiteral("view"));
}

void Navigation::setTarget(const rt::Value& target)
{
    changeRef(m_target, target, QStringLiteral("target"));
}

// Does for a ComponentRef what the shared helper does for plain fields. The reference cannot be
// assigned in place, so its value is copied out, compared and assigned under the common rule, and
// stored back only when the rule reports a change.
void Navigation::changeRef(util::ComponentRef& field, const rt::Value& value, const QString& property)
{
    rt::Value held = field.get();
    rt::PropertyNotifier::assign(held, value, Changes::RULE, [&](const rt::Value& old) {
        // The field is updated before the event goes out, so a listener that reads the property
        // back gets the new value. Swapping the two steps would show it the old one.
        field = held;
        // The event is built only when somebody listens, which keeps changes cheap while many
        // entries are being read.
        if (willTrigger(rt::PropertyChangeEvent::PROPERTY_CHANGE))
            dispatchEvent(rt::PropertyChangeEvent::createUpdateEvent(toValue(), property, old, held));
    });
}

void Navigation::setStyle(const rt::Value& style)
{
    Changes::propertyChange(*this, m_style, style, QStringLiteral("style"));
}

void Navigation::setViewProperties(const rt::Value& properties)
{
    Changes::propertyChange(*this, m_viewProperties, properties, QStringLiteral("viewProperties"));
}

void Navigation::setTargetProperties(const rt::Value& properties)
{
    Changes::propertyChange(*this, m_targetProperties, properties, QStringLiteral("targetProperties"));
}

void Navigation::setTransition(const rt::Value& transition)
{
    Changes::propertyChange(*this, m_transition, transition, QStringLiteral("transition"));
}

// Home is held as a reference like the view and the target, hence changeRef and not the shared
// helper.
void Navigation::setHome(const rt::Value& home)
{
    changeRef(m_home, home, QStringLiteral("home"));
}

void Navigation::setEditable(bool editable)
{
    Changes::propertyChange(*this, m_editable, editable, QStringLiteral("editable"));
}

void Navigation::setClear(const QString& names)
{
    Changes::propertyChange(*this, m_clear, names, QStringLiteral("clear"));
}

void Navigation::setClose(const QString& names)
{
    Changes::propertyChange(*this, m_close, names, QStringLiteral("close"));
}

void Navigation::setAuto(bool autoOpen)
{
    Changes::propertyChange(*this, m_auto, autoOpen, QStringLiteral("auto"));
}

namespace {
// The own demand when true, else the context's member of that name.
rt::Value demand(const rt::Value& own, const rt::Value& context, const QString& name)
{
    // The value is returned whole, not reduced to true, so a demand that carries details keeps
    // them. A false or null demand falls through to the context: with nothing of its own and a
    // context whose "authentication" is true, the entry answers true.
    if (own.toBoolean())
        return own;
    // The object check comes first because the context may be null or a plain value, which has no
    // members to ask for.
    if (context.isObject() && context.has(name))
        return context.get(name);
    return rt::Value(false);
}
} // namespace

// Gives the effective demand, which may come from the context. Reading it after
// setAuthentication(false) can therefore still yield a true value.
rt::Value Navigation::authentication() const
{
    return demand(m_authentication, context(), QStringLiteral("authentication"));
}

// Compares with and replaces the entry's own demand only; a demand found in the context is neither
// consulted nor changed.
void Navigation::setAuthentication(const rt::Value& authentication)
{
    Changes::propertyChange(*this, m_authentication, authentication, QStringLiteral("authentication"));
}

// Follows the same rule as authentication(), with its own member name in the context.
rt::Value Navigation::authorization() const
{
    return demand(m_authorization, context(), QStringLiteral("authorization"));
}

void Navigation::setAuthorization(const rt::Value& authorization)
{
    Changes::propertyChange(*this, m_authorization, authorization, QStringLiteral("authorization"));
}

// --- Layout values and colours

#define VESK_NAVIGATION_SETTER(Type, setter, field, property)                                                          \
    void Navigation::setter(Type value)                                                                                \
    {                                                                                                                  \
        Changes::propertyChange(*this, field, value, QStringLiteral(property));                                        \
    }

// Each line expands to one complete setter. Sizes and positions are doubles, while the edges, the
// baseline and the colours are generic values, because unmarshal stores them as text. The macro is
// undefined after the last use so that it does not leak further.
VESK_NAVIGATION_SETTER(double, setX, m_x, "x")
VESK_NAVIGATION_SETTER(double, setY, m_y, "y")
VESK_NAVIGATION_SETTER(double, setWidth, m_width, "width")
VESK_NAVIGATION_SETTER(double, setHeight, m_height, "height")
VESK_NAVIGATION_SETTER(double, setRotation, m_rotation, "rotation")
VESK_NAVIGATION_SETTER(bool, setLocked, m_locked, "locked")
VESK_NAVIGATION_SETTER(double, setPercentWidth, m_percentWidth, "percentWidth")
VESK_NAVIGATION_SETTER(double, setPercentHeight, m_percentHeight, "percentHeight")
VESK_NAVIGATION_SETTER(double, setMinWidth, m_minWidth, "minWidth")
VESK_NAVIGATION_SETTER(double, setMinHeight, m_minHeight, "minHeight")
VESK_NAVIGATION_SETTER(double, setMaxWidth, m_maxWidth, "maxWidth")
VESK_NAVIGATION_SETTER(double, setMaxHeight, m_maxHeight, "maxHeight")
VESK_NAVIGATION_SETTER(const rt::Value&, setTop, m_top, "top")
VESK_NAVIGATION_SETTER(const rt::Value&, setBottom, m_bottom, "bottom")
VESK_NAVIGATION_SETTER(const rt::Value&, setLeft, m_left, "left")
VESK_NAVIGATION_SETTER(const rt::Value&, setRight, m_right, "right")
VESK_NAVIGATION_SETTER(const rt::Value&, setBaseline, m_baseline, "baseline")
VESK_NAVIGATION_SETTER(const rt::Value&, setColor, m_color, "color")
VESK_NAVIGATION_SETTER(const rt::Value&, setBackgroundColor, m_backgroundColor, "backgroundColor")

#undef VESK_NAVIGATION_SETTER

// --- Children

rt::Value Navigation::createChild(const rt::Value& source)
{
    // The base creates the child; if that is an entry, its nesting is placed below this one before
    // it is returned, so the child's depth is known when its own children come to be read.
    // Children of other kinds pass through unchanged.
    const rt::Value child = Context::createChild(source);
    if (const auto entry = child.as<Navigation>())
        entry->m_nesting.nestBelow(m_nesting);
    return child;
}

void Navigation::unmarshalChildren(const rt::XmlPtr& container)
{
    // The guard sees the container, the type name and the children already held, and may refuse.
    // The base then reads nothing at this level.
    if (m_nesting.mayRead(container, NAVIGATION, children()))
        Context::unmarshalChildren(container);
}

void Navigation::marshalChildren(const rt::XmlPtr& container)
{
    // The counterpart of the check above, asked of the same guard: for a level marked as left, the
    // base is not called and the container's child elements are not rewritten from this entry.
    if (!m_nesting.left())
        Context::marshalChildren(container);
}

// --- XML

rt::Value Navigation::readAttributeSetting(const QString& attribute, const QString& text)
{
    return XmlAttributes::parseSetting(attribute, text);
}

void Navigation::marshal(const rt::XmlPtr& xml)
{
    // The base is called even for a null element and decides for itself what to do; the check that
    // follows protects only the attributes written here.
    Context::marshal(xml);
    if (!xml)
        return;
    writeValue(xml, QStringLiteral("transition"), m_transition);
    writeText(xml, QStringLiteral("type"), m_type);
    writeText(xml, QStringLiteral("uri"), m_uri);
    writeText(xml, QStringLiteral("key"), m_key);
    writeText(xml, QStringLiteral("label"), m_label);
    writeIcon(xml, m_icon);
    // Writes the effective title, not the field. An entry labelled "Home" without a title is
    // written with title="Home", and reading that element back makes "Home" a title of its own,
    // which no longer follows the label.
    writeText(xml, QStringLiteral("title"), title());
    writeValue(xml, QStringLiteral("badge"), m_badge);
    writeFlag(xml, QStringLiteral("modal"), m_modal);
    writeText(xml, QStringLiteral("dock"), m_dock);
    XmlAttributes::writeView(xml, QStringLiteral("view"), m_view.get());
    // A target given as text is written, while one that is an object, such as a container, leaves
    // the attribute untouched.
    writeValue(xml, QStringLiteral("target"), m_target.get());
    XmlAttributes::writeSetting(xml, QStringLiteral("style"), m_style);
    XmlAttributes::writeSetting(xml, QStringLiteral("viewProperties"), m_viewProperties);
    XmlAttributes::writeSetting(xml, QStringLiteral("targetProperties"), m_targetProperties);
    writeFlag(xml, QStringLiteral("editable"), m_editable);
    writeText(xml, QStringLiteral("clear"), m_clear);
    writeText(xml, QStringLiteral("close"), m_close);
    writeFlag(xml, QStringLiteral("auto"), m_auto);
    // These are the effective demands, so one that came from the context is written onto the
    // entry's element. When that element is read back, it has become the entry's own demand.
    writeDemand(xml, QStringLiteral("authentication"), authentication());
    writeDemand(xml, QStringLiteral("authorization"), authorization());
    writeNumber(xml, QStringLiteral("x"), m_x);
    writeNumber(xml, QStringLiteral("y"), m_y);
    writeNumber(xml, QStringLiteral("width"), m_width);
    writeNumber(xml, QStringLiteral("height"), m_height);
    writeNumber(xml, QStringLiteral("percentWidth"), m_percentWidth);
    writeNumber(xml, QStringLiteral("percentHeight"), m_percentHeight);
    writeNumber(xml, QStringLiteral("minWidth"), m_minWidth);
    writeNumber(xml, QStringLiteral("minHeight"), m_minHeight);
    writeNumber(xml, QStringLiteral("maxWidth"), m_maxWidth);
    writeNumber(xml, QStringLiteral("maxHeight"), m_maxHeight);
    // The edges may hold numbers or text, so they use the generic writer and not the NaN test of
    // the numbers above.
    writeValue(xml, QStringLiteral("top"), m_top);
    writeValue(xml, QStringLiteral("bottom"), m_bottom);
    writeValue(xml, QStringLiteral("left"), m_left);
    writeValue(xml, QStringLiteral("right"), m_right);
    writeValue(xml, QStringLiteral("baseline"), m_baseline);
    writeValue(xml, QStringLiteral("color"), m_color);
    writeValue(xml, QStringLiteral("backgroundColor"), m_backgroundColor);
}

// Two kinds of read are mixed below. Those through readText, readFlag and readNumber keep the
// current value when the attribute is missing, while the direct setter calls for icon, view,
// style, both property sets and both demands run every time. Reading a second element into the
// same entry therefore keeps an old label but replaces the icon.
void Navigation::unmarshal(const rt::XmlPtr& xml)
{
    Context::unmarshal(xml);
    if (!xml)
        return;
    // Built after the base has run and after the null check, since the constructor uses the
    // element at once.
    const PresentAttributes present(xml);
    readText(present, QStringLiteral("transition"), [this](const QString& v) { setTransition(v); });
    readText(present, QStringLiteral("type"), [this](const QString& v) { setType(v); });
    readText(present, QStringLiteral("uri"), [this](const QString& v) { setUri(v); });
    readText(present, QStringLiteral("key"), [this](const QString& v) { setKey(v); });
    readText(present, QStringLiteral("label"), [this](const QString& v) { setLabel(v); });
    // Called without a presence test: an element without an icon gives null, and that null
    // replaces an icon held before.
    setIcon(readIcon(xml));
    readText(present, QStringLiteral("title"), [this](const QString& v) { setTitle(v); });
    readText(present, QStringLiteral("badge"), [this](const QString& v) { setBadge(v); });
    readFlag(present, QStringLiteral("modal"), [this](bool v) { setModal(v); });
    readText(present, QStringLiteral("dock"), [this](const QString& v) { setDock(v); });
    // Goes through setView, so when the entry already holds a Variant, a value that is no Variant
    // is stored inside it and the Variant stays.
    setView(XmlAttributes::readSetting(xml, QStringLiteral("view")));
    readText(present, QStringLiteral("target"), [this](const QString& v) { setTarget(v); });
    setStyle(XmlAttributes::readJson(xml, QStringLiteral("style")));
    setViewProperties(XmlAttributes::readJson(xml, QStringLiteral("viewProperties")));
    setTargetProperties(XmlAttributes::readJson(xml, QStringLiteral("targetProperties")));
    readFlag(present, QStringLiteral("editable"), [this](bool v) { setEditable(v); });
    readText(present, QStringLiteral("clear"), [this](const QString& v) { setClear(v); });
    readText(present, QStringLiteral("close"), [this](const QString& v) { setClose(v); });
    readFlag(present, QStringLiteral("auto"), [this](bool v) { setAuto(v); });
    // Stores only what the element itself says. A demand from the context is not copied here but
    // looked up each time the getter is called.
    setAuthentication(XmlAttributes::readJson(xml, QStringLiteral("authentication")));
    setAuthorization(XmlAttributes::readJson(xml, QStringLiteral("authorization")));
    readNumber(present, QStringLiteral("x"), [this](double v) { setX(v); });
    readNumber(present, QStringLiteral("y"), [this](double v) { setY(v); });
    readNumber(present, QStringLiteral("width"), [this](double v) { setWidth(v); });
    readNumber(present, QStringLiteral("height"), [this](double v) { setHeight(v); });
    readNumber(present, QStringLiteral("percentWidth"), [this](double v) { setPercentWidth(v); });
    readNumber(present, QStringLiteral("percentHeight"), [this](double v) { setPercentHeight(v); });
    readNumber(present, QStringLiteral("minWidth"), [this](double v) { setMinWidth(v); });
    readNumber(present, QStringLiteral("minHeight"), [this](double v) { setMinHeight(v); });
    readNumber(present, QStringLiteral("maxWidth"), [this](double v) { setMaxWidth(v); });
    readNumber(present, QStringLiteral("maxHeight"), [this](double v) { setMaxHeight(v); });
    // The edges, baseline and colours are kept as the text that was read: top="10" is handed over
    // as the text "10", not as a number. Code that calculates with them has to convert first.
    readText(present, QStringLiteral("top"), [this](const QString& v) { setTop(v); });
    readText(present, QStringLiteral("bottom"), [this](const QString& v) { setBottom(v); });
    readText(present, QStringLiteral("left"), [this](const QString& v) { setLeft(v); });
    readText(present, QStringLiteral("right"), [this](const QString& v) { setRight(v); });
    readText(present, QStringLiteral("baseline"), [this](const QString& v) { setBaseline(v); });
    readText(present, QStringLiteral("color"), [this](const QString& v) { setColor(v); });
    readText(present, QStringLiteral("backgroundColor"), [this](const QString& v) { setBackgroundColor(v); });
}

} // namespace os::ui::navigation
