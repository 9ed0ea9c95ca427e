#pragma once

#include "os/kernel/util/ImageSource.h"
#include "os/ui/control/Image.h"

namespace os::ui::control {

// The framework's icon: one glyph of an icon font, or a picture (loaded,
// and cached when `cacheable`, as the framework's image does). IconSkin is
// its look: its `labelDisplay` part draws the glyph.
//
// The glyph is `imageSource` (an ImageSource, made empty on first read);
// `text` (the glyph's characters, or its character code as a number),
// `fontFamily`, `fontWeight`, `fontSize` and `color` read and write its
// fields, whichever description is current. A write of `source`:
//  - an ImageSource with a text (not null, empty or zero) becomes
//    `imageSource` (glyph mode; the picture stays set underneath);
//  - any other multi-density source gives its picture for the screen's
//    density, and a class, an address or path text, bytes, a picture or a
//    display object is the picture shown (picture mode);
//  - any other value is a plain object of glyph settings, read into a new
//    ImageSource that becomes `imageSource`;
//  - null changes nothing.
// Every property announces a real change (strict comparison) as
// "propertyChange" when someone listens; a glyph description given as
// `source` announces `imageSource` before `source`. In glyph mode the
// picture is hidden and the glyph measures the icon; `maxWidth` and
// `maxHeight` bound either form.
class Icon : public Image {
    RT_OBJECT
public:
    Icon();
    ~Icon() override;

    void setSource(const rt::Value& source);

    const kernel::util::ImageSourcePtr& imageSource() const;
    void setImageSource(const kernel::util::ImageSourcePtr& imageSource);
    rt::Value text() const;
    void setText(const rt::Value& text);
    QString fontFamily() const;
    void setFontFamily(const QString& family);
    QString fontWeight() const;
    void setFontWeight(const QString& weight);
    double fontSize() const;
    void setFontSize(double size);
    rt::Value color() const;
    void setColor(const rt::Value& color);

    // True while the glyph is shown instead of the picture.
    bool isGlyph() const;

    rt::Value defaultSkinClass() const override;

protected:
    void commitProperties() override;
    void partAdded(const QString& partName, const rt::ObjectPtr& instance) override;

private:
    // Stores a glyph field through `write` and announces it when it changed.
    void writeGlyph(const QString& property, const rt::Value& old, const rt::Value& value,
                    const std::function<void(kernel::util::ImageSource&)>& write);
    void glyphChanged();
    void imageSourceChangeHandler(const rt::EventPtr& event);

    mutable kernel::util::ImageSourcePtr m_imageSource;
};

using IconPtr = std::shared_ptr<Icon>;

} // namespace os::ui::control
