#pragma once

#include "os/ui/graphic/editor/HandleLook.h"
#include "os/ui/graphic/editor/IHandle.h"
#include "rt/core/WeakValue.h"
#include "tk/events/MouseEvent.h"

namespace os::ui::graphic::editor {

// What both handle classes share over their display base: the description,
// the weakly held model, and the look that switches while the pointer is
// over the handle. Nothing is drawn until redraw() is first called.
template <class Base>
class BasicHandle : public Base, public virtual IHandle {
public:
    BasicHandle()
    {
        Base::addEventListener(tk::MouseEvent::ROLL_OVER, rt::Listener(this, &BasicHandle::onRollOver));
        Base::addEventListener(tk::MouseEvent::ROLL_OUT, rt::Listener(this, &BasicHandle::onRollOut));
    }

    void redraw() override { HandleLook::draw(this->graphics(), m_isOver); }
    HandleDescriptionPtr handleDescriptor() const override { return m_description; }
    void setHandleDescriptor(const HandleDescriptionPtr& description) override { m_description = description; }
    rt::Value targetModel() const override { return m_targetModel.get(); }
    void setTargetModel(const rt::Value& model) override { m_targetModel = model; }
    tk::DisplayObject* displayObject() override { return this; }
    bool isOver() const { return m_isOver; }

private:
    void onRollOver(const rt::EventPtr&)
    {
        m_isOver = true;
        redraw();
    }
    void onRollOut(const rt::EventPtr&)
    {
        m_isOver = false;
        redraw();
    }

    HandleDescriptionPtr m_description;
    rt::WeakValue m_targetModel = rt::Value::null();
    bool m_isOver = false;
};

} // namespace os::ui::graphic::editor
