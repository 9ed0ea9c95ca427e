/*
 * Registers the test component with the class registry, so its data, mode and label can be read
 * and written by name, and announces changes of its data.
 */
#include "os/ui/mvc/ControllerTestSupport.h"

#include "os/kernel/event/ChangeNotifier.h"
#include "rt/core/Class.h"

namespace uitest {

RT_DEFINE_CLASS(TestComponent, "test.ui::TestComponent", b)
{
    b.base<tk::UIComponent>()
        .implements<os::ui::mvc::controller::IControllerAware>()
        .property("data", &TestComponent::data, &TestComponent::setData)
        .property("mode", &TestComponent::mode, &TestComponent::setMode)
        .property("label", &TestComponent::label, &TestComponent::setLabel);
}

void TestComponent::setData(const rt::Value& data)
{
    // Gets the field itself along with the new value: storing it and announcing "dataChange" both
    // happen in this call.
    os::kernel::event::ChangeNotifier::change(*this, m_data, data, QStringLiteral("dataChange"),
                                              os::kernel::event::ChangeNotifier::Equality::Strict);
}

} // namespace uitest
