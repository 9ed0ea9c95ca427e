/*
 * Declares a component's look as pairs of getters and setters, with no state and no change event,
 * so storing a value and announcing it are left to each implementing class. IStyle extends it,
 * which lets a named style offer the same members as the component it dresses.
 */
#pragma once

#include "rt/core/Class.h"

namespace os::ui::mvc::view {

// The look of a component: skin, decorator and border, background, text
// colour and font, and the font of its icons.
class IStyleable {
    RT_INTERFACE
public:
    virtual ~IStyleable() = default;

    virtual rt::Value skin() const = 0;
    virtual void setSkin(const rt::Value& skin) = 0;
    virtual bool decoratorVisible() const = 0;
    virtual void setDecoratorVisible(bool visible) = 0;
    virtual bool borderVisible() const = 0;
    virtual void setBorderVisible(bool visible) = 0;
    virtual rt::Value backgroundImage() const = 0;
    virtual void setBackgroundImage(const rt::Value& image) = 0;
    // This pair and the `color` pair have the same signatures as those of IDisplayable, so in a
    // class that derives from both interfaces one member overrides both.
    virtual rt::Value backgroundColor() const = 0;
    virtual void setBackgroundColor(const rt::Value& color) = 0;
    virtual rt::Value color() const = 0;
    virtual void setColor(const rt::Value& color) = 0;
    virtual QString fontFamily() const = 0;
    virtual void setFontFamily(const QString& family) = 0;
    virtual QString fontWeight() const = 0;
    virtual void setFontWeight(const QString& weight) = 0;
    virtual double fontSize() const = 0;
    virtual void setFontSize(double size) = 0;
    // Kept apart from the text font, so that icons can be drawn from a font of their own at
    // another size.
    virtual QString iconFontFamily() const = 0;
    virtual void setIconFontFamily(const QString& family) = 0;
    virtual QString iconFontWeight() const = 0;
    virtual void setIconFontWeight(const QString& weight) = 0;
    virtual double iconFontSize() const = 0;
    virtual void setIconFontSize(double size) = 0;
};

} // namespace os::ui::mvc::view
