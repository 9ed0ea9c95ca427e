/*
 * Adds one label to the image skin's elements and turns an icon's text value into the string to
 * show. The base class builds the background and picture first, and the label is then slotted in
 * beneath the picture.
 */
#include "os/ui/skin/IconSkin.h"

#include "rt/core/Class.h"
#include "tk/primitives/BitmapImage.h"
#include "tk/text/Label.h"

namespace os::ui::skin {

RT_DEFINE_CLASS(IconSkin, "os.ui.skin::IconSkin", b)
{
    b.base<ImageSkin>()
        .property("labelDisplay", &IconSkin::labelDisplay)
        .staticMethod("getText", [](const rt::ValueList& args) {
            return IconSkin::getText(args.empty() ? rt::Value() : args.front());
        });
}

IconSkin::IconSkin() = default;

IconSkin::~IconSkin() = default;

rt::Value IconSkin::getText(const rt::Value& value)
{
    // The number passes through a 32-bit integer before the cut to 16 bits, so 65 gives "A" and
    // 65601 (65536 + 65) gives "A" as well.
    if (value.isNumber())
        return rt::Value(
            QString(QChar(static_cast<char16_t>(static_cast<std::uint32_t>(rt::toInt32(value.toNumber()))))));
    if (value.isString())
        return value;
    return rt::Value::null();
}

void IconSkin::createChildren()
{
    ImageSkin::createChildren();
    m_labelDisplay = rt::make<tk::Label>();
    m_labelDisplay->setId(QStringLiteral("labelDisplay"));
    m_labelDisplay->setStyle(QStringLiteral("textAlign"), QStringLiteral("center"));
    m_labelDisplay->setStyle(QStringLiteral("verticalAlign"), QStringLiteral("middle"));
    m_labelDisplay->setMaxDisplayedLines(1);
    m_labelDisplay->setLeft(0);
    m_labelDisplay->setRight(0);
    m_labelDisplay->setTop(0);
    m_labelDisplay->setBottom(0);
    // Taking the picture's own index pushes the picture up: with the background at 0 and the
    // picture at 1, the label lands at 1 and the picture moves to 2.
    addElementAt(m_labelDisplay, getElementIndex(imageDisplay()));
}

} // namespace os::ui::skin
