#include "os/ui/skin/ActionBarSkin.h"

#include "os/kernel/Kernel.h"
#include "rt/core/Class.h"
#include "tk/graphics/Graphics.h"
#include "tk/styles/StyleManager.h"

namespace os::ui::skin {

RT_DEFINE_CLASS(ActionBarSkin, "os.ui.skin::ActionBarSkin", b)
{
    b.base<tk::ActionBarSkin>().property("contentGroup", &ActionBarSkin::contentGroup);
}

ActionBarSkin::ActionBarSkin() = default;

ActionBarSkin::~ActionBarSkin() = default;

void ActionBarSkin::createChildren()
{
    tk::ActionBarSkin::createChildren();
    m_contentGroup = rt::make<tk::Group>();
    m_contentGroup->setId(QStringLiteral("contentGroup"));
    // The toolkit's look places the parts itself.
    m_contentGroup->setLayout(nullptr);
    for (const char* name : {"navigationGroup", "titleGroup", "titleDisplay", "actionGroup"}) {
        const QString id = QString::fromLatin1(name);
        const auto part = std::dynamic_pointer_cast<tk::UIComponent>(findById(id));
        if (!part)
            continue;
        removeElement(part);
        m_contentGroup->addElement(part);
        // Found here first, never in an element that the bar shows.
        registerPart(id, part);
    }
    addElement(m_contentGroup);
    registerPart(QStringLiteral("contentGroup"), m_contentGroup);
}

double ActionBarSkin::statusBarHeight() const
{
    if (kernel::Kernel::os() != kernel::Kernel::IOS)
        return 0;
    const rt::Value height = getStyle(QStringLiteral("statusBarHeight"));
    return height.isNumber() ? height.toNumber() : 0;
}

void ActionBarSkin::measure()
{
    tk::ActionBarSkin::measure();
    const double top = statusBarHeight();
    setMeasuredHeight(measuredHeight() + top);
    setMeasuredMinHeight(measuredMinHeight() + top);
}

void ActionBarSkin::updateDisplayList(double width, double height)
{
    const double top = statusBarHeight();
    tk::ActionBarSkin::updateDisplayList(width, std::max(0.0, height - top));
    m_contentGroup->setLayoutBoundsSize(width, std::max(0.0, height - top));
    m_contentGroup->setLayoutBoundsPosition(0, top);
    if (top <= 0)
        return;
    // The toolkit's look filled the bar's height less the status bar; the
    // background covers the whole bar.
    std::uint32_t color = tk::StyleManager::getColorName(getStyle(QStringLiteral("backgroundColor")));
    if (color == tk::StyleManager::NOT_A_COLOR)
        color = DEFAULT_COLOR;
    graphics().beginFill(color, 1.0);
    graphics().drawRect(0, std::max(0.0, height - top), width, top);
    graphics().endFill();
}

} // namespace os::ui::skin
