#pragma once

#include "os/kernel/event/OnDemandEventDispatcher.h"
#include "rt/core/WeakRef.h"
#include "tk/graphics/BitmapData.h"
#include "tk/graphics/BitmapFill.h"
#include "tk/graphics/IFill.h"
#include "tk/graphics/IStroke.h"

#include <QHash>

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <vector>

namespace tk {
class DisplayObject;
class Rect;
class UIComponent;
} // namespace tk

namespace os::ui::mvc::view {

// What a skin keeps beside itself to turn its host's styles into geometry
// and paint: the corner radius, the outer outline (the decorator), the
// background rectangle with its fill and border, the insets of the content
// parts, and the blurred backdrop.
//
// A redraw of the skin: clear its own drawing, updateStyles(), then
// updateDecorator, updateBackground and updateContent (or its one-side forms)
// with the skin's parts, then the skin's own steps. A skin that wants the
// backdrop passes its "updateComplete" to updateCompleteHandler.
//
// Numeric styles that are unset or not numbers keep the last value taken.
// Every property announces a change as "propertyChange" naming it.
class Skinnable : public kernel::event::OnDemandEventDispatcher {
    RT_OBJECT
public:
    static constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
    // The blurred backdrop's amounts and passes.
    static constexpr double BLUR_AMOUNT = 16;
    static constexpr int BLUR_QUALITY = 1;

    // The skin's `skinnable` property: made on first read, bound to the skin,
    // replaceable; a replacement by another object is announced on the skin
    // as "propertyChange" of "skinnable".
    class Holder {
    public:
        explicit Holder(tk::UIComponent& skin) : m_skin(&skin) {}
        const std::shared_ptr<Skinnable>& get();
        void set(const std::shared_ptr<Skinnable>& skinnable);

    private:
        tk::UIComponent* m_skin;
        std::shared_ptr<Skinnable> m_skinnable;
    };

    explicit Skinnable(tk::UIComponent* skin = nullptr);
    ~Skinnable() override;

    tk::UIComponent* skin() const { return m_skin.get(); }

    double cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(double value);
    // 0xRRGGBB; NaN while unset.
    double backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(double value);
    // NaN while unset.
    double backgroundAlpha() const { return m_backgroundAlpha; }
    void setBackgroundAlpha(double value);
    // An address text, or a picture (a tk::BitmapData, or a source a bitmap fill reads).
    const rt::Value& backgroundImage() const { return m_backgroundImage; }
    void setBackgroundImage(const rt::Value& value);
    // A bitmap fill mode ("clip" while unset).
    const rt::Value& backgroundImageFillMode() const { return m_backgroundImageFillMode; }
    void setBackgroundImageFillMode(const rt::Value& value);
    bool backgroundBlur() const { return m_backgroundBlur; }
    void setBackgroundBlur(bool value);
    bool borderVisible() const { return m_borderVisible; }
    void setBorderVisible(bool value);
    double borderWeight() const { return m_borderWeight; }
    void setBorderWeight(double value);
    std::uint32_t borderColor() const { return m_borderColor; }
    void setBorderColor(std::uint32_t value);
    double borderAlpha() const { return m_borderAlpha; }
    void setBorderAlpha(double value);
    bool decoratorVisible() const { return m_decoratorVisible; }
    void setDecoratorVisible(bool value);
    double decoratorWeight() const { return m_decoratorWeight; }
    void setDecoratorWeight(double value);
    std::uint32_t decoratorColor() const { return m_decoratorColor; }
    void setDecoratorColor(std::uint32_t value);
    double decoratorAlpha() const { return m_decoratorAlpha; }
    void setDecoratorAlpha(double value);
    // Base offsets of the background from the skin's edges, set by the skin.
    double left() const { return m_left; }
    void setLeft(double value);
    double right() const { return m_right; }
    void setRight(double value);
    double top() const { return m_top; }
    void setTop(double value);
    double bottom() const { return m_bottom; }
    void setBottom(double value);

