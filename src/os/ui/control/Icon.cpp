/*
 * Switches one control between a font glyph and a picture. The glyph's settings live in a shared
 * ImageSource that the icon listens to, while pictures go to the base Image. Any change of either
 * leads to glyphChanged, and the commit pass then shows one skin part, hides the other and copies
 * the glyph's settings to the label. Whether the current ImageSource has a text decides the mode.
 */
#include "os/ui/control/Icon.h"

#include "os/ui/skin/IconSkin.h"
#include "rt/core/Class.h"
#include "rt/system/Capabilities.h"
#include "rt/system/MultiDensityBitmapSource.h"
#include "tk/primitives/BitmapImage.h"
#include "tk/text/Label.h"

#include <cmath>

namespace os::ui::control {

using kernel::util::ImageSource;
using kernel::util::ImageSourcePtr;

RT_DEFINE_CLASS(Icon, "os.ui.control::Icon", b)
{
    // The source property is registered again with this class's setter, so that writes by name
    // also sort glyph descriptions from pictures.
    b.base<Image>()
        .property("source", &Icon::source, &Icon::setSource)
        .property("imageSource", &Icon::imageSource, &Icon::setImageSource)
        .property("text", &Icon::text, &Icon::setText)
        .property("fontFamily", &Icon::fontFamily, &Icon::setFontFamily)
        .property("fontWeight", &Icon::fontWeight, &Icon::setFontWeight)
        .property("fontSize", &Icon::fontSize, &Icon::setFontSize)
        .property("color", &Icon::color, &Icon::setColor);
}

namespace {
const QString LABEL_DISPLAY = QStringLiteral("labelDisplay");
const QString PROPERTY_CHANGE = QStringLiteral("propertyChange");

// Sources that are a picture themselves (a class, an address, bytes, a
// picture, a display object), as opposed to a description of settings.
bool isPicture(const rt::Value& value)
{
    if (value.isString())
        return true;
    const rt::Object* object = value.objectPtr();
    return object && !value.is<rt::PlainObject>();
}

bool hasGlyph(const ImageSource* source)
{
    // A null source, an empty text and a character code of 0 all count as no glyph.
    return source && source->text().toBoolean();
}
} // namespace

Icon::Icon()
{
    declareSkinPart(LABEL_DISPLAY);
}

Icon::~Icon() = default;

rt::Value Icon::defaultSkinClass() const
{
    return skin::IconSkin::staticClass().value();
}

const ImageSourcePtr& Icon::imageSource() const
{
    // Made on first read, even through a const getter. The listener has to be attached here too,
    // or later writes to the fields of this object would not refresh the icon.
    if (!m_imageSource) {
        m_imageSource = rt::make<ImageSource>();
        m_imageSource->addEventListener(PROPERTY_CHANGE,
                                        rt::Listener(const_cast<Icon*>(this), &Icon::imageSourceChangeHandler));
    }
    return m_imageSource;
}

void Icon::setImageSource(const ImageSourcePtr& imageSource)
{
    if (imageSource == m_imageSource)
        return;
    const rt::Listener follow(this, &Icon::imageSourceChangeHandler);
    // The replaced description is no longer followed, so changes to it by another holder leave
    // this icon alone. The listener names the same object and method as the one attached in
    // imageSource(), which is what lets it be removed.
    if (m_imageSource)
        m_imageSource->removeEventListener(PROPERTY_CHANGE, follow);
    const ImageSourcePtr old = std::exchange(m_imageSource, imageSource);
    if (m_imageSource)
        m_imageSource->addEventListener(PROPERTY_CHANGE, follow);
    // Replacing the object raises no change event on the new one, so the refresh is requested
    // directly. A null description is accepted; the next read of imageSource() makes an empty one.
    glyphChanged();
    dispatchPropertyChange(QStringLiteral("imageSource"), rt::toValue(old), rt::toValue(imageSource));
}

void Icon::setSource(const rt::Value& value)
{
    const rt::Value old = source();
    if (value.strictEquals(old) || value.isNullish())
        return;
    // The cast gives null for any other kind of value, which hasGlyph accepts. An ImageSource
    // without a text falls through to the picture branch.
    const auto description = value.as<ImageSource>();
    if (hasGlyph(description.get())) {
        setImageSource(description);
    } else {
        rt::Value picture = value;
        // Resolved before the kind is tested, because the entry for the screen's density decides
        // the branch. If it is null, the method ends without a change or an event.
        if (const auto densities = value.as<rt::MultiDensityBitmapSource>())
            picture = densities->getSource(rt::Capabilities::screenDPI());
        if (isPicture(picture)) {
            Image::setSource(picture);
            glyphChanged();
        } else if (!picture.isNullish()) {
            auto settings = rt::make<ImageSource>();
            settings->setProperties(picture);
            setImageSource(settings);
        } else {
            return;
        }
    }
    dispatchPropertyChange(QStringLiteral("source"), old, value);
}

void Icon::writeGlyph(const QString& property, const rt::Value& old, const rt::Value& value,
                      const std::function<void(ImageSource&)>& write)
{
    if (old.strictEquals(value))
        return;
    // Going through imageSource() creates the description when there is none. No invalidation is
    // requested here: imageSourceChangeHandler does that when the description reports its change.
    write(*imageSource());
    dispatchPropertyChange(property, old, value);
}

rt::Value Icon::text() const
{
    return imageSource()->text();
}

void Icon::setText(const rt::Value& text)
{
    writeGlyph(QStringLiteral("text"), this->text(), text, [&](ImageSource& s) { s.setText(text); });
}

QString Icon::fontFamily() const
{
    return imageSource()->fontFamily();
}

void Icon::setFontFamily(const QString& family)
{
    writeGlyph(QStringLiteral("fontFamily"), rt::Value(fontFamily()), rt::Value(family),
               [&](ImageSource& s) { s.setFontFamily(family); });
}

QString Icon::fontWeight() const
{
    return imageSource()->fontWeight();
}

void Icon::setFontWeight(const QString& weight)
{
    writeGlyph(QStringLiteral("fontWeight"), rt::Value(fontWeight()), rt::Value(weight),
               [&](ImageSource& s) { s.setFontWeight(weight); });
}

double Icon::fontSize() const
{
    return imageSource()->fontSize();
}

// NaN stands for no size, and NaN is unequal to itself, so without the early test a repeated unset
// would pass for a change.
void Icon::setFontSize(double size)
{
    // Two unset sizes are the same size.
    if (std::isnan(size) && std::isnan(fontSize()))
        return;
    writeGlyph(QStringLiteral("fontSize"), rt::Value(fontSize()), rt::Value(size),
               [&](ImageSource& s) { s.setFontSize(size); });
}

rt::Value Icon::color() const
{
    return imageSource()->color();
}

void Icon::setColor(const rt::Value& color)
{
    writeGlyph(QStringLiteral("color"), this->color(), color, [&](ImageSource& s) { s.setColor(color); });
}

bool Icon::isGlyph() const
{
    // Reads the field rather than the getter, so that asking for the mode does not create a
    // description.
    return hasGlyph(m_imageSource.get());
}

void Icon::imageSourceChangeHandler(const rt::EventPtr& /*event*/)
{
    glyphChanged();
}

void Icon::glyphChanged()
{
    // The commit updates the parts, but glyph and picture can differ in size, so measuring and
    // layout must run again as well.
    invalidateProperties();
    invalidateSize();
    invalidateDisplayList();
}

void Icon::partAdded(const QString& partName, const rt::ObjectPtr& instance)
{
    Image::partAdded(partName, instance);
    // The label may arrive after the glyph was set; another commit is needed to copy the stored
    // settings into it.
    if (partName == LABEL_DISPLAY)
        glyphChanged();
}

void Icon::commitProperties()
{
    Image::commitProperties();
    const bool glyph = isGlyph();
    // Either part may be absent, in which case its half of the work is skipped. Visibility and
    // layout are switched together, since a part that is only hidden would still count in
    // measuring.
    if (const auto picture = partAs<tk::BitmapImage>(QStringLiteral("imageDisplay"))) {
        picture->setVisible(!glyph);
        picture->setIncludeInLayout(!glyph);
    }
    const auto label = partAs<tk::Label>(LABEL_DISPLAY);
    if (!label)
        return;
    label->setVisible(glyph);
    label->setIncludeInLayout(glyph);
    const ImageSource* s = m_imageSource.get();
    // An unset field clears the style instead of writing an empty or NaN value. A size of 24 later
    // reset to NaN thus removes the 24 from the label, and the style it would have without it
    // applies again.
    const auto setOrClear = [&label](const QString& style, const rt::Value& value, bool present) {
        if (present)
            label->setStyle(style, value);
        else
            label->clearStyle(style);
    };
    // The value argument is evaluated even when the style is to be cleared, so each one needs its
    // own null check on the description.
    setOrClear(QStringLiteral("fontFamily"), s ? s->fontFamily() : QString(), s && !s->fontFamily().isEmpty());
    setOrClear(QStringLiteral("fontWeight"), s ? s->fontWeight() : QString(), s && !s->fontWeight().isEmpty());
    setOrClear(QStringLiteral("fontSize"), s ? s->fontSize() : 0, s && !std::isnan(s->fontSize()));
    setOrClear(QStringLiteral("color"), s ? s->color() : rt::Value(), s && !s->color().isNullish());
    // The skin's conversion lets a numeric character code serve as text; without a result the
    // label is emptied, so no old glyph remains.
    const rt::Value text = s ? skin::IconSkin::getText(s->text()) : rt::Value::null();
    label->setText(text.isNullish() ? QString() : text.toString());
}

} // namespace os::ui::control
