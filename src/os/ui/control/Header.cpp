/*
 * Shows a content's label as a heading. The text control is made in the constructor, joins the
 * children later and takes the current label at each commit.
 */
#include "os/ui/control/Header.h"

#include "os/ui/mvc/controller/ItemController.h"
#include "rt/core/Class.h"
#include "tk/states/State.h"
#include "tk/text/Label.h"

namespace os::ui::control {

RT_DEFINE_CLASS(Header, "os.ui.control::Header", b)
{
    b.base<mvc::view::Content>().property("output", &Header::output);
}

Header::Header() : m_output(rt::make<tk::Label>())
{
    using mvc::controller::ItemController;
    setStates({rt::make<tk::State>(ItemController::INPUT), rt::make<tk::State>(ItemController::OUTPUT)});
    m_output->setId(QStringLiteral("output"));
}

Header::~Header() = default;

void Header::createChildren()
{
    Content::createChildren();
    addElement(m_output);
}

void Header::commitProperties()
{
    // The output exists from construction on, so no null check is needed, and the text is in place
    // before the base commit runs.
    m_output->setText(label());
    Content::commitProperties();
}

} // namespace os::ui::control
