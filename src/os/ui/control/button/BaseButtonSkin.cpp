#include "os/ui/control/button/BaseButtonSkin.h"

#include "os/ui/control/Button.h"
#include "os/ui/control/Icon.h"
#include "os/ui/layout/LabelAndIconLayout.h"
#include "os/ui/util/DpiUtil.h"
#include "rt/core/Class.h"
#include "tk/primitives/BitmapImage.h"
#include "tk/states/State.h"
#include "tk/text/Label.h"

#include <cmath>

namespace os::ui::control::button {

RT_DEFINE_CLASS(BaseButtonSkin, "os.ui.control.button::BaseButtonSkin", b)
{
    b.base<tk::Skin>()
        .property("labelDisplay", &BaseButtonSkin::labelDisplay)
        .property("iconDisplay", &BaseButtonSkin::iconDisplay)
        .property("iconElement", &BaseButtonSkin::iconElement);
}

namespace {
const QString ICON = QStringLiteral("icon");
const QString ICON_ELEMENT = QStringLiteral("iconElement");
const QString ICON_DISPLAY = QStringLiteral("iconDisplay");

bool isLayoutStyle(const QString& name)
{
    static const QStringList names = {QStringLiteral("iconPlacement"), QStringLiteral("gap"),
                                      QStringLiteral("paddingLeft"),   QStringLiteral("paddingRight"),
                                      QStringLiteral("paddingTop"),    QStringLiteral("paddingBottom")};
    return names.contains(name);
}

// A glyph description: a value whose `text` is set.
bool describesGlyph(const rt::Value& icon)
{
    if (!icon.isObject())
        return false;
    const rt::Value text = icon.get(QStringLiteral("text"));
    return !text.isNullish() && !text.toString().isEmpty();
}
} // namespace

BaseButtonSkin::BaseButtonSkin()
{
    setStates({rt::make<tk::State>(QStringLiteral("up")), rt::make<tk::State>(QStringLiteral("over")),
               rt::make<tk::State>(QStringLiteral("down")), rt::make<tk::State>(QStringLiteral("disabled"))});
}

BaseButtonSkin::~BaseButtonSkin() = default;

QSizeF BaseButtonSkin::minimumSizeFor(double dpi)
{
    if (dpi == 640)
        return {128, 172};
    if (dpi == 480)
        return {96, 130};
    if (dpi == 320)
        return {64, 86};
    if (dpi == 240)
        return {48, 65};
    if (dpi == 120)
        return {24, 33};
    return {32, 43};
}

void BaseButtonSkin::createChildren()
{
    tk::Skin::createChildren();
    m_iconGroup = rt::make<tk::Group>();
    m_iconGroup->setId(QStringLiteral("iconGroup"));
    m_iconGroup->setLeft(0);
    m_iconGroup->setRight(0);
    m_iconGroup->setTop(0);
    m_iconGroup->setBottom(0);
    addElement(m_iconGroup);
    m_labelDisplay = rt::make<tk::Label>();
    m_labelDisplay->setId(QStringLiteral("labelDisplay"));
    m_labelDisplay->setMaxDisplayedLines(1);
    m_labelDisplay->setStyle(QStringLiteral("verticalAlign"), QStringLiteral("middle"));
    m_iconGroup->addElement(m_labelDisplay);
    applyLayout();
}

void BaseButtonSkin::styleChanged(const QString& styleProp)
{
    tk::Skin::styleChanged(styleProp);
    if (styleProp.isEmpty() || styleProp == ICON) {
        m_iconChanged = true;
        invalidateProperties();
    }
    if (styleProp.isEmpty() || isLayoutStyle(styleProp))
        invalidateProperties();
}

void BaseButtonSkin::commitProperties()
{
    tk::Skin::commitProperties();
    if (!m_iconGroup)
        return;
    if (m_iconChanged) {
        m_iconChanged = false;
        buildIcon();
    }
    applyLayout();
}

void BaseButtonSkin::buildIcon()
{
    tk::SkinnableComponent* host = hostComponent();
    const rt::Value icon = getStyle(ICON);
    if (m_iconElement) {
        if (m_iconElement->parent() == m_iconGroup.get())
            m_iconGroup->removeElement(m_iconElement);
        if (host)
            host->forgetSkinParts(m_iconElement.get());
    }
    m_iconElement = nullptr;
    m_iconDisplay = nullptr;
    if (auto element = icon.as<tk::UIComponent>()) {
        m_iconElement = element;
    } else if (describesGlyph(icon)) {
        auto glyph = rt::make<Icon>();
        glyph->setSource(icon);
        m_iconElement = glyph;
    } else if (!icon.isNullish()) {
        m_iconDisplay = rt::make<tk::BitmapImage>();
        m_iconDisplay->setId(ICON_DISPLAY);
        m_iconDisplay->setSource(icon);
        m_iconElement = m_iconDisplay;
    }
    if (m_iconElement) {
        const QString placement = getStyle(QStringLiteral("iconPlacement")).toString();
        const bool after = placement == QLatin1String("right") || placement == QLatin1String("bottom");
        m_iconGroup->addElementAt(m_iconElement, after ? m_iconGroup->numElements() : 0);
        registerPart(ICON_ELEMENT, m_iconElement);
    }
    if (host)
        host->findMissingSkinParts();
    invalidateSize();
}

void BaseButtonSkin::applyLayout()
{
    const auto* button = dynamic_cast<const control::Button*>(hostComponent());
    tk::LayoutBasePtr layout = button ? button->layout() : nullptr;
    if (!layout) {
        if (!m_ownLayout)
            m_ownLayout = rt::make<layout::LabelAndIconLayout>();
        auto* own = static_cast<layout::LabelAndIconLayout*>(m_ownLayout.get());
        const auto number = [this](const char* name, double fallback) {
            const rt::Value v = getStyle(QString::fromLatin1(name));
            return v.isNumber() ? v.toNumber() : fallback;
        };
        using layout::LabelAndIconLayout;
        own->setGap(number("gap", LabelAndIconLayout::GAP));
        own->setPaddingLeft(number("paddingLeft", LabelAndIconLayout::PADDING_X));
        own->setPaddingRight(number("paddingRight", LabelAndIconLayout::PADDING_X));
        own->setPaddingTop(number("paddingTop", LabelAndIconLayout::PADDING_Y));
        own->setPaddingBottom(number("paddingBottom", LabelAndIconLayout::PADDING_Y));
        const QString placement = getStyle(QStringLiteral("iconPlacement")).toString();
        own->setIconPlacement(placement.isEmpty() ? QStringLiteral("left") : placement);
        layout = m_ownLayout;
    }
    if (m_iconGroup->layout() != layout)
        m_iconGroup->setLayout(layout);
}

void BaseButtonSkin::measure()
{
    if (m_labelDisplay)
        m_labelDisplay->setIncludeInLayout(!m_labelDisplay->text().isEmpty());
    tk::Skin::measure();
    const QSizeF least = minimumSizeFor(util::DpiUtil::applicationDPI());
    setMeasuredWidth(std::max(measuredWidth(), least.width()));
    setMeasuredHeight(std::max(measuredHeight(), least.height()));
}

} // namespace os::ui::control::button
