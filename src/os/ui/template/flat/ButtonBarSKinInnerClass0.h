#pragma once

#include "rt/core/WeakRef.h"
#include "tk/containers/Group.h"

namespace os::ui::template_::flat {

class ButtonBarSKin;

// The segmented bar's drop marker: a 3 by 3 group holding one rectangle.
// `outerDocument` is the bar skin that made it.
class ButtonBarSKinInnerClass0 : public tk::Group {
    RT_OBJECT
public:
    ButtonBarSKinInnerClass0();
    ~ButtonBarSKinInnerClass0() override;

    ButtonBarSKin* outerDocument() const { return m_outerDocument.get(); }
    void setOuterDocument(ButtonBarSKin* skin);

private:
    rt::WeakRef<ButtonBarSKin> m_outerDocument;
};

} // namespace os::ui::template_::flat
