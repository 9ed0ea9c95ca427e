/*
 * Stacks an article's picture on a default background that shows until a picture covers it.
 * setFilePath turns a server path into a full source and hands it to setSource, which stores it
 * and updates the icon once createChildren has made one.
 */
#include "qiv/vesk/components/InformationIcon.h"

#include "os/ui/control/Icon.h"
#include "qiv/vesk/controller/VeskApplicationController.h"
#include "rt/core/Class.h"
#include "tk/primitives/BitmapImage.h"

namespace qiv::vesk::components {

RT_DEFINE_CLASS(InformationIcon, "qiv.vesk.components::InformationIcon", b)
{
    b.base<tk::Group>()
        .property("source", &InformationIcon::source, &InformationIcon::setSource)
        .property("icon", &InformationIcon::icon);
}

InformationIcon::InformationIcon() = default;

InformationIcon::~InformationIcon() = default;

void InformationIcon::setFilePath(const rt::Value& path)
{
    // The joining slash is added here: path "a/b.png" becomes the file server's address, "/" and
    // "a/b.png".
    setSource(path.isNullish() || path.toString().isEmpty()
                  ? rt::Value::null()
                  : rt::Value(controller::VeskApplicationController::getInstance()->fileServer() + QStringLiteral("/") +
                              path.toString()));
}

void InformationIcon::setSource(const rt::Value& source)
{
    // The assignment comes first in the test, so a source set before the icon exists is still
    // stored; an unchanged one does not reach the icon again.
    if (assign(m_source, source, QStringLiteral("source"), {}, tk::Equality::Strict) && m_icon)
        m_icon->setSource(m_source);
}

void InformationIcon::createChildren()
{
    tk::Group::createChildren();
    m_background = rt::make<tk::BitmapImage>();
    m_background->setPercentWidth(100);
    m_background->setPercentHeight(100);
    m_background->setSmooth(true);
    m_background->setSource(rt::Value(DEFAULT_BACKGROUND));
    // Added before the icon so that it lies beneath it.
    addElement(m_background);
    m_icon = rt::make<os::ui::control::Icon>();
    m_icon->setPercentWidth(100);
    m_icon->setPercentHeight(100);
    m_icon->setSmooth(true);
    // Picks up a source that was set before the children were made.
    m_icon->setSource(m_source);
    addElement(m_icon);
}

} // namespace qiv::vesk::components
