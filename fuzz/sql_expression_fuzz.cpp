// Query documents from outside: expression XML read by the SQL factory,
// rendered, validated and written never fail, however deep or odd the
// document, and once written a statement reads back to the same text (the
// first writing may normalise what the parser keeps of the input).

#include "FuzzDocument.h"
#include "os/kernel/KernelClasses.h"
#include "os/kernel/expression/sql/SqlExpressionFactory.h"
#include "rt/log/Log.h"
#include "rt/xml/Xml.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool ready = [] {
        os::kernel::registerKernelClasses();
        rt::Log::setLevel(rt::LogLevel::Off);
        return true;
    }();
    (void)ready;
    const rt::XmlPtr document = fuzzing::documentElementOf(data, size);
    if (!document)
        return 0;
    using os::kernel::expression::sql::SqlExpressionFactory;
    const auto factory = rt::make<SqlExpressionFactory>();
    const auto expression = factory->createExpressionXML(document);
    if (!expression)
        return 0;
    (void)expression->expressionString();
    expression->validate(rt::Array::create());
    const auto once = factory->createExpressionXML(rt::Xml::parse(expression->getXML()->toXMLString()));
    if (!once)
        __builtin_trap();
    const QString text = once->expressionString();
    const auto twice = factory->createExpressionXML(rt::Xml::parse(once->getXML()->toXMLString()));
    if (!twice || twice->expressionString() != text)
        __builtin_trap();
    return 0;
}
