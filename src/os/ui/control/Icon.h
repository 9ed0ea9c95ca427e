#pragma once

#include "tk/controls/Image.h"

namespace tk {
class Label;
}

namespace os::ui::control {

// The framework's icon: a picture (the `source` of the toolkit image: a
// class, a URL or path text, a display object) or one glyph of an icon font
// (`text` drawn with `fontFamily`, `fontWeight` and `fontSize`). A plain
// object given as `source` is a glyph description: its `text`, `fontFamily`,
// `fontWeight` and `fontSize` fields are taken over. The glyph takes the
// inherited "color" style. `maxWidth` and `maxHeight` bound the measured size
// of either form.
class Icon : public tk::Image {
    RT_OBJECT
public:
    Icon();
    ~Icon() override;

    // A glyph description sets the glyph fields and clears the picture;
    // anything else goes to the picture as it is.
    void setSource(const rt::Value& source);

    const QString& text() const { return m_text; }
    void setText(const QString& text);
    const QString& fontFamily() const { return m_fontFamily; }
    void setFontFamily(const QString& family);
    const QString& fontWeight() const { return m_fontWeight; }
    void setFontWeight(const QString& weight);
    double fontSize() const { return m_fontSize; }
    void setFontSize(double size);

    // True while a glyph is shown instead of a picture.
    bool isGlyph() const { return !m_text.isEmpty(); }
    // The label that draws the glyph (null before the children are made).
    const std::shared_ptr<tk::Label>& glyphDisplay() const { return m_glyph; }

protected:
    void createChildren() override;
    void measure() override;
    void updateDisplayList(double width, double height) override;

private:
    void showGlyph();

    QString m_text;
    QString m_fontFamily;
    QString m_fontWeight;
    double m_fontSize = std::numeric_limits<double>::quiet_NaN();
    std::shared_ptr<tk::Label> m_glyph;
};

using IconPtr = std::shared_ptr<Icon>;

} // namespace os::ui::control
