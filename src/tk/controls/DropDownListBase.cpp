/*
 * Joins a list to a DropDownController, which holds the open state. The skin's parts are handed to
 * the controller as they come and go, and opening or closing, whether by a press or by code, comes
 * back as its events. Those refresh the skin state and are raised again from the list itself.
 */
#include "tk/controls/DropDownListBase.h"

#include "rt/core/Class.h"
#include "tk/controls/DropDownController.h"

namespace tk {

RT_DEFINE_CLASS(DropDownListBase, "tk.controls::DropDownListBase", b)
{
    b.base<List>()
        .property("isDropDownOpen", &DropDownListBase::isDropDownOpen)
        .method("openDropDown", &DropDownListBase::openDropDown);
}

namespace {
const QString OPEN_BUTTON = QStringLiteral("openButton");
const QString DROP_DOWN = QStringLiteral("dropDown");
} // namespace

DropDownListBase::DropDownListBase() : m_controller(rt::make<DropDownController>())
{
    declareSkinPart(OPEN_BUTTON, true);
    declareSkinPart(DROP_DOWN);
    m_controller->addEventListener(DropDownController::OPEN, rt::Listener(this, &DropDownListBase::openHandler));
    m_controller->addEventListener(DropDownController::CLOSE, rt::Listener(this, &DropDownListBase::closeHandler));
}

DropDownListBase::~DropDownListBase() = default;

bool DropDownListBase::isDropDownOpen() const
{
    return m_controller->isOpen();
}

void DropDownListBase::openDropDown()
{
    m_controller->openDropDown();
}

void DropDownListBase::closeDropDown(bool commit)
{
    m_controller->closeDropDown(commit);
}

QString DropDownListBase::getCurrentSkinState() const
{
    // Disabled wins over open, so a list disabled while open shows the disabled state.
    if (!enabled())
        return QStringLiteral("disabled");
    return isDropDownOpen() ? QStringLiteral("open") : QStringLiteral("normal");
}

void DropDownListBase::partAdded(const QString& partName, const rt::ObjectPtr& instance)
{
    List::partAdded(partName, instance);
    if (partName == OPEN_BUTTON)
        m_controller->setOpenButton(dynamic_cast<DisplayObject*>(instance.get()));
    else if (partName == DROP_DOWN)
        m_controller->setDropDown(dynamic_cast<DisplayObject*>(instance.get()));
}

void DropDownListBase::partRemoved(const QString& partName, const rt::ObjectPtr& instance)
{
    List::partRemoved(partName, instance);
    // The controller must let go of the old button, or a press on it would still toggle the list.
    if (partName == OPEN_BUTTON)
        m_controller->setOpenButton(nullptr);
    else if (partName == DROP_DOWN)
        m_controller->setDropDown(nullptr);
}

void DropDownListBase::selectByUser(int index)
{
    // The base takes the choice first, so "close" is raised after it; closing does not depend on
    // whether the index changed.
    List::selectByUser(index);
    closeDropDown(true);
}

void DropDownListBase::openHandler(const rt::EventPtr& /*event*/)
{
    // The controller has already changed its state here, so the skin state read next is the new
    // one.
    invalidateSkinState();
    dispatchIfListened(DropDownController::OPEN);
}

void DropDownListBase::closeHandler(const rt::EventPtr& /*event*/)
{
    invalidateSkinState();
    dispatchIfListened(DropDownController::CLOSE);
}

} // namespace tk
