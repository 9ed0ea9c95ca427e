/*
 * Implements the row state of an item renderer without holding any of it, by passing reads to
 * forwarded<T>() and writes to forward() under a property name.
 */
#include "os/ui/mvc/view/RendererForwarding.h"

namespace os::ui::mvc::view {

int RendererForwarding::itemIndex() const
{
    // The name must match the one in the setter: it is plain text, so a mismatch would still
    // compile but read a different entry from the one written.
    return forwarded<int>(QStringLiteral("itemIndex"));
}

void RendererForwarding::setItemIndex(int index)
{
    forward(QStringLiteral("itemIndex"), index);
}

QString RendererForwarding::label() const
{
    return forwarded<QString>(QStringLiteral("label"));
}

void RendererForwarding::setLabel(const QString& label)
{
    forward(QStringLiteral("label"), label);
}

bool RendererForwarding::selected() const
{
    return forwarded<bool>(QStringLiteral("selected"));
}

void RendererForwarding::setSelected(bool selected)
{
    forward(QStringLiteral("selected"), selected);
}

bool RendererForwarding::showsCaret() const
{
    return forwarded<bool>(QStringLiteral("showsCaret"));
}

void RendererForwarding::setShowsCaret(bool showsCaret)
{
    forward(QStringLiteral("showsCaret"), showsCaret);
}

bool RendererForwarding::dragging() const
{
    return forwarded<bool>(QStringLiteral("dragging"));
}

void RendererForwarding::setDragging(bool dragging)
{
    forward(QStringLiteral("dragging"), dragging);
}

} // namespace os::ui::mvc::view
