// Grid-bag records from outside: every child element of any XML is read as
// the record of one box, and the boxes are laid out in a container of the
// document's size. Neither reading nor the passes may throw or crash, and
// however large the cells and spans, the grid stays bounded.

#include "FuzzDocument.h"
#include "os/ui/UiClasses.h"
#include "os/ui/layout/GridBagLayout.h"
#include "rt/log/Log.h"
#include "rt/xml/Xml.h"
#include "tk/containers/Group.h"
#include "tk/core/LayoutManager.h"
#include "tk/primitives/Rect.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// A size from outside, held to what a screen could show.
double sizeOf(double value)
{
    return std::isfinite(value) ? std::clamp(value, 0.0, 4000.0) : 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool ready = [] {
        os::ui::registerUiClasses();
        rt::Log::setLevel(rt::LogLevel::Off);
        return true;
    }();
    (void)ready;

    const rt::XmlPtr document = fuzzing::documentElementOf(data, size);
    if (!document)
        return 0;
    using os::ui::layout::GridBagConstraint;
    using os::ui::layout::GridBagLayout;
    const auto group = rt::make<tk::Group>();
    const auto layout = rt::make<GridBagLayout>();
    group->setLayout(layout);
    const rt::XmlListPtr children = document->elements();
    for (qsizetype i = 0; i < children->length() && i < 64; ++i) {
        const auto record = rt::make<GridBagConstraint>();
        record->setXML(children->at(i)->copy());
        const auto box = rt::make<tk::Rect>();
        box->setWidth(sizeOf(record->width()));
        box->setHeight(sizeOf(record->height()));
        group->addElement(box);
        layout->setConstraint(box->toValue(), record);
    }
    group->setWidth(sizeOf(document->attribute(QStringLiteral("width")).toDouble()));
    group->setHeight(sizeOf(document->attribute(QStringLiteral("height")).toDouble()));
    tk::LayoutManager::getInstance().validateClient(group.get());
    if (const auto* info = layout->layoutInfo())
        if (info->width > GridBagLayout::MAX_CELLS || info->height > GridBagLayout::MAX_CELLS)
            std::abort();
    return 0;
}
