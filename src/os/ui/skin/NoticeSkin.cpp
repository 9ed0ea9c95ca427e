#include "os/ui/skin/NoticeSkin.h"

#include "os/ui/skin/SkinStyles.h"
#include "os/ui/window/Notice.h"
#include "rt/core/Class.h"
#include "tk/display/StageRoot.h"
#include "tk/graphics/Graphics.h"
#include "tk/states/State.h"
#include "tk/text/Label.h"

#include <cmath>

namespace os::ui::skin {

RT_DEFINE_CLASS(NoticeSkin, "os.ui.skin::NoticeSkin", b)
{
    b.base<tk::Skin>().property("labelDisplay", &NoticeSkin::labelDisplay);
}

namespace {
constexpr std::uint32_t BOX_COLOR = 0x000000;
constexpr double BOX_ALPHA = 0.7;
constexpr std::uint32_t TEXT_COLOR = 0xFFFFFF;
constexpr double CORNER_RADIUS = 6;
constexpr double PADDING_X = 16;
constexpr double PADDING_Y = 8;

const window::Notice* noticeOf(const tk::Skin& skin)
{
    return dynamic_cast<const window::Notice*>(skin.hostComponent());
}
} // namespace

NoticeSkin::NoticeSkin()
{
    setStates({rt::make<tk::State>(QStringLiteral("normal")), rt::make<tk::State>(QStringLiteral("disabled")),
               rt::make<tk::State>(QStringLiteral("closed"))});
    setMouseEnabled(false);
    setMouseChildren(false);
}

NoticeSkin::~NoticeSkin() = default;

void NoticeSkin::createChildren()
{
    tk::Skin::createChildren();
    m_labelDisplay = rt::make<tk::Label>();
    m_labelDisplay->setId(QStringLiteral("labelDisplay"));
    m_labelDisplay->setStyle(QStringLiteral("color"), TEXT_COLOR);
    m_labelDisplay->setStyle(QStringLiteral("textAlign"), QStringLiteral("center"));
    m_labelDisplay->setStyle(QStringLiteral("verticalAlign"), QStringLiteral("middle"));
    addElement(m_labelDisplay);
    // Components answer a tap anywhere in their box: the notice lets it
    // through to the screen beneath, as a toast that draws only this skin should.
    if (tk::SkinnableComponent* host = hostComponent()) {
        host->setMouseEnabled(false);
        host->setMouseChildren(false);
    }
}

void NoticeSkin::commitProperties()
{
    tk::Skin::commitProperties();
    if (const window::Notice* notice = noticeOf(*this))
        m_labelDisplay->setText(notice->message());
}

QRectF NoticeSkin::parentArea() const
{
    const window::Notice* notice = noticeOf(*this);
    const tk::DisplayObjectPtr parent = notice ? notice->popupParent() : nullptr;
    if (!parent)
        return {};
    if (const auto* stage = dynamic_cast<const tk::StageRoot*>(parent.get()))
        return QRectF(0, 0, stage->stageWidth(), stage->stageHeight());
    return QRectF(parent->localToGlobal(QPointF(0, 0)), QSizeF(parent->width(), parent->height()));
}

void NoticeSkin::measure()
{
    tk::Skin::measure();
    const QRectF area = parentArea();
    const double widest = area.isEmpty() ? tk::UIComponent::DEFAULT_MAX_WIDTH : area.width() - 2 * SIDE_MARGIN;
    const double width = std::min(m_labelDisplay->getPreferredBoundsWidth() + 2 * PADDING_X, widest);
    setMeasuredWidth(std::ceil(std::max(width, MIN_WIDTH)));
    setMeasuredHeight(std::ceil(std::max(m_labelDisplay->getPreferredBoundsHeight() + 2 * PADDING_Y, MIN_HEIGHT)));
    setMeasuredMinWidth(MIN_WIDTH);
    setMeasuredMinHeight(MIN_HEIGHT);
}

void NoticeSkin::updateDisplayList(double width, double height)
{
    // The label is placed by hand below.
    tk::UIComponent::updateDisplayList(width, height);
    graphics().clear();
    graphics().beginFill(colorStyle(*this, QStringLiteral("backgroundColor"), BOX_COLOR),
                         numberStyle(*this, QStringLiteral("backgroundAlpha"), BOX_ALPHA));
    graphics().drawRoundRect(0, 0, width, height, 2 * CORNER_RADIUS, 2 * CORNER_RADIUS);
    graphics().endFill();
    const double labelWidth = std::max(0.0, width - 2 * PADDING_X);
    m_labelDisplay->setLayoutBoundsSize(labelWidth, m_labelDisplay->getPreferredBoundsHeight());
    m_labelDisplay->setLayoutBoundsPosition(PADDING_X, std::round((height - m_labelDisplay->height()) / 2));

    // The notice sets no position of its own: the skin centres it over its parent.
    auto* notice = dynamic_cast<window::Notice*>(hostComponent());
    const QRectF area = parentArea();
    if (notice && !area.isEmpty())
        notice->move(std::round(area.x() + (area.width() - width) / 2),
                     std::round(area.y() + (area.height() - height) / 2));
}

void NoticeSkin::stateChanged(const QString& oldState, const QString& newState, bool recursive)
{
    tk::Skin::stateChanged(oldState, newState, recursive);
    setAlpha(newState == QStringLiteral("disabled") ? 0.5 : 1);
}

} // namespace os::ui::skin
