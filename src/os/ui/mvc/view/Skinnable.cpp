/*
 * Turns a skin's styles into stored numbers, flags and an image, and from these derives the
 * insets, strokes and fill given to the skin's parts. updateStyles() has to run before the other
 * update methods, because they read only the stored fields and not the styles. Insets build up
 * from the outside in: base offset, decorator weight, border weight. An image given as an address
 * is loaded asynchronously, so a fill can be handed out empty and receive its picture later,
 * through the shared table of pending loads. The blur is likewise deferred, with a flag linking
 * the request to the painting.
 */
#include "os/ui/mvc/view/Skinnable.h"

#include "os/kernel/action/IAction.h"
#include "os/kernel/event/ActionEvent.h"
#include "os/ui/util/GraphicUtils.h"
#include "os/ui/util/ImageUtils.h"
#include "rt/core/Class.h"
#include "rt/events/PropertyNotifier.h"
#include "tk/core/ILayoutElement.h"
#include "tk/core/UIComponent.h"
#include "tk/graphics/SolidColor.h"
#include "tk/graphics/SolidColorStroke.h"
#include "tk/primitives/Rect.h"

namespace os::ui::mvc::view {

using Equality = rt::PropertyNotifier::Equality;

// The background and content insets have no setter because they are computed from the offsets,
// weights and visibility flags. A change to one of those is announced under its own name only, so
// a listener on "contentLeft" hears nothing when "left" changes.
RT_DEFINE_CLASS(Skinnable, "os.ui.mvc.view::Skinnable", b)
{
    b.base<kernel::event::OnDemandEventDispatcher>()
        .property("cornerRadius", &Skinnable::cornerRadius, &Skinnable::setCornerRadius)
        .property("backgroundColor", &Skinnable::backgroundColor, &Skinnable::setBackgroundColor)
        .property("backgroundAlpha", &Skinnable::backgroundAlpha, &Skinnable::setBackgroundAlpha)
        .property("backgroundImage", &Skinnable::backgroundImage, &Skinnable::setBackgroundImage)
        .property("backgroundImageFillMode", &Skinnable::backgroundImageFillMode,
                  &Skinnable::setBackgroundImageFillMode)
        .property("backgroundBlur", &Skinnable::backgroundBlur, &Skinnable::setBackgroundBlur)
        .property("borderVisible", &Skinnable::borderVisible, &Skinnable::setBorderVisible)
        .property("borderWeight", &Skinnable::borderWeight, &Skinnable::setBorderWeight)
        .property("borderColor", &Skinnable::borderColor, &Skinnable::setBorderColor)
        .property("borderAlpha", &Skinnable::borderAlpha, &Skinnable::setBorderAlpha)
        .property("decoratorVisible", &Skinnable::decoratorVisible, &Skinnable::setDecoratorVisible)
        .property("decoratorWeight", &Skinnable::decoratorWeight, &Skinnable::setDecoratorWeight)
        .property("decoratorColor", &Skinnable::decoratorColor, &Skinnable::setDecoratorColor)
        .property("decoratorAlpha", &Skinnable::decoratorAlpha, &Skinnable::setDecoratorAlpha)
        .property("left", &Skinnable::left, &Skinnable::setLeft)
        .property("right", &Skinnable::right, &Skinnable::setRight)
        .property("top", &Skinnable::top, &Skinnable::setTop)
        .property("bottom", &Skinnable::bottom, &Skinnable::setBottom)
        .property("backgroundLeft", &Skinnable::backgroundLeft)
        .property("backgroundRight", &Skinnable::backgroundRight)
        .property("backgroundTop", &Skinnable::backgroundTop)
        .property("backgroundBottom", &Skinnable::backgroundBottom)
        .property("contentLeft", &Skinnable::contentLeft)
        .property("contentRight", &Skinnable::contentRight)
        .property("contentTop", &Skinnable::contentTop)
        .property("contentBottom", &Skinnable::contentBottom)
        .method("updateStyles", &Skinnable::updateStyles)
        .method("blur", &Skinnable::blur);
}

// Creation on first read is silent; only set() dispatches on the skin. The holder keeps a plain
// pointer to the skin, so it must not outlive it.
const std::shared_ptr<Skinnable>& Skinnable::Holder::get()
{
    if (!m_skinnable)
        m_skinnable = rt::make<Skinnable>(m_skin);
    return m_skinnable;
}

void Skinnable::Holder::set(const std::shared_ptr<Skinnable>& skinnable)
{
    if (skinnable == m_skinnable)
        return;
    // Taken before the member is overwritten, since the event carries both values. The member is
    // read directly and not through get(), so a holder that was not read before reports null as
    // the old value and creates no object just to replace it.
    const rt::Value old = m_skinnable ? rt::Value(m_skinnable) : rt::Value::null();
    m_skinnable = skinnable;
    m_skin->dispatchPropertyChange(QStringLiteral("skinnable"), old,
                                   skinnable ? rt::Value(skinnable) : rt::Value::null());
}

// The skin is held weakly, so this object does not keep it alive, and code that needs the skin
// locks the reference and copes with its absence.
Skinnable::Skinnable(tk::UIComponent* skin) : m_skin(skin) {}

Skinnable::~Skinnable() = default;

// Generates setters that leave comparing, storing and announcing to PropertyNotifier. The double
// properties use the equality that treats NaN as equal to itself: NaN stands for an unset colour
// or alpha, and under ordinary comparison writing NaN over NaN would look like a change.
#define SKINNABLE_SETTER(Setter, field, Type, name, equality)                                                          \
    void Skinnable::Setter(Type value)                                                                                 \
    {                                                                                                                  \
        rt::PropertyNotifier::propertyChange(*this, field, value, QStringLiteral(name), equality);                     \
    }

SKINNABLE_SETTER(setCornerRadius, m_cornerRadius, double, "cornerRadius", Equality::StrictNaNEqual)
SKINNABLE_SETTER(setBackgroundColor, m_backgroundColor, double, "backgroundColor", Equality::StrictNaNEqual)
SKINNABLE_SETTER(setBackgroundAlpha, m_backgroundAlpha, double, "backgroundAlpha", Equality::StrictNaNEqual)
SKINNABLE_SETTER(setBackgroundImage, m_backgroundImage, const rt::Value&, "backgroundImage", Equality::Strict)
SKINNABLE_SETTER(setBackgroundImageFillMode, m_backgroundImageFillMode, const rt::Value&, "backgroundImageFillMode",
                 Equality::Strict)
SKINNABLE_SETTER(setBackgroundBlur, m_backgroundBlur, bool, "backgroundBlur", Equality::Strict)
SKINNABLE_SETTER(setBorderVisible, m_borderVisible, bool, "borderVisible", Equality::Strict)
SKINNABLE_SETTER(setBorderWeight, m_borderWeight, double, "borderWeight", Equality::StrictNaNEqual)
SKINNABLE_SETTER(setBorderColor, m_borderColor, std::uint32_t, "borderColor", Equality::Strict)
SKINNABLE_SETTER(setBorderAlpha, m_borderAlpha, double, "borderAlpha", Equality::StrictNaNEqual)
SKINNABLE_SETTER(setDecoratorVisible, m_decoratorVisible, bool, "decoratorVisible", Equality::Strict)
SKINNABLE_SETTER(setDecoratorWeight, m_decoratorWeight, double, "decoratorWeight", Equality::StrictNaNEqual)
SKINNABLE_SETTER(setDecoratorColor, m_decoratorColor, std::uint32_t, "decoratorColor", Equality::Strict)
SKINNABLE_SETTER(setDecoratorAlpha, m_decoratorAlpha, double, "decoratorAlpha", Equality::StrictNaNEqual)
SKINNABLE_SETTER(setLeft, m_left, double, "left", Equality::StrictNaNEqual)
SKINNABLE_SETTER(setRight, m_right, double, "right", Equality::StrictNaNEqual)
SKINNABLE_SETTER(setTop, m_top, double, "top", Equality::StrictNaNEqual)
SKINNABLE_SETTER(setBottom, m_bottom, double, "bottom", Equality::StrictNaNEqual)

#undef SKINNABLE_SETTER

tk::IStrokePtr Skinnable::decoratorStroke() const
{
    if (!m_decoratorVisible)
        return nullptr;
    return rt::make<tk::SolidColorStroke>(m_decoratorColor, m_decoratorWeight, m_decoratorAlpha);
}

tk::IStrokePtr Skinnable::borderStroke() const
{
    if (!m_borderVisible)
        return nullptr;
    return rt::make<tk::SolidColorStroke>(m_borderColor, m_borderWeight, m_borderAlpha);
}

tk::IFillPtr Skinnable::backgroundFill()
{
    const rt::Value& image = m_backgroundImage;
    // An empty text counts as no image, so the background falls through to the colour instead of
    // asking for a load with an empty address.
    const bool imageSet = !image.isNullish() && !(image.isString() && image.stringValue().isEmpty());
    if (imageSet) {
        auto fill = rt::make<tk::BitmapFill>();
        fill->setFillMode(m_backgroundImageFillMode.isPresentString() ? m_backgroundImageFillMode.stringValue()
                                                                      : tk::BitmapFill::CLIP);
        // An unset alpha is NaN, which must not reach the fill, so it becomes fully opaque.
        fill->setAlpha(std::isnan(m_backgroundAlpha) ? 1 : m_backgroundAlpha);
        if (image.isString()) {
            const QString& url = image.stringValue();
            // The kept picture is used only if it belongs to this very address. Otherwise the fill
            // is returned below without an image, and backgroundLoaded() sets one on the same
            // object when the load answers.
            if (m_bgData && url == m_bgSource)
                fill->setImage(m_bgData->image());
            else
                loadBackground(url, fill);
        } else if (const auto bitmap = image.as<tk::BitmapData>()) {
            fill->setImage(bitmap->image());
        } else {
            fill->setSource(image);
        }
        return fill;
    }
    // The NaN test has to come first, because converting NaN to an unsigned integer is undefined
    // behaviour in C++. Black is 0 and passes the test, so it paints, while an unset colour gives
    // no fill.
    if (!std::isnan(m_backgroundColor))
        return rt::make<tk::SolidColor>(static_cast<std::uint32_t>(m_backgroundColor),
                                        std::isnan(m_backgroundAlpha) ? 1 : m_backgroundAlpha);
    return nullptr;
}

void Skinnable::loadBackground(const QString& url, const tk::BitmapFillPtr& fill)
{
    // A load under way serves every redraw until it answers; a failed address
    // waits until the style names another, so redraws do not hammer it.
    if (url == m_failedSource)
        return;
    const auto pending = m_pending.find(url);
    // Joining the queue of a running load keeps it to one request per address: three redraws
    // before the answer leave three fills waiting on a single load.
    if (pending != m_pending.end()) {
        pending->push_back(fill);
        return;
    }
    // Queued before the load is started, so that the entry is already there for whichever listener
    // answers, and so that a redraw in between finds it.
    m_pending[url].push_back(fill);
    // The listeners can outlive this object, so they capture a weak reference and do nothing once
    // it is gone. The address is captured by value because the caller's string may no longer exist
    // by then.
    const rt::WeakRef<Skinnable> self(this);
    util::ImageUtils::loadUrl(url)->addActionListener(
        rt::Listener::function([self, url](const rt::EventPtr& event) {
            if (const auto guard = self.lock()) {
                const auto answer = std::dynamic_pointer_cast<kernel::event::ActionEvent>(event);
                // An answer that is not an action event, or whose result is not a bitmap, ends as
                // null here and is handled like a failed load. Either way the pending entry gets
                // removed.
                const auto bitmap = answer ? answer->result().as<tk::BitmapData>() : nullptr;
                if (bitmap)
                    guard->backgroundLoaded(url, bitmap);
                else
                    guard->backgroundFailed(url);
            }
        }),
        rt::Listener::function([self, url](const rt::EventPtr&) {
            if (const auto guard = self.lock())
                guard->backgroundFailed(url);
        }));
}

void Skinnable::backgroundLoaded(const QString& url, const tk::BitmapDataPtr& bitmap)
{
    // The entry is removed before the check below, so an outdated answer also ends its load. If
    // the style names that address again later, a new load can start instead of waiting on a
    // finished one.
    const auto waiting = m_pending.take(url);
    // A picture the style no longer names stays out of the cache.
    if (!m_backgroundImage.isString() || m_backgroundImage.stringValue() != url)
        return;
    m_bgSource = url;
    m_bgData = bitmap;
    // Fills are held weakly: one that a later redraw has replaced and nobody else holds has
    // expired and is skipped. Those still in use receive the picture without another redraw being
    // requested here.
    for (const auto& weak : waiting)
        if (const auto fill = weak.lock())
            fill->setImage(bitmap->image());
}

void Skinnable::backgroundFailed(const QString& url)
{
    m_pending.remove(url);
    // Only a failure of the current address is remembered. If the style moved from A to B while A
    // was loading, A's failure must not overwrite the record kept for B.
    if (m_backgroundImage.isString() && m_backgroundImage.stringValue() == url)
        m_failedSource = url;
}

rt::Value Skinnable::style(const QString& name) const
{
    // With the skin gone, a style reads as a default value, so callers need no check of their own.
    const auto skin = m_skin.lock();
    return skin ? skin->getStyle(name) : rt::Value();
}

template <class T>
void Skinnable::takeNumber(const QString& name, void (Skinnable::*setter)(T))
{
    // Reads one numeric style and passes it to the given setter, or leaves the property alone when
    // there is no usable number. T is deduced from the setter and selects the conversion below.
    const rt::Value value = style(name);
    if (value.isNullish())
        return;
    const double number = value.toNumber();
    if (std::isnan(number))
        return;
    // Integer colours are cut to their low 24 bits, so 0xFF336699 is stored as 0x336699. The
    // background colour has a double setter and takes the other branch, since its field must be
    // able to hold NaN.
    if constexpr (std::is_same_v<T, std::uint32_t>)
        (this->*setter)(value.toUInt() & 0xFFFFFFu);
    else
        (this->*setter)(number);
}

void Skinnable::updateStyles()
{
    takeNumber(QStringLiteral("cornerRadius"), &Skinnable::setCornerRadius);
    takeNumber(QStringLiteral("backgroundColor"), &Skinnable::setBackgroundColor);
    takeNumber(QStringLiteral("backgroundAlpha"), &Skinnable::setBackgroundAlpha);
    const rt::Value image = style(QStringLiteral("backgroundImage"));
    // Unlike the numbers, an image removed from the styles does not linger: undefined is stored as
    // null, the field's initial value, and backgroundFill() goes back to the colour.
    setBackgroundImage(image.isUndefined() ? rt::Value::null() : image);
    // A failed address is tried again once the style has named another.
    if (!m_failedSource.isEmpty() &&
        !(m_backgroundImage.isString() && m_backgroundImage.stringValue() == m_failedSource))
        m_failedSource.clear();
    const rt::Value mode = style(QStringLiteral("backgroundImageFillMode"));
    setBackgroundImageFillMode(mode.isUndefined() ? rt::Value::null() : mode);
    setBackgroundBlur(style(QStringLiteral("backgroundBlur")).toBoolean());
    setBorderVisible(style(QStringLiteral("borderVisible")).toBoolean());
    // The border's details are read only while it shows. Hiding it keeps the last weight and
    // colour, but the weight then adds nothing to the content insets, because borderInset()
    // returns 0.
    if (m_borderVisible) {
        takeNumber(QStringLiteral("borderWeight"), &Skinnable::setBorderWeight);
        takeNumber(QStringLiteral("borderColor"), &Skinnable::setBorderColor);
        takeNumber(QStringLiteral("borderAlpha"), &Skinnable::setBorderAlpha);
    }
    setDecoratorVisible(style(QStringLiteral("decoratorVisible")).toBoolean());
    if (m_decoratorVisible) {
        takeNumber(QStringLiteral("decoratorWeight"), &Skinnable::setDecoratorWeight);
        takeNumber(QStringLiteral("decoratorColor"), &Skinnable::setDecoratorColor);
        takeNumber(QStringLiteral("decoratorAlpha"), &Skinnable::setDecoratorAlpha);
    }
}

void Skinnable::updateDecorator(tk::Rect* rect)
{
    if (!rect)
        return;
    rect->setVisible(m_decoratorVisible);
    // Taken out of layout as well as hidden, so an invisible outline does not count towards the
    // skin's measured size.
    rect->setIncludeInLayout(m_decoratorVisible);
    if (!m_decoratorVisible)
        return;
    rect->setLeft(0);
    rect->setRight(0);
    rect->setTop(0);
    rect->setBottom(0);
    // The outline lies outside the background, so its corners are rounded by one more: a corner
    // radius of 4 gives 5 here. The added amount is fixed and does not follow the decorator's
    // weight.
    rect->setRadiusX(m_cornerRadius + 1);
    rect->setRadiusY(m_cornerRadius + 1);
    rect->setStroke(decoratorStroke());
}

void Skinnable::updateBackground(tk::Rect* rect)
{
    if (!rect)
        return;
    // With a left offset of 2 and a visible decorator and border, both of weight 1, the background
    // starts at 2 + 1 = 3 and the content at 3 + 1 = 4.
    rect->setLeft(backgroundLeft());
    rect->setRight(backgroundRight());
    rect->setTop(backgroundTop());
    rect->setBottom(backgroundBottom());
    rect->setRadiusX(m_cornerRadius);
    rect->setRadiusY(m_cornerRadius);
    // This may start a load or join one under way, so calling it has an effect beyond the
    // rectangle.
    rect->setFill(backgroundFill());
    rect->setStroke(borderStroke());
}

namespace {
// One bit per side, so sides can be combined and tested separately; ALL is 1 + 2 + 4 + 8.
enum Side { LEFT = 1, RIGHT = 2, TOP = 4, BOTTOM = 8, ALL = 15 };
}

void Skinnable::updateSide(std::initializer_list<tk::UIComponent*> elements, int sides)
{
    for (tk::UIComponent* element : elements) {
        if (!element)
            continue;
        // Sides that are not in the mask keep whatever constraint the element already has, which
        // lets a skin anchor a part to one edge and place the rest itself.
        if (sides & LEFT)
            element->setLeft(contentLeft());
        if (sides & RIGHT)
            element->setRight(contentRight());
        if (sides & TOP)
            element->setTop(contentTop());
        if (sides & BOTTOM)
            element->setBottom(contentBottom());
    }
}

void Skinnable::updateContent(std::initializer_list<tk::UIComponent*> elements)
{
    updateSide(elements, ALL);
}
void Skinnable::updateContentLeft(std::initializer_list<tk::UIComponent*> elements)
{
    updateSide(elements, LEFT);
}
void Skinnable::updateContentRight(std::initializer_list<tk::UIComponent*> elements)
{
    updateSide(elements, RIGHT);
}
void Skinnable::updateContentTop(std::initializer_list<tk::UIComponent*> elements)
{
    updateSide(elements, TOP);
}
void Skinnable::updateContentBottom(std::initializer_list<tk::UIComponent*> elements)
{
    updateSide(elements, BOTTOM);
}

void Skinnable::updateCompleteHandler(const rt::EventPtr&)
{
    if (!m_backgroundBlur)
        return;
    const auto skin = m_skin.lock();
    if (!skin)
        return;
    // Set on each request, while blur() clears it. Several requests schedule several callbacks,
    // but the first to run does the work and the others find the flag down and return.
    m_blurInvalidated = true;
    const rt::WeakRef<Skinnable> self(this);
    skin->callLater([self] {
        if (const auto guard = self.lock())
            guard->blur();
    });
}

void Skinnable::blur()
{
    if (!m_blurInvalidated)
        return;
    if (const auto skin = m_skin.lock())
        util::GraphicUtils::blur(*skin.get(), nullptr, BLUR_AMOUNT, BLUR_AMOUNT, BLUR_QUALITY);
    // Lowered even when the skin is gone, so that no request stays due for something that can no
    // longer be painted.
    m_blurInvalidated = false;
}

void Skinnable::setElementPosition(tk::DisplayObject* element, double x, double y)
{
    if (!element)
        return;
    // An element that takes part in layout is moved through its layout bounds; anything else has
    // only its plain coordinates to set.
    if (tk::ILayoutElement* layout = element->asLayoutElement())
        layout->setLayoutBoundsPosition(x, y, false);
    else {
        element->setX(x);
        element->setY(y);
    }
}

void Skinnable::setElementSize(tk::DisplayObject* element, double width, double height)
{
    if (!element)
        return;
    // NaN is resolved before the branch, so neither path below receives it from the caller. For an
    // element outside layout the preferred size is its current size, so NaN leaves that axis as it
    // is: NaN by 20 on a 50 by 10 object gives 50 by 20.
    if (std::isnan(width))
        width = getElementPreferredWidth(element);
    if (std::isnan(height))
        height = getElementPreferredHeight(element);
    if (tk::ILayoutElement* layout = element->asLayoutElement())
        layout->setLayoutBoundsSize(width, height, false);
    else {
        element->setWidth(width);
        element->setHeight(height);
    }
}

double Skinnable::getElementPreferredWidth(tk::DisplayObject* element)
{
    if (!element)
        return 0;
    // Only layout elements can report a preferred size, so the current width stands in for the
    // others.
    if (tk::ILayoutElement* layout = element->asLayoutElement())
        return layout->getPreferredBoundsWidth(true);
    return element->width();
}

double Skinnable::getElementPreferredHeight(tk::DisplayObject* element)
{
    if (!element)
        return 0;
    if (tk::ILayoutElement* layout = element->asLayoutElement())
        return layout->getPreferredBoundsHeight(true);
    return element->height();
}

} // namespace os::ui::mvc::view
