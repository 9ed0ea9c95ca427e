/*
 * Moves an icon between its typed fields, a flat key-value record and a JSON text. Text comes in
 * through setJSON, which parses it and hands the record to setProperties; that routes each key to
 * a setter, a density source or the state map. The way out starts at getProperties, which lays the
 * same keys flat, and getJSON then swaps each state's source object for a plain record before
 * writing the text. The setters go through ChangeNotifier, while density sources and states that
 * arrive in a record are stored directly.
 */
#include "os/kernel/util/ImageSource.h"

#include "os/kernel/event/ChangeNotifier.h"
#include "rt/core/Class.h"
#include "rt/json/Json.h"

namespace os::kernel::util {

namespace {

// These names serve at once as runtime property names, as the names in change events and as keys
// of the JSON form, so altering one also alters which stored texts can be read back.
const QString FONT_FAMILY = QStringLiteral("fontFamily");
const QString FONT_WEIGHT = QStringLiteral("fontWeight");
const QString FONT_SIZE = QStringLiteral("fontSize");
const QString COLOR = QStringLiteral("color");
const QString TEXT = QStringLiteral("text");
// Names the property and its change event only. It is not a key of the record form, where "states"
// would be taken as the name of a state.
const QString STATES = QStringLiteral("states");
const QString SOURCE_160 = QStringLiteral("source160dpi");
const QString SOURCE_240 = QStringLiteral("source240dpi");
const QString SOURCE_320 = QStringLiteral("source320dpi");
const QString SOURCE_480 = QStringLiteral("source480dpi");

using Equality = event::ChangeNotifier::Equality;

// Folds undefined and null into null, so an unset source or value has a single form in the records
// built here.
rt::Value noneAsNull(const rt::Value& value)
{
    return value.isNullish() ? rt::Value::null() : value;
}

// The four density keys of a source, for the JSON form.
rt::Value densityRecord(const rt::MultiDensityBitmapSource& source)
{
    return rt::PlainObject::create({{SOURCE_160, noneAsNull(source.source160dpi)},
                                    {SOURCE_240, noneAsNull(source.source240dpi)},
                                    {SOURCE_320, noneAsNull(source.source320dpi)},
                                    {SOURCE_480, noneAsNull(source.source480dpi)}});
}

// A state read from the JSON form always gets a new source of its own.
rt::MultiDensityBitmapSourcePtr stateFrom(const rt::Value& record)
{
    // Only the four density keys are read; anything else in a state's record is not carried over.
    auto state = rt::make<rt::MultiDensityBitmapSource>();
    state->source480dpi = record.get(SOURCE_480);
    state->source320dpi = record.get(SOURCE_320);
    state->source240dpi = record.get(SOURCE_240);
    state->source160dpi = record.get(SOURCE_160);
    return state;
}

} // namespace

RT_DEFINE_CLASS(ImageSource, "os.kernel.util::ImageSource", b)
{
    b.base<rt::MultiDensityBitmapSource>()
        .implements<rt::IEventDispatcher>()
        .property(FONT_FAMILY, &ImageSource::fontFamily, &ImageSource::setFontFamily)
        .property(FONT_WEIGHT, &ImageSource::fontWeight, &ImageSource::setFontWeight)
        .property(FONT_SIZE, &ImageSource::fontSize, &ImageSource::setFontSize)
        .property(COLOR, &ImageSource::color, &ImageSource::setColor)
        .property(TEXT, &ImageSource::text, &ImageSource::setText)
        .property(STATES, &ImageSource::states, &ImageSource::setStates)
        .method("getProperties", &ImageSource::getProperties)
        // The setters answer the object itself, for chained calls.
        .method("setProperties",
                [](ImageSource& source, const rt::ValueList& args) {
                    return source.setProperties(args.empty() ? rt::Value() : args[0]).toValue();
                })
        .method("getJSON", &ImageSource::getJSON)
        .method("setJSON", [](ImageSource& source, const rt::ValueList& args) {
            return source.setJSON(args.empty() ? QString() : rt::fromValue<QString>(args[0])).toValue();
        });
}

// The state map starts empty rather than null, but setStates may put a null there later, so the
// methods that use m_states test it first.
ImageSource::ImageSource() : DelegatingEventDispatcher(this), m_states(rt::PlainObject::create()) {}

ImageSource::~ImageSource() = default;

void ImageSource::setFontFamily(const QString& fontFamily)
{
    // The notifier receives the field itself together with the new value, so storing and
    // announcing both happen in this one call; that is why no setter here has an assignment of its
    // own.
    event::ChangeNotifier::propertyChange(*this, m_fontFamily, fontFamily, FONT_FAMILY, Equality::Strict);
}

void ImageSource::setFontWeight(const QString& fontWeight)
{
    event::ChangeNotifier::propertyChange(*this, m_fontWeight, fontWeight, FONT_WEIGHT, Equality::Strict);
}

void ImageSource::setFontSize(double fontSize)
{
    event::ChangeNotifier::propertyChange(*this, m_fontSize, fontSize, FONT_SIZE, Equality::Strict);
}

void ImageSource::setColor(const rt::Value& color)
{
    event::ChangeNotifier::propertyChange(*this, m_color, color, COLOR, Equality::Strict);
}

void ImageSource::setText(const rt::Value& text)
{
    event::ChangeNotifier::propertyChange(*this, m_text, text, TEXT, Equality::Strict);
}

void ImageSource::setStates(const rt::PlainObjectPtr& states)
{
    // Identity decides: another map with equal entries counts as a change, while entries altered
    // inside the held map do not pass through here.
    event::ChangeNotifier::propertyChange(*this, m_states, states, STATES, Equality::Strict);
}

rt::PlainObjectPtr ImageSource::getProperties() const
{
    auto properties = rt::PlainObject::create({{FONT_FAMILY, rt::toValue(m_fontFamily)},
                                               {FONT_WEIGHT, rt::toValue(m_fontWeight)},
                                               {FONT_SIZE, m_fontSize},
                                               {COLOR, noneAsNull(m_color)},
                                               {TEXT, noneAsNull(m_text)},
                                               {SOURCE_160, noneAsNull(source160dpi)},
                                               {SOURCE_240, noneAsNull(source240dpi)},
                                               {SOURCE_320, noneAsNull(source320dpi)},
                                               {SOURCE_480, noneAsNull(source480dpi)}});
    // States sit beside the nine keys instead of under one of their own, so a state name has to
    // differ from all nine: a state called "text" would replace the icon's text in this record.
    if (m_states)
        for (const QString& state : m_states->keys())
            properties->set(state, m_states->get(state));
    return properties;
}

ImageSource& ImageSource::setProperties(const rt::Value& properties)
{
    // A value that holds no object leaves the icon as it is.
    const rt::Object* record = properties.objectPtr();
    if (!record)
        return *this;
    // Keys are applied one at a time in the record's order, each setter announcing its own change,
    // so a listener may see an icon that is only partly updated.
    for (const QString& key : record->keys()) {
        const rt::Value value = record->readProperty(key);
        // The nine fixed names are tested first and whatever falls through is a state. With
        // {"text": 57, "down": {"source160dpi": x}}, 57 goes to setText, then "down" matches none
        // of the nine and becomes a state whose 160 dpi source is x.
        if (key == FONT_FAMILY)
            setFontFamily(rt::fromValue<QString>(value));
        else if (key == FONT_WEIGHT)
            setFontWeight(rt::fromValue<QString>(value));
        else if (key == FONT_SIZE)
            setFontSize(value.toNumber());
        else if (key == COLOR)
            setColor(value);
        else if (key == TEXT)
            setText(value);
        else if (key == SOURCE_160)
            source160dpi = value;
        else if (key == SOURCE_240)
            source240dpi = value;
        else if (key == SOURCE_320)
            source320dpi = value;
        else if (key == SOURCE_480)
            source480dpi = value;
        else
            stateMap().set(key, stateFrom(value));
    }
    return *this;
}

rt::PlainObject& ImageSource::stateMap()
{
    // Assigned directly, so making the map announces no "states" change.
    if (!m_states)
        m_states = rt::PlainObject::create();
    return *m_states;
}

QString ImageSource::getJSON() const
{
    // The record is a fresh one, so replacing its state entries leaves the real sources in
    // m_states. An entry that is no density source stays as getProperties put it.
    const rt::PlainObjectPtr json = getProperties();
    if (m_states)
        for (const QString& state : m_states->keys())
            if (const auto source = m_states->get(state).as<rt::MultiDensityBitmapSource>())
                json->set(state, densityRecord(*source));
    return rt::Json::stringify(rt::Value(json));
}

ImageSource& ImageSource::setJSON(const QString& json)
{
    // States the text does not name stay in the map, because setProperties only adds or replaces;
    // reading a text into an icon already in use merges the two.
    return setProperties(rt::Json::parse(json));
}

} // namespace os::kernel::util
