#pragma once

#include "os/ui/skin/ViewSkin.h"

namespace tk {
class ConstraintColumn;
class ConstraintRow;
} // namespace tk

namespace os::ui::skin {

// The look of `Page`: the view skin's layers, with a main area of the
// action bar on top, an inner group under it holding the head
// (`headGroup`, laid out against the constraint column `column1` and row
// `row1`), the foot (`footGroup`) at the bottom, and between them the list
// area (`listGroup`) on the left of `containerGroup` and the side area
// (`sideGroup`) on its right. The list and side groups show the page's list
// and side content with its layouts and skin classes; an area without
// content takes no room.
//
// `containerGroup` is there in every state; the states add after it the
// inner group and then the foot, list and side groups: all of them except
// in "content" (the body alone) and "view" (the inner group without the
// three). "minimized" keeps the main area whole and drops the layer, cover
// and editor layers; "disabled" is half transparent. The list and side
// groups are not inset by the redraw.
class PageSkin : public ViewSkin {
    RT_OBJECT
public:
    PageSkin();
    ~PageSkin() override;

    const std::shared_ptr<tk::SkinnableContainer>& listGroup() const { return m_listGroup; }
    const std::shared_ptr<tk::SkinnableContainer>& sideGroup() const { return m_sideGroup; }
    const tk::GroupPtr& innerGroup() const { return m_innerGroup; }
    const std::shared_ptr<tk::ConstraintColumn>& column1() const { return m_column1; }
    const std::shared_ptr<tk::ConstraintRow>& row1() const { return m_row1; }

protected:
    explicit PageSkin(std::initializer_list<const char*> states);

    void createChildren() override;
    void commitProperties() override;
    void updateDisplayList(double width, double height) override;
    void showState() override;

private:
    // The main area's parts against each other, by their preferred sizes.
    void arrangeMainArea();

    tk::GroupPtr m_innerGroup;
    std::shared_ptr<tk::SkinnableContainer> m_listGroup;
    std::shared_ptr<tk::SkinnableContainer> m_sideGroup;
    std::shared_ptr<tk::ConstraintColumn> m_column1;
    std::shared_ptr<tk::ConstraintRow> m_row1;
};

} // namespace os::ui::skin
