#pragma once

#include <QString>

#include <memory>

namespace tk {
class TextInput;
}

namespace os::ui::control {

class Button;

// The controls the framework's own forms are built of (sign-in, start-up
// settings): found by id, the input across its row, an optional prompt.
std::shared_ptr<tk::TextInput> formInput(const QString& id, const QString& prompt = QString());
std::shared_ptr<Button> formButton(const QString& id, const QString& label, double percentWidth);

} // namespace os::ui::control
