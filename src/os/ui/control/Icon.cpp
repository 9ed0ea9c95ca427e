#include "os/ui/control/Icon.h"

#include "rt/core/Class.h"
#include "rt/core/PlainObject.h"
#include "tk/text/Label.h"

#include <algorithm>
#include <cmath>

namespace os::ui::control {

RT_DEFINE_CLASS(Icon, "os.ui.control::Icon", b)
{
    b.base<tk::Image>()
        .property("source", &Icon::source, &Icon::setSource)
        .property("text", &Icon::text, &Icon::setText)
        .property("fontFamily", &Icon::fontFamily, &Icon::setFontFamily)
        .property("fontWeight", &Icon::fontWeight, &Icon::setFontWeight)
        .property("fontSize", &Icon::fontSize, &Icon::setFontSize);
}

Icon::Icon() = default;

Icon::~Icon() = default;

void Icon::setSource(const rt::Value& source)
{
    if (!source.is<rt::PlainObject>()) {
        Image::setSource(source);
        return;
    }
    Image::setSource(rt::Value::null());
    const auto field = [&source](const char* name) { return source.get(QString::fromLatin1(name)); };
    if (const rt::Value family = field("fontFamily"); !family.isNullish())
        setFontFamily(family.toString());
    if (const rt::Value weight = field("fontWeight"); !weight.isNullish())
        setFontWeight(weight.toString());
    if (const rt::Value size = field("fontSize"); !size.isNullish())
        setFontSize(size.toNumber());
    const rt::Value text = field("text");
    setText(text.isNullish() ? QString() : text.toString());
}

void Icon::setText(const QString& text)
{
    if (assign(m_text, text, tk::Invalidation::Size | tk::Invalidation::DisplayList))
        showGlyph();
}

void Icon::setFontFamily(const QString& family)
{
    if (assign(m_fontFamily, family))
        showGlyph();
}

void Icon::setFontWeight(const QString& weight)
{
    if (assign(m_fontWeight, weight))
        showGlyph();
}

void Icon::setFontSize(double size)
{
    if (assign(m_fontSize, size, {}, tk::Equality::NativeNaNEqual))
        showGlyph();
}

void Icon::createChildren()
{
    Image::createChildren();
    m_glyph = rt::make<tk::Label>();
    m_glyph->setStyle(QStringLiteral("textAlign"), QStringLiteral("center"));
    m_glyph->setStyle(QStringLiteral("verticalAlign"), QStringLiteral("middle"));
    m_glyph->setMaxDisplayedLines(1);
    addChild(m_glyph);
    showGlyph();
}

void Icon::showGlyph()
{
    if (!m_glyph)
        return;
    const auto setOrClear = [this](const QString& style, const rt::Value& value, bool present) {
        if (present)
            m_glyph->setStyle(style, value);
        else
            m_glyph->clearStyle(style);
    };
    setOrClear(QStringLiteral("fontFamily"), m_fontFamily, !m_fontFamily.isEmpty());
    setOrClear(QStringLiteral("fontWeight"), m_fontWeight, !m_fontWeight.isEmpty());
    setOrClear(QStringLiteral("fontSize"), m_fontSize, !std::isnan(m_fontSize));
    m_glyph->setText(m_text);
    m_glyph->setVisible(isGlyph());
    invalidateSize();
    invalidateDisplayList();
}

void Icon::measure()
{
    Image::measure();
    if (!isGlyph() || !m_glyph)
        return;
    setMeasuredWidth(std::ceil(m_glyph->getPreferredBoundsWidth()));
    setMeasuredHeight(std::ceil(m_glyph->getPreferredBoundsHeight()));
    setMeasuredMinWidth(0);
    setMeasuredMinHeight(0);
}

void Icon::updateDisplayList(double width, double height)
{
    Image::updateDisplayList(width, height);
    if (!m_glyph)
        return;
    m_glyph->setLayoutBoundsSize(width, height);
    m_glyph->setLayoutBoundsPosition(0, 0);
}

} // namespace os::ui::control
