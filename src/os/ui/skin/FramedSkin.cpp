/*
 * Makes the shadow, border, background, title bar and masks that window-like skins share, and
 * leaves the middle to the subclass. `createChildren` builds from back to front, calls `fillFrame`
 * once `contents` and the title bar exist, then adds the top mask and hooks the control bar into
 * its states. The bottom group and its mask are made by callbacks on the first entry into such a
 * state, so their members are null before that. `placeFrame` and `shapeCorners` are meant for the
 * subclass's redraw and need the children to be made already.
 */
#include "os/ui/skin/FramedSkin.h"

#include "rt/core/Class.h"
#include "tk/graphics/SolidColor.h"
#include "tk/graphics/SolidColorStroke.h"
#include "tk/layouts/HorizontalLayout.h"
#include "tk/layouts/VerticalLayout.h"
#include "tk/primitives/Rect.h"
#include "tk/primitives/RectangularDropShadow.h"
#include "tk/states/AddItems.h"
#include "tk/states/State.h"

namespace os::ui::skin {

RT_DEFINE_CLASS(FramedSkin, "os.ui.skin::FramedSkin", b)
{
    b.base<tk::Skin>()
        .property("dropShadow", &FramedSkin::dropShadow)
        .property("border", &FramedSkin::border)
        .property("borderStroke", &FramedSkin::borderStroke)
        .property("background", &FramedSkin::background)
        .property("backgroundFill", &FramedSkin::backgroundFill)
        .property("contents", &FramedSkin::contents)
        .property("topGroup", &FramedSkin::topGroup)
        .property("topGroupMask", &FramedSkin::topGroupMask)
        .property("topMaskRect", &FramedSkin::topMaskRect)
        .property("tbFill", &FramedSkin::tbFill)
        .property("tbHilite", &FramedSkin::tbHilite)
        .property("tbDiv", &FramedSkin::tbDiv)
        .property("bottomGroup", &FramedSkin::bottomGroup)
        .property("controlBarGroup", &FramedSkin::controlBarGroup)
        .property("bottomGroupMask", &FramedSkin::bottomGroupMask)
        .property("bottomMaskRect", &FramedSkin::bottomMaskRect);
}

namespace {
constexpr std::uint32_t BORDER_COLOR = 0x999999;
constexpr std::uint32_t BACKGROUND_COLOR = 0xFFFFFF;
constexpr std::uint32_t TITLE_BAR_COLOR = 0xE8E8E8;
constexpr double SHADOW_ALPHA = 0.3;
constexpr double SHADOW_DISTANCE = 3;
constexpr double SHADOW_BLUR = 8;
constexpr double GAP = 8;

// Makes a part that covers its parent, with all four edges at 0. `placeFrame` later moves these
// edges for the background and the contents.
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

std::shared_ptr<tk::Rect> strip(const QString& id, std::uint32_t color, double alpha)
{
    auto rect = rt::make<tk::Rect>();
    rect->setId(id);
    rect->setLeft(0);
    rect->setRight(0);
    rect->setHeight(1);
    rect->setFill(rt::make<tk::SolidColor>(color, alpha));
    return rect;
}

// The shape fills its group, so `placeFrame` only has to move the group. The caller keeps the
// shape to round its corners later, which cuts the masked group to the same outline.
tk::GroupPtr maskGroup(const QString& id, const std::shared_ptr<tk::Rect>& shape, const QString& shapeId)
{
    auto group = rt::make<tk::Group>();
    group->setId(id);
    // Over the contents but never painted there: it must not take their taps.
    group->setMouseEnabled(false);
    group->setMouseChildren(false);
    shape->setId(shapeId);
    shape->setLeft(0);
    shape->setRight(0);
    shape->setTop(0);
    shape->setBottom(0);
    // The colour itself is never seen; the fill gives the mask its solid area.
    shape->setFill(rt::make<tk::SolidColor>(0x000000));
    group->addElement(shape);
    return group;
}
} // namespace

FramedSkin::FramedSkin() = default;
FramedSkin::~FramedSkin() = default;

// By default nothing is added. The title bar then has no parent, because `createChildren` leaves
// placing it to the subclass.
void FramedSkin::fillFrame(tk::Group& /*outer*/) {}

// Asked right after `fillFrame`, so an override can return an element made there. Null means that
// the bottom group gets no anchor.
tk::IVisualElementPtr FramedSkin::controlBarAnchor() const
{
    return nullptr;
}

// Tests the end of the name and is case-sensitive: "normalWithControlBar" passes, "normal" does
// not. A subclass's control-bar states must follow this naming to get the bottom group.
bool FramedSkin::withControlBar(const QString& state)
{
    return state.endsWith(QStringLiteral("WithControlBar"));
}

void FramedSkin::createChildren()
{
    tk::Skin::createChildren();
    m_dropShadow = spanning<tk::RectangularDropShadow>(QStringLiteral("dropShadow"));
    m_dropShadow->setShadowAlpha(SHADOW_ALPHA);
    m_dropShadow->setDistance(SHADOW_DISTANCE);
    m_dropShadow->setBlurX(SHADOW_BLUR);
    m_dropShadow->setBlurY(SHADOW_BLUR);
    addElement(m_dropShadow);

    m_outer = spanning<tk::Group>(QString());
    addElement(m_outer);
    m_border = spanning<tk::Rect>(QStringLiteral("border"));
    m_borderStroke = rt::make<tk::SolidColorStroke>(BORDER_COLOR, 1, 1);
    m_border->setStroke(m_borderStroke);
    // Lies behind the background, so the stroke shows only where `placeFrame` insets the
    // background from the edge.
    m_outer->addElement(m_border);
    m_background = spanning<tk::Rect>(QStringLiteral("background"));
    m_backgroundFill = rt::make<tk::SolidColor>(BACKGROUND_COLOR);
    m_background->setFill(m_backgroundFill);
    m_outer->addElement(m_background);

    m_contents = spanning<tk::Group>(QStringLiteral("contents"));
    auto stack = rt::make<tk::VerticalLayout>();
    stack->setGap(0);
    // Stretches the children to the full width, which is why the title bar and the bottom group
    // set no width of their own.
    stack->setHorizontalAlign(QStringLiteral("justify"));
    m_contents->setLayout(stack);
    m_outer->addElement(m_contents);

    // Built here but not added to `contents`: the subclass decides in `fillFrame` where the title
    // bar goes. The fill is added first so that highlight and divider are drawn over it.
    m_topGroup = rt::make<tk::Group>();
    m_topGroup->setId(QStringLiteral("topGroup"));
    m_topGroup->setHeight(TITLE_BAR_HEIGHT);
    m_tbFill = spanning<tk::Rect>(QStringLiteral("tbFill"));
    m_tbFill->setFill(rt::make<tk::SolidColor>(TITLE_BAR_COLOR));
    m_topGroup->addElement(m_tbFill);
    m_tbHilite = strip(QStringLiteral("tbHilite"), 0xFFFFFF, 0.5);
    m_tbHilite->setTop(0);
    m_topGroup->addElement(m_tbHilite);
    m_tbDiv = strip(QStringLiteral("tbDiv"), BORDER_COLOR, 1);
    m_tbDiv->setBottom(0);
    m_topGroup->addElement(m_tbDiv);

    // The place of this call matters. The subclass uses `contents` and the title bar, so both must
    // exist, and whatever it adds to the outer group has to end up under the masks.
    fillFrame(*m_outer);

    m_topMaskRect = rt::make<tk::Rect>();
    m_topGroupMask = maskGroup(QStringLiteral("topGroupMask"), m_topMaskRect, QStringLiteral("topMaskRect"));
    m_outer->addElement(m_topGroupMask);
    m_topGroup->setMask(m_topGroupMask);
    // Has to be last: the anchor comes from `fillFrame`, and the bottom mask is positioned after
    // the top one.
    addControlBarToItsStates();
}

void FramedSkin::addControlBarToItsStates()
{
    // Made on the first entry into a control-bar state, taken out on leaving
    // one, put back on the next: the bottom group after the subclass's
    // anchor, its mask right after the top one.
    const auto anchor = std::dynamic_pointer_cast<rt::Object>(controlBarAnchor());
    // One override object serves all control-bar states. Going from "normalWithControlBar" to
    // "disabledWithControlBar" therefore keeps the same bottom group and its buttons.
    auto bottom = rt::make<tk::AddItems>(
        [this] {
            m_bottomGroup = rt::make<tk::Group>();
            m_bottomGroup->setId(QStringLiteral("bottomGroup"));
            m_controlBarGroup = rt::make<tk::Group>();
            m_controlBarGroup->setId(QStringLiteral("controlBarGroup"));
            auto row = rt::make<tk::HorizontalLayout>();
            row->setGap(GAP);
            row->setHorizontalAlign(QStringLiteral("center"));
            row->setVerticalAlign(QStringLiteral("middle"));
            m_controlBarGroup->setLayout(row);
            // Fills the bottom group in both directions, so the centred row sits in the middle of
            // the bar.
            m_controlBarGroup->setPercentWidth(100);
            m_controlBarGroup->setPercentHeight(100);
            m_bottomGroup->addElement(m_controlBarGroup);
            return m_bottomGroup;
        },
        tk::OverrideTarget(m_contents), tk::AddItems::Position::After,
        anchor ? tk::OverrideTarget(anchor) : tk::OverrideTarget());
    auto bottomMask = rt::make<tk::AddItems>(
        [this] {
            m_bottomMaskRect = rt::make<tk::Rect>();
            m_bottomGroupMask =
                maskGroup(QStringLiteral("bottomGroupMask"), m_bottomMaskRect, QStringLiteral("bottomMaskRect"));
            // Relies on the bottom group having been made by the other override.
            m_bottomGroup->setMask(m_bottomGroupMask);
            return m_bottomGroupMask;
        },
        tk::OverrideTarget(m_outer), tk::AddItems::Position::After, tk::OverrideTarget(m_topGroupMask));
    // Looks only at the states present now, so a subclass has to set its states before the
    // children are made, for example in its constructor.
    for (const tk::StatePtr& state : states())
        if (withControlBar(state->name())) {
            // The group goes in before the mask, whose callback uses `m_bottomGroup`.
            state->addOverride(bottom);
            state->addOverride(bottomMask);
        }
}

// With an inset of 1 and a top height of 32, background and contents run from 1 to 1 short of each
// far edge, and the top mask covers 1 to 33 from the top. The border keeps its full size, so it
// shows around them.
void FramedSkin::placeFrame(double inset, double topHeight)
{
    for (const tk::UIComponentPtr& part : std::initializer_list<tk::UIComponentPtr>{m_background, m_contents}) {
        part->setLeft(inset);
        part->setRight(inset);
        part->setTop(inset);
        part->setBottom(inset);
    }
    // The masks lie where their groups lie.
    m_topGroupMask->setLeft(inset);
    m_topGroupMask->setRight(inset);
    m_topGroupMask->setTop(inset);
    m_topGroupMask->setHeight(topHeight);
    // Null until a control-bar state was first entered. The mask is made after the bottom group,
    // so this test also covers the use of `m_bottomGroup` below.
    if (m_bottomGroupMask) {
        m_bottomGroupMask->setLeft(inset);
        m_bottomGroupMask->setRight(inset);
        m_bottomGroupMask->setBottom(inset);
        // The bar has no fixed height. The mask takes the group's preferred one, so it must be set
        // again whenever the bar's contents change size.
        m_bottomGroupMask->setHeight(m_bottomGroup->getPreferredBoundsHeight());
    }
}

// With a radius of 6 and no control bar the corners become 6, 6, 0 and 0; with a bar all four are
// 6. The bottom values are written even when 0, which squares corners left rounded by an earlier
// call.
void FramedSkin::shapeCorners(tk::Rect& rect, double radius, bool roundBottom)
{
    const double bottom = roundBottom ? radius : 0;
    rect.setTopLeftRadiusX(radius);
    rect.setTopRightRadiusX(radius);
    rect.setBottomRightRadiusX(bottom);
    rect.setBottomLeftRadiusX(bottom);
}

// The same rule for the shadow, which has its own corner properties. Call it with the values used
// for the border, or the shadow's outline will not match the frame.
void FramedSkin::shapeCorners(tk::RectangularDropShadow& shadow, double radius, bool roundBottom)
{
    const double bottom = roundBottom ? radius : 0;
    shadow.setTlRadius(radius);
    shadow.setTrRadius(radius);
    shadow.setBrRadius(bottom);
    shadow.setBlRadius(bottom);
}

} // namespace os::ui::skin
