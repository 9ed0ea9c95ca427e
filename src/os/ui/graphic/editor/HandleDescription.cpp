/*
 * Stores what a handle does and where it sits, and works out its place for a given object size.
 * Only the role is announced when it changes and is open to access by name; the other setters just
 * store, so a handle already shown stays put until it is positioned again.
 */
#include "os/ui/graphic/editor/HandleDescription.h"

#include "rt/core/Class.h"
#include "rt/events/PropertyNotifier.h"

namespace os::ui::graphic::editor {

RT_DEFINE_CLASS(HandleDescription, "os.ui.graphic.editor::HandleDescription", b)
{
    b.base<rt::EventDispatcher>().property("role", &HandleDescription::role, &HandleDescription::setRole);
}

HandleDescription::HandleDescription(std::uint32_t role, QPointF percentageOffset, QPointF offset,
                                     rt::IFactoryPtr handleFactory, rt::IFactoryPtr constraint)
    : m_role(role),
      m_percentageOffset(percentageOffset),
      m_offset(offset),
      m_handleFactory(std::move(handleFactory)),
      m_constraint(std::move(constraint))
{
}

HandleDescription::~HandleDescription() = default;

void HandleDescription::setRole(std::uint32_t role)
{
    rt::PropertyNotifier::propertyChange(*this, m_role, role, QStringLiteral("role"),
                                         rt::PropertyNotifier::Equality::Strict);
}

QPointF HandleDescription::pointIn(double width, double height) const
{
    // For 100 % and 50 % with an offset of (20, 0), an object of 200 x 80 gives (220, 40).
    return QPointF(width * m_percentageOffset.x() / 100 + m_offset.x(),
                   height * m_percentageOffset.y() / 100 + m_offset.y());
}

} // namespace os::ui::graphic::editor