    // The base offsets, plus the decorator's weight while it shows.
    double backgroundLeft() const { return m_left + decoratorInset(); }
    double backgroundRight() const { return m_right + decoratorInset(); }
    double backgroundTop() const { return m_top + decoratorInset(); }
    double backgroundBottom() const { return m_bottom + decoratorInset(); }
    // The background insets, plus the border's weight while it shows.
    double contentLeft() const { return backgroundLeft() + borderInset(); }
    double contentRight() const { return backgroundRight() + borderInset(); }
    double contentTop() const { return backgroundTop() + borderInset(); }
    double contentBottom() const { return backgroundBottom() + borderInset(); }
    // New strokes at each read; none while hidden.
    tk::IStrokePtr decoratorStroke() const;
    tk::IStrokePtr borderStroke() const;
    // A new fill at each read: the picture when one is set (loaded from an
    // address once, then kept), else the colour, else none.
    tk::IFillPtr backgroundFill();

    void updateStyles();
    // Absent parts are skipped.
    void updateDecorator(tk::Rect* rect);
    void updateBackground(tk::Rect* rect);
    void updateContent(std::initializer_list<tk::UIComponent*> elements);
    void updateContentLeft(std::initializer_list<tk::UIComponent*> elements);
    void updateContentRight(std::initializer_list<tk::UIComponent*> elements);
    void updateContentTop(std::initializer_list<tk::UIComponent*> elements);
    void updateContentBottom(std::initializer_list<tk::UIComponent*> elements);

    // Schedules the backdrop for the next frame while "backgroundBlur" is on;
    // any number of calls before it gives one blur.
    void updateCompleteHandler(const rt::EventPtr& event = nullptr);
    // Paints the backdrop when one is due.
    void blur();
    bool blurInvalidated() const { return m_blurInvalidated; }

    // Position and size by the kind of element: a layout element's layout
    // bounds, else the display object's own. A NaN width or height stands
    // for the element's preferred size on that axis.
    static void setElementPosition(tk::DisplayObject* element, double x, double y);
    static void setElementSize(tk::DisplayObject* element, double width, double height);
    static double getElementPreferredWidth(tk::DisplayObject* element);
    static double getElementPreferredHeight(tk::DisplayObject* element);

    // The address whose picture is kept, and the picture (null until a load completed).
    const QString& cachedSource() const { return m_bgSource; }
    const tk::BitmapDataPtr& cachedBitmap() const { return m_bgData; }
    // A background picture is still on its way.
    bool backgroundLoading() const { return !m_pending.isEmpty(); }

private:
    double decoratorInset() const { return m_decoratorVisible ? m_decoratorWeight : 0; }
    double borderInset() const { return m_borderVisible ? m_borderWeight : 0; }
    rt::Value style(const QString& name) const;
    template <class T>
    void takeNumber(const QString& name, void (Skinnable::*setter)(T));
    void loadBackground(const QString& url, const tk::BitmapFillPtr& fill);
    void backgroundLoaded(const QString& url, const tk::BitmapDataPtr& bitmap);
    void backgroundFailed(const QString& url);
    void updateSide(std::initializer_list<tk::UIComponent*> elements, int sides);

    rt::WeakRef<tk::UIComponent> m_skin;
    double m_cornerRadius = 0;
    double m_backgroundColor = NaN;
    double m_backgroundAlpha = NaN;
    rt::Value m_backgroundImage = rt::Value::null();
    rt::Value m_backgroundImageFillMode = rt::Value::null();
    bool m_backgroundBlur = false;
    bool m_borderVisible = false;
    double m_borderWeight = 1;
    std::uint32_t m_borderColor = 0xCCCCCC;
    double m_borderAlpha = 1;
    bool m_decoratorVisible = false;
    double m_decoratorWeight = 1;
    std::uint32_t m_decoratorColor = 0xEEEEEE;
    double m_decoratorAlpha = 1;
    double m_left = 0;
    double m_right = 0;
    double m_top = 0;
    double m_bottom = 0;

    QString m_bgSource;
    tk::BitmapDataPtr m_bgData;
    // Loads under way: the fills that wait for each address.
    QHash<QString, std::vector<std::weak_ptr<tk::BitmapFill>>> m_pending;
    // The address whose load failed: not tried again until the style names another.
    QString m_failedSource;
    bool m_blurInvalidated = false;
};

using SkinnablePtr = std::shared_ptr<Skinnable>;

} // namespace os::ui::mvc::view
