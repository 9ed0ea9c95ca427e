#pragma once

#include "os/kernel/KernelTestSupport.h"
#include "os/ui/UiClasses.h"
#include "rt/events/Event.h"
#include "rt/events/EventDispatcher.h"
#include "rt/events/PropertyChangeEvent.h"
#include "rt/xml/Xml.h"
#include "tk/QStringPrinter.h"

#include <gtest/gtest.h>

namespace uitest {

// Every case starts with the layer's classes registered and fresh singletons;
// loadContext (from the kernel's fixture) loads the compiled-in context.
struct UiTest : kerneltest::KernelTest {
    void SetUp() override
    {
        kerneltest::KernelTest::SetUp();
        os::ui::registerUiClasses();
    }
};

inline rt::XmlPtr xml(const QString& markup)
{
    return rt::Xml::parse(markup);
}

// The markup on one line.
inline QString markup(const rt::XmlPtr& element)
{
    rt::Xml::Settings compact;
    compact.prettyPrinting = false;
    return element ? element->toXMLString(compact) : QString();
}

// The events of the given types a source raises, as "type" or
// "propertyChange:name" lines.
struct EventLog {
    template <class Source>
    EventLog(Source& source, std::initializer_list<const char*> types)
    {
        for (const char* type : types)
            source.addEventListener(QString::fromLatin1(type), listener);
    }
    QStringList lines;
    rt::Listener listener = rt::Listener::function([this](const rt::EventPtr& event) {
        const auto change = std::dynamic_pointer_cast<rt::PropertyChangeEvent>(event);
        const bool named = change && event->type() == rt::PropertyChangeEvent::PROPERTY_CHANGE;
        lines << (named ? event->type() + u':' + change->property.toString() : event->type());
    });
};

} // namespace uitest
