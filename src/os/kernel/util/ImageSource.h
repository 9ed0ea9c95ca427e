#pragma once

#include "rt/core/PlainObject.h"
#include "rt/events/DelegatingEventDispatcher.h"
#include "rt/system/MultiDensityBitmapSource.h"

#include <limits>

namespace os::kernel::util {

// An icon: a picture in up to four screen densities, or a glyph of an icon
// font (text, font family, weight, size and colour), with optional pictures
// per view state. Commands and navigation entries keep it as its JSON text:
//
//   {"fontFamily", "fontWeight", "fontSize", "color", "text",
//    "source160dpi", "source240dpi", "source320dpi", "source480dpi",
//    <state name>: {"source160dpi", ...}, ...}
//
// where every key that is none of the nine names names a state.
//
// The six fields of the icon are bindable: a change (by identity) is
// announced as "propertyChange" naming the field. Events name the image
// source as their target.
class ImageSource : public rt::MultiDensityBitmapSource, public rt::DelegatingEventDispatcher {
    RT_OBJECT
public:
    ImageSource();
    ~ImageSource() override;

    const QString& fontFamily() const { return m_fontFamily; }
    void setFontFamily(const QString& fontFamily);
    const QString& fontWeight() const { return m_fontWeight; }
    void setFontWeight(const QString& fontWeight);
    // Not a number until set.
    double fontSize() const { return m_fontSize; }
    void setFontSize(double fontSize);
    // A number or a colour text.
    const rt::Value& color() const { return m_color; }
    void setColor(const rt::Value& color);
    // The glyph: its characters, or a number that is its code in the icon font.
    const rt::Value& text() const { return m_text; }
    void setText(const rt::Value& text);
    // View-state name to its multi-density source.
    const rt::PlainObjectPtr& states() const { return m_states; }
    void setStates(const rt::PlainObjectPtr& states);

    // A new record with the nine keys of the JSON form (unset values null, an
    // unset size not a number), then one key per state holding its source.
    rt::PlainObjectPtr getProperties() const;
    // Sets the field, density source or state of each key of the object;
    // each state becomes a new source (replacing one of the same name).
    // Fields whose keys are absent keep their values.
    ImageSource& setProperties(const rt::Value& properties);
    // The JSON text of getProperties, each state as an object of its four
    // density keys.
    QString getJSON() const;
    // A text that is not JSON raises the parser's error and changes nothing.
    // A null "fontSize" reads as 0.
    ImageSource& setJSON(const QString& json);

private:
    // The state map, made again when someone cleared it.
    rt::PlainObject& stateMap();

    QString m_fontFamily;
    QString m_fontWeight;
    double m_fontSize = std::numeric_limits<double>::quiet_NaN();
    rt::Value m_color = rt::Value::null();
    rt::Value m_text = rt::Value::null();
    rt::PlainObjectPtr m_states;
};

using ImageSourcePtr = std::shared_ptr<ImageSource>;

} // namespace os::kernel::util
