#pragma once

#include "rt/core/Value.h"

#include <functional>

namespace tk {
class Button;
class CheckBox;
} // namespace tk

namespace os::ui::mvc::view {
class BoundForwarding;
}

namespace os::ui::control {

class ChoiceGroup;

// What the bound controls and their controllers share.

// A new item metamodel that describes a kind of control: its `type` and,
// unless empty, its `label`; nothing else is set on it.
rt::Value controlMetamodel(const QString& type, const QString& label);

// Writes the view's property when its class declares it (a class without
// one, as a label without a character limit, drops the write).
void writeDeclared(const rt::Value& view, const QString& property, const rt::Value& value);

// The rows of the text controls (carrier T), added once: `editable` reads
// the toolkit field's own flag OR the controller's, and a write sets both.
void addTextRows();

// The ticked state of a check box or radio button, an announced write kept
// in the renderer adapter: nothing when it holds the value already; else
// `storeToolkit` (the toolkit's own state and look; a radio button clears
// its group's other button there), the adapter, "valueCommit", the group's
// selection and its "selection" event (when `group` is the row's owner),
// then "propertyChange".
void writeTicked(tk::CheckBox& box, mvc::view::BoundForwarding& bound, bool selected, ChoiceGroup* group,
                 const std::function<void()>& storeToolkit);

// The data of a check box or radio button: nothing when the controller
// holds the same value; else it goes to the controller, and a text becomes
// the caption, as does an object's label field (the owning list's, else
// "label") when the owner is a list.
void writeRowData(tk::Button& button, mvc::view::BoundForwarding& bound, const rt::Value& data);

} // namespace os::ui::control
