/*
 * Builds and lays out the parts of the scrub bar: a track, a loaded and a played strip over it, a
 * thumb, and a data tip that starts hidden. createChildren() makes the parts in stacking order,
 * and updateDisplayList() sizes the track and centres the strips and the thumb vertically. Their
 * place along the bar is left to the host, which is called at the end of the pass when it is a
 * tk::MediaScrubBar. The data tip keeps its data apart from its label, so text may arrive before
 * the label exists.
 */
#include "os/ui/control/audio/view/ScrubBarSkin.h"

#include "os/ui/control/audio/view/ScrubBarThumbSkin.h"
#include "os/ui/control/audio/view/ScrubBarTrackSkin.h"
#include "rt/core/Class.h"
#include "tk/controls/Button.h"
#include "tk/controls/MediaScrubBar.h"
#include "tk/graphics/SolidColor.h"
#include "tk/primitives/Rect.h"
#include "tk/states/State.h"
#include "tk/text/Label.h"

namespace os::ui::control::audio::view {

RT_DEFINE_CLASS(ScrubBarDataTip, "os.ui.control.audio.view::ScrubBarDataTip", b)
{
    b.base<tk::Group>().property("data", &ScrubBarDataTip::data, &ScrubBarDataTip::setData);
}

RT_DEFINE_CLASS(ScrubBarSkin, "os.ui.control.audio.view::ScrubBarSkin", b)
{
    b.base<tk::Skin>()
        .property("track", &ScrubBarSkin::track)
        .property("loadedRangeArea", &ScrubBarSkin::loadedRangeArea)
        .property("playedArea", &ScrubBarSkin::playedArea)
        .property("thumb", &ScrubBarSkin::thumb)
        .property("dataTip", &ScrubBarSkin::dataTip);
}

namespace {
constexpr double AREA_HEIGHT = ScrubBarTrackSkin::BAR_HEIGHT;
constexpr std::uint32_t LOADED_COLOR = 0xA9C9E8;
constexpr std::uint32_t PLAYED_COLOR = 0x3399FF;
constexpr std::uint32_t TIP_COLOR = 0x333333;

// Pinning all four sides to 0 makes the rectangle follow its parent's size, so resizing the parent
// group is enough to resize what is drawn.
std::shared_ptr<tk::Rect> filling(std::uint32_t color, double radius)
{
    auto rect = rt::make<tk::Rect>();
    rect->setLeft(0);
    rect->setRight(0);
    rect->setTop(0);
    rect->setBottom(0);
    rect->setRadiusX(radius);
    rect->setFill(rt::make<tk::SolidColor>(color));
    return rect;
}

std::shared_ptr<tk::Group> area(const QString& id, std::uint32_t color)
{
    auto group = rt::make<tk::Group>();
    group->setId(id);
    group->setHeight(AREA_HEIGHT);
    // The strips lie over the track, so they must not take the mouse, or presses on them would not
    // reach the track button.
    group->setMouseEnabled(false);
    // Half the height as radius gives round ends: a height of 4 gives a radius of 2.
    group->addElement(filling(color, AREA_HEIGHT / 2));
    return group;
}
} // namespace

ScrubBarDataTip::ScrubBarDataTip()
{
    setMinWidth(40);
    setMinHeight(24);
    setMouseEnabled(false);
    tk::DropShadow shadow;
    shadow.distance = 2;
    shadow.alpha = 0.35;
    shadow.blur = 3;
    shadow.radii = tk::CornerRadii::uniform(4, 4);
    setDropShadow(shadow);
}

ScrubBarDataTip::~ScrubBarDataTip() = default;

void ScrubBarDataTip::createChildren()
{
    tk::Group::createChildren();
    addElement(filling(TIP_COLOR, 4));
    m_labelDisplay = rt::make<tk::Label>();
    m_labelDisplay->setId(QStringLiteral("labelDisplay"));
    m_labelDisplay->setStyle(QStringLiteral("color"), 0xFFFFFF);
    m_labelDisplay->setStyle(QStringLiteral("fontSize"), 12);
    m_labelDisplay->setHorizontalCenter(0);
    m_labelDisplay->setVerticalCenter(0);
    // Picks up data that was set before the label was made; setData() could only store it then.
    m_labelDisplay->setText(m_data.isNullish() ? QString() : m_data.toString());
    addElement(m_labelDisplay);
}

void ScrubBarDataTip::setData(const rt::Value& data)
{
    // Stored even without a label, because createChildren() reads it later. Nullish data shows as
    // empty text, not as a word such as "null".
    m_data = data;
    if (m_labelDisplay)
        m_labelDisplay->setText(data.isNullish() ? QString() : data.toString());
}

ScrubBarSkin::ScrubBarSkin()
{
    setStates({rt::make<tk::State>(QStringLiteral("normal")), rt::make<tk::State>(QStringLiteral("disabled"))});
    setMinWidth(60);
    setMinHeight(14);
}

ScrubBarSkin::~ScrubBarSkin() = default;

void ScrubBarSkin::createChildren()
{
    tk::Skin::createChildren();
    m_track = rt::make<tk::Button>();
    m_track->setId(QStringLiteral("track"));
    m_track->setStyle(QStringLiteral("skinClass"), ScrubBarTrackSkin::staticClass().value());
    // Elements added later are drawn over earlier ones, so the order here is track, loaded range,
    // played part, thumb, data tip.
    addElement(m_track);
    m_loadedRangeArea = area(QStringLiteral("loadedRangeArea"), LOADED_COLOR);
    addElement(m_loadedRangeArea);
    m_playedArea = area(QStringLiteral("playedArea"), PLAYED_COLOR);
    addElement(m_playedArea);
    m_thumb = rt::make<tk::Button>();
    m_thumb->setId(QStringLiteral("thumb"));
    m_thumb->setStyle(QStringLiteral("skinClass"), ScrubBarThumbSkin::staticClass().value());
    m_thumb->setWidth(ScrubBarThumbSkin::SIZE);
    m_thumb->setHeight(ScrubBarThumbSkin::SIZE);
    addElement(m_thumb);
    m_dataTip = rt::make<ScrubBarDataTip>();
    m_dataTip->setId(QStringLiteral("dataTip"));
    m_dataTip->setSkin(this);
    m_dataTip->setVisible(false);
    addElement(m_dataTip);
}

void ScrubBarSkin::updateDisplayList(double width, double height)
{
    // The parts are used without a null test, so createChildren() must have run before the first
    // layout pass.
    m_track->setWidth(width);
    m_track->setHeight(height);
    // Centres the strips on the track: at a height of 20 they sit at y 8 and the 14-unit thumb at
    // y 3; at the minimum height of 14 they sit at 5 and 0.
    const double areaY = (height - AREA_HEIGHT) / 2;
    m_loadedRangeArea->move(0, areaY);
    m_playedArea->move(0, areaY);
    m_thumb->move(0, (height - ScrubBarThumbSkin::SIZE) / 2);
    m_dataTip->setWidth(std::max(40.0, m_dataTip->getExplicitOrMeasuredWidth()));
    m_dataTip->setHeight(24);
    tk::Skin::updateDisplayList(width, height);
    // The pass ends with the thumb at the left; the bar puts it at its value.
    m_thumb->move(0, m_thumb->y());
    // Must come after the base layout and the thumb's reset, which would otherwise undo the
    // positions the bar sets. A host of another type, or none, leaves the thumb at x 0.
    if (auto* bar = dynamic_cast<tk::MediaScrubBar*>(hostComponent()))
        bar->updateSkinDisplayList();
}

void ScrubBarSkin::stateChanged(const QString& oldState, const QString& newState, bool recursive)
{
    tk::Skin::stateChanged(oldState, newState, recursive);
    setAlpha(newState == QStringLiteral("disabled") ? 0.5 : 1);
}

} // namespace os::ui::control::audio::view
