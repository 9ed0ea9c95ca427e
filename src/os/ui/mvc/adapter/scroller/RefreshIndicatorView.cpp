/*
 * Builds a fixed-height strip from an icon group and a label in a centred row, and gives it two
 * view states that differ in arrow and text. The constructor does this in a fixed order: layout
 * and children first, then the states, whose overrides point at those children, then the starting
 * state. Afterwards a change of the current state is enough to swap both icon and text.
 */
#include "os/ui/mvc/adapter/scroller/RefreshIndicatorView.h"

#include "os/ui/control/Icon.h"
#include "rt/core/Class.h"
#include "tk/layouts/HorizontalLayout.h"
#include "tk/states/AddItems.h"
#include "tk/states/SetProperty.h"
#include "tk/states/State.h"
#include "tk/text/Fonts.h"
#include "tk/text/Label.h"

namespace os::ui::mvc::adapter::scroller {

RT_DEFINE_CLASS(RefreshIndicatorView, "os.ui.mvc.adapter.scroller::RefreshIndicatorView", b)
{
    b.base<tk::Group>()
        .property("indicatorGroup", &RefreshIndicatorView::indicatorGroup)
        .property("indicatorLabel", &RefreshIndicatorView::indicatorLabel);
}

namespace {

constexpr double ICON_SIZE = 16;
constexpr int TEXT_COLOR = 0x666666;
// The icon font's arrows: down (pull further), up (let go).
const QString ARROW_DOWN = QStringLiteral("\uf063");
const QString ARROW_UP = QStringLiteral("\uf062");

tk::AddItems::Factory iconOf(const QString& glyph)
{
    // The glyph is captured by copy, because the factory runs after iconOf has returned.
    return [glyph]() -> tk::DisplayObjectPtr {
        auto icon = rt::make<control::Icon>();
        icon->setText(glyph);
        icon->setFontFamily(tk::Fonts::ICON_FAMILY);
        icon->setFontSize(ICON_SIZE);
        return icon;
    };
}

std::shared_ptr<tk::HorizontalLayout> centredRow(double gap)
{
    auto layout = rt::make<tk::HorizontalLayout>();
    layout->setGap(gap);
    layout->setHorizontalAlign(QStringLiteral("center"));
    layout->setVerticalAlign(QStringLiteral("middle"));
    return layout;
}

} // namespace

RefreshIndicatorView::RefreshIndicatorView()
    : m_indicatorGroup(rt::make<tk::Group>()), m_indicatorLabel(rt::make<tk::Label>())
{
    // The adapter places the strip's top edge at the content's top edge, so
    // its icon and text are drawn in the band just above it: the space the
    // pulled content has uncovered.
    const auto row = centredRow(8);
    // With STRIP_HEIGHT 40 the paddings are -40 and 40. They cancel out in the height left for the
    // row, but shift it up, so it is drawn from y -40 to 0 instead of 0 to 40.
    row->setPaddingTop(-STRIP_HEIGHT);
    row->setPaddingBottom(STRIP_HEIGHT);
    setLayout(row);
    setHeight(STRIP_HEIGHT);
    setStyle(QStringLiteral("color"), TEXT_COLOR);
    m_indicatorGroup->setLayout(centredRow(4));
    addElement(m_indicatorGroup);
    addElement(m_indicatorLabel);

    // The overrides take the group and the label as targets, so both must exist before this is
    // called.
    const auto stateOf = [this](const QString& name, const QString& glyph, const QString& text) {
        return rt::make<tk::State>(
            name, std::vector<tk::IOverridePtr>{
                      rt::make<tk::AddItems>(iconOf(glyph), tk::OverrideTarget(m_indicatorGroup),
                                             tk::AddItems::Position::First),
                      rt::make<tk::SetProperty>(tk::OverrideTarget(m_indicatorLabel), QStringLiteral("text"), text)});
    };
    setStates({stateOf(PULL_DOWN_TO_REFRESH, ARROW_DOWN, PULL_DOWN_TO_REFRESH_TEXT),
               stateOf(RELEASE_TO_REFRESH, ARROW_UP, RELEASE_TO_REFRESH_TEXT)});
    setCurrentState(PULL_DOWN_TO_REFRESH, false);
}

RefreshIndicatorView::~RefreshIndicatorView() = default;

} // namespace os::ui::mvc::adapter::scroller
