/*
 * Builds a background and a picture up front, and adds a progress bar or a broken-image icon only
 * when a state first calls for it. State changes decide which of these late parts show, while the
 * redraw applies the styles to the background and the broken picture. Both paths use the elements
 * made in createChildren, so that has to run first.
 */
#include "os/ui/skin/ImageSkin.h"

#include "rt/core/Class.h"
#include "tk/controls/ProgressBar.h"
#include "tk/graphics/SolidColor.h"
#include "tk/primitives/BitmapImage.h"
#include "tk/primitives/BrokenImagePicture.h"
#include "tk/primitives/Rect.h"
#include "tk/skins/SkinnableComponent.h"
#include "tk/states/State.h"
#include "tk/styles/StyleManager.h"

namespace os::ui::skin {

RT_DEFINE_CLASS(ImageSkin, "os.ui.skin::ImageSkin", b)
{
    b.base<tk::Skin>()
        .property("background", &ImageSkin::background)
        .property("bgFill", &ImageSkin::bgFill)
        .property("imageDisplay", &ImageSkin::imageDisplay)
        .property("progressIndicator", &ImageSkin::progressIndicator)
        .property("brokenImageIcon", &ImageSkin::brokenImageIcon);
}

namespace {
const QString LOADING = QStringLiteral("loading");
const QString INVALID = QStringLiteral("invalid");
const QString BROKEN_IMAGE = QStringLiteral("brokenImage");

void fill(tk::UIComponent& element)
{
    element.setLeft(0);
    element.setRight(0);
    element.setTop(0);
    element.setBottom(0);
}
} // namespace

ImageSkin::ImageSkin()
{
    // These names have to match the strings stateChanged compares with. "uninitialized" and
    // "ready" have no branch there: they hide the late parts and bring back full opacity.
    std::vector<tk::StatePtr> states;
    for (const char* name : {"uninitialized", "loading", "ready", "invalid", "disabled"})
        states.push_back(rt::make<tk::State>(QString::fromLatin1(name)));
    setStates(std::move(states));
}

ImageSkin::~ImageSkin() = default;

void ImageSkin::createChildren()
{
    tk::Skin::createChildren();
    m_bgFill = rt::make<tk::SolidColor>();
    m_background = rt::make<tk::Rect>();
    m_background->setId(QStringLiteral("background"));
    m_background->setFill(m_bgFill);
    fill(*m_background);
    addElement(m_background);
    m_imageDisplay = rt::make<tk::BitmapImage>();
    m_imageDisplay->setId(QStringLiteral("imageDisplay"));
    fill(*m_imageDisplay);
    // Added after the background so that it is drawn over it. Later insertions count from this
    // element's index.
    addElement(m_imageDisplay);
}

void ImageSkin::placeAfterImage(const tk::UIComponentPtr& element)
{
    // Each new part goes directly above the picture, so a second one lands beneath the first: with
    // the picture at 1, "loading" and then "invalid" leave the icon at 2 and the bar at 3.
    addElementAt(element, getElementIndex(m_imageDisplay) + 1);
    // The part is made after the skin's first children, so the host is told to search for its skin
    // parts again.
    if (tk::SkinnableComponent* host = hostComponent())
        host->findMissingSkinParts();
}

void ImageSkin::stateChanged(const QString& oldState, const QString& newState, bool recursive)
{
    tk::Skin::stateChanged(oldState, newState, recursive);
    // The null check keeps this to one creation; later entries into the state reuse the bar and
    // only toggle it below.
    if (newState == LOADING && !m_progressIndicator) {
        m_progressIndicator = rt::make<tk::ProgressBar>();
        m_progressIndicator->setId(QStringLiteral("progressIndicator"));
        m_progressIndicator->setPercentWidth(60);
        m_progressIndicator->setHeight(PROGRESS_HEIGHT);
        m_progressIndicator->setHorizontalCenter(0);
        m_progressIndicator->setVerticalCenter(0);
        placeAfterImage(m_progressIndicator);
    }
    if (newState == INVALID && !m_brokenImageIcon && makesBrokenImageIcon()) {
        m_brokenImageIcon = rt::make<tk::BitmapImage>();
        m_brokenImageIcon->setId(QStringLiteral("brokenImageIcon"));
        m_brokenImageIcon->setImage(tk::BrokenImagePicture::image());
        m_brokenImageIcon->setHorizontalCenter(0);
        m_brokenImageIcon->setVerticalCenter(0);
        placeAfterImage(m_brokenImageIcon);
        // The "brokenImage" style is read only in the redraw, so a fresh icon asks for one to get
        // its styled picture.
        invalidateDisplayList();
    }
    // Runs on every state change, so leaving a state also hides its part and takes it out of the
    // layout. A part not made yet is skipped.
    for (const auto& [element, state] : {std::pair{tk::UIComponentPtr(m_progressIndicator), LOADING},
                                         std::pair{tk::UIComponentPtr(m_brokenImageIcon), INVALID}})
        if (element) {
            element->setVisible(newState == state);
            element->setIncludeInLayout(newState == state);
        }
    setAlpha(newState == QStringLiteral("disabled") ? 0.5 : 1);
}

void ImageSkin::updateDisplayList(double width, double height)
{
    const std::uint32_t color = tk::StyleManager::getColorName(getStyle(QStringLiteral("backgroundColor")));
    const bool colored = color != tk::StyleManager::NOT_A_COLOR;
    m_background->setVisible(colored);
    m_background->setIncludeInLayout(colored);
    if (colored) {
        m_bgFill->setColor(color);
        const rt::Value alpha = getStyle(QStringLiteral("backgroundAlpha"));
        m_bgFill->setAlpha(alpha.isNumber() ? alpha.toNumber() : 1);
    }
    // The comparison skips a source that an earlier redraw already set; a null style leaves the
    // icon's current picture in place.
    if (const rt::Value broken = getStyle(BROKEN_IMAGE);
        m_brokenImageIcon && !broken.isNullish() && !broken.strictEquals(m_brokenImageIcon->source()))
        m_brokenImageIcon->setSource(broken);
    // Comes last so that the base redraw works with the visibility and layout flags set above.
    tk::Skin::updateDisplayList(width, height);
}

} // namespace os::ui::skin
