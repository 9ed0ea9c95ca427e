#pragma once

#include <QString>

#include <memory>

namespace tk {
class DisplayObject;
}

namespace journeys {

// What a journey looks for on the stage: a component by its `id`, by the
// label or text it shows (a button's label, a label's or a field's text, a
// list row's label), or by its class (the registered name, or its last part:
// "Button" finds "tk.controls::Button"), optionally inside another one.
struct Target {
    enum class By { Id, Text, Class };

    By by = By::Id;
    QString value;
    std::shared_ptr<const Target> holder;

    static Target id(const QString& id) { return {By::Id, id, nullptr}; }
    static Target text(const QString& text) { return {By::Text, text, nullptr}; }
    static Target ofClass(const QString& name) { return {By::Class, name, nullptr}; }
    // The same, found only inside a component that `holder` finds.
    Target inside(const Target& holder) const;

    bool matches(const tk::DisplayObject& object) const;
    // As a message names it: id "loginGroup", text "跳过", class Button.
    QString describe() const;

    // The label or text an object shows, empty when it shows none.
    static QString shownText(const tk::DisplayObject& object);
    // The class name without its package ("Button").
    static QString shortClassName(const tk::DisplayObject& object);
};

} // namespace journeys
