/*
 * Sizes a text box to its message, within the parent's width, and centres the notice over its
 * parent on each redraw. The message is copied into the label at commit, measuring derives the box
 * from the label, and the redraw gives the label its real width. That width can change the wrapped
 * height, which sends the skin back to measuring. The notice is found by casting the host
 * component, so with any other host the text and position are left alone.
 */
#include "os/ui/skin/NoticeSkin.h"

#include "os/ui/window/Notice.h"
#include "rt/core/Class.h"
#include "tk/containers/Group.h"
#include "tk/display/StageRoot.h"
#include "tk/graphics/SolidColor.h"
#include "tk/graphics/SolidColorStroke.h"
#include "tk/primitives/Rect.h"
#include "tk/primitives/RectangularDropShadow.h"
#include "tk/states/State.h"
#include "tk/text/Label.h"

#include <cmath>

namespace os::ui::skin {

RT_DEFINE_CLASS(NoticeSkin, "os.ui.skin::NoticeSkin", b)
{
    b.base<tk::Skin>()
        .property("dropShadow", &NoticeSkin::dropShadow)
        .property("background", &NoticeSkin::background)
        .property("bgRectFill", &NoticeSkin::bgRectFill)
        .property("bgRectStroke", &NoticeSkin::bgRectStroke)
        .property("labelDisplay", &NoticeSkin::labelDisplay)
        .property("contentGroup", &NoticeSkin::contentGroup);
}

namespace {
constexpr std::uint32_t BOX_COLOR = 0x000000;
constexpr double BOX_ALPHA = 0.7;
constexpr std::uint32_t TEXT_COLOR = 0xFFFFFF;
constexpr double PADDING_X = 16;
constexpr double PADDING_Y = 8;

// Gives null when there is no host or the host is not a Notice, so callers test the result.
const window::Notice* noticeOf(const tk::Skin& skin)
{
    return dynamic_cast<const window::Notice*>(skin.hostComponent());
}

// Pins all four edges at 0, so the part takes the size of the container it is added to.
template <class Part>
std::shared_ptr<Part> spanning(const QString& id)
{
    auto part = rt::make<Part>();
    part->setId(id);
    part->setLeft(0);
    part->setRight(0);
    part->setTop(0);
    part->setBottom(0);
    return part;
}
} // namespace

NoticeSkin::NoticeSkin()
{
    setStates({rt::make<tk::State>(QStringLiteral("normal")), rt::make<tk::State>(QStringLiteral("disabled")),
               rt::make<tk::State>(QStringLiteral("closed"))});
    setMinWidth(MIN_WIDTH);
    setMinHeight(MIN_HEIGHT);
    // Covers the skin and its children only; createChildren does the same for the host component.
    setMouseEnabled(false);
    setMouseChildren(false);
}

NoticeSkin::~NoticeSkin() = default;

void NoticeSkin::createChildren()
{
    tk::Skin::createChildren();
    m_dropShadow = spanning<tk::RectangularDropShadow>(QStringLiteral("dropShadow"));
    // Stays hidden until the first redraw has read "dropShadowVisible".
    m_dropShadow->setVisible(false);
    addElement(m_dropShadow);

    m_box = spanning<tk::Group>(QString());
    addElement(m_box);
    m_background = spanning<tk::Rect>(QStringLiteral("background"));
    m_bgRectFill = rt::make<tk::SolidColor>(BOX_COLOR, BOX_ALPHA);
    m_background->setFill(m_bgRectFill);
    // The outline is there for the theme's styles; by default it shows nothing.
    m_bgRectStroke = rt::make<tk::SolidColorStroke>(BOX_COLOR, 1, 0);
    m_background->setStroke(m_bgRectStroke);
    m_box->addElement(m_background);

    m_labelDisplay = rt::make<tk::Label>();
    m_labelDisplay->setId(QStringLiteral("labelDisplay"));
    m_labelDisplay->setStyle(QStringLiteral("color"), TEXT_COLOR);
    m_labelDisplay->setStyle(QStringLiteral("textAlign"), QStringLiteral("center"));
    m_labelDisplay->setStyle(QStringLiteral("verticalAlign"), QStringLiteral("middle"));
    // Placed by hand in updateDisplayList.
    m_labelDisplay->setIncludeInLayout(false);
    m_box->addElement(m_labelDisplay);

    m_contentGroup = spanning<tk::Group>(QStringLiteral("contentGroup"));
    m_box->addElement(m_contentGroup);

    // Components answer a tap anywhere in their box: the notice lets it
    // through to the screen beneath, as a toast that draws only this skin should.
    if (tk::SkinnableComponent* host = hostComponent()) {
        host->setMouseEnabled(false);
        host->setMouseChildren(false);
    }
}

void NoticeSkin::initializationComplete()
{
    tk::Skin::initializationComplete();
    // The text styles given to the notice reach the label through the skin.
    m_labelDisplay->setStyleName(toValue());
}

void NoticeSkin::commitProperties()
{
    tk::Skin::commitProperties();
    if (const window::Notice* notice = noticeOf(*this))
        m_labelDisplay->setText(notice->message());
}

// The empty rectangle means that there is nothing to fit into: measure then falls back to the
// default maximum width, and updateDisplayList does not move the notice.
QRectF NoticeSkin::parentArea() const
{
    const window::Notice* notice = noticeOf(*this);
    const tk::DisplayObjectPtr parent = notice ? notice->popupParent() : nullptr;
    if (!parent)
        return {};
    // The stage is taken from (0, 0) at its stage size. For any other parent the origin is mapped
    // to global coordinates, while its width and height are used as they are.
    if (const auto* stage = dynamic_cast<const tk::StageRoot*>(parent.get()))
        return QRectF(0, 0, stage->stageWidth(), stage->stageHeight());
    return QRectF(parent->localToGlobal(QPointF(0, 0)), QSizeF(parent->width(), parent->height()));
}

double NoticeSkin::boxHeight() const
{
    // A label 17 high gives 17 + 16 = 33; one 10 high gives 26, which is raised to 30. Both
    // measure and the redraw use this sum, so their heights can be compared directly.
    return std::ceil(std::max(m_labelDisplay->getPreferredBoundsHeight() + 2 * PADDING_Y, MIN_HEIGHT));
}

void NoticeSkin::measure()
{
    tk::Skin::measure();
    const QRectF area = parentArea();
    // With a parent 320 wide the limit is 280: a label of 200 gives 232, one of 400 gives 432 and
    // is cut to 280, and one of 60 gives 92 and is raised to 131. The minimum is applied last, so
    // it wins over the limit when the parent is narrower than 171.
    const double widest = area.isEmpty() ? tk::UIComponent::DEFAULT_MAX_WIDTH : area.width() - 2 * SIDE_MARGIN;
    const double width = std::min(m_labelDisplay->getPreferredBoundsWidth() + 2 * PADDING_X, widest);
    setMeasuredWidth(std::ceil(std::max(width, MIN_WIDTH)));
    setMeasuredHeight(boxHeight());
    setMeasuredMinWidth(MIN_WIDTH);
    setMeasuredMinHeight(MIN_HEIGHT);
}

void NoticeSkin::updateDisplayList(double width, double height)
{
    m_dropShadow->setVisible(getStyle(QStringLiteral("dropShadowVisible")).toBoolean());
    const rt::Value radiusStyle = getStyle(QStringLiteral("cornerRadius"));
    // An unset radius always counts as changed.
    if (!radiusStyle.isNumber() || m_cornerRadius != radiusStyle.toNumber()) {
        const double radius = radiusStyle.isNumber() ? radiusStyle.toNumber() : DEFAULT_CORNER_RADIUS;
        // Only a numeric style is remembered. Once the style is unset the record is empty, so the
        // next number is applied even if it equals the default of 6.
        m_cornerRadius = radiusStyle.isNumber() ? std::optional(radius) : std::nullopt;
        m_dropShadow->setTlRadius(radius);
        m_dropShadow->setTrRadius(radius);
        m_dropShadow->setBrRadius(radius);
        m_dropShadow->setBlRadius(radius);
        m_background->setRadiusX(radius);
        m_background->setRadiusY(radius);
    }
    tk::Skin::updateDisplayList(width, height);
    // A width of 131 leaves 131 - 32 = 99 for the text; a width below 32 gives 0 and not a
    // negative size.
    const double labelWidth = std::max(0.0, width - 2 * PADDING_X);
    m_labelDisplay->setLayoutBoundsSize(labelWidth, m_labelDisplay->getPreferredBoundsHeight());
    // The height is read after the label has been sized: in a skin 50 high, a label 18 high starts
    // at 16.
    m_labelDisplay->setLayoutBoundsPosition(PADDING_X, std::round((height - m_labelDisplay->height()) / 2));
    // The label sits in the inner group, out of its layout: a label that
    // wraps at this width asks the skin, not that group, for a new height.
    if (boxHeight() != measuredHeight())
        invalidateSize();

    // The notice sets no position of its own: the skin centres it over its parent.
    auto* notice = dynamic_cast<window::Notice*>(hostComponent());
    // A notice of 200 by 40 over a parent of 320 by 480 at the origin moves to (60, 220). This
    // repeats on each redraw, so a position set from elsewhere is overwritten while there is a
    // parent area.
    const QRectF area = parentArea();
    if (notice && !area.isEmpty())
        notice->move(std::round(area.x() + (area.width() - width) / 2),
                     std::round(area.y() + (area.height() - height) / 2));
}

} // namespace os::ui::skin
