/*
 * Turns the typed accessors of the content contract into reads and writes by property name, which
 * Forwarding resolves through the table for the component's kind; no value is stored here.
 */
#include "os/ui/mvc/view/ContentForwarding.h"

#include "os/ui/mvc/controller/IContentController.h"

namespace os::ui::mvc::view {

std::shared_ptr<controller::IContentController> ContentForwarding::contentController() const
{
    // The string must name a table row: a misspelt one still compiles and simply reads as
    // undefined.
    return forwarded<std::shared_ptr<controller::IContentController>>(QStringLiteral("contentController"));
}

void ContentForwarding::setContentController(const std::shared_ptr<controller::IContentController>& controller)
{
    forward(QStringLiteral("contentController"), controller);
}

bool ContentForwarding::graphical() const
{
    return forwarded<bool>(QStringLiteral("graphical"));
}

void ContentForwarding::setGraphical(bool graphical)
{
    forward(QStringLiteral("graphical"), graphical);
}

QString ContentForwarding::creationPolicy() const
{
    return forwarded<QString>(QStringLiteral("creationPolicy"));
}

void ContentForwarding::setCreationPolicy(const QString& creationPolicy)
{
    forward(QStringLiteral("creationPolicy"), creationPolicy);
}

} // namespace os::ui::mvc::view
