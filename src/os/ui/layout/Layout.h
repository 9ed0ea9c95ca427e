#pragma once

#include "os/ui/layout/ILayout.h"
#include "tk/layouts/LayoutBase.h"

#include <vector>

namespace os::ui::layout {

// The base of the framework's layouts. Every element of the container that
// takes part in layout and has no record (getConstraint gives null) is
// sized and placed by its own edge, centre, baseline and percent
// constraints, as the absolute layout does; the elements that have one are
// a subclass's, measured through preferredLayoutSize / minimumLayoutSize and
// placed in updateDisplayListWithConstraints. Measured and content sizes
// are rounded up to whole pixels.
//
// The layout also keeps a list of records known by id (`constraints`),
// independent of the records attached to elements; each takes the layout's
// container as its layout target. A changed record takes effect at the
// container's next pass: invalidateLayout asks for nothing.
class Layout : public tk::LayoutBase, public virtual ILayout {
    RT_OBJECT
public:
    Layout();
    ~Layout() override;

    tk::Group* target() const override { return tk::LayoutBase::target(); }
    void setTarget(tk::Group* target) override;

    // A copy of the list.
    std::vector<IConstraintPtr> constraints() const { return m_constraints; }
    // Keeps a copy and asks the container to measure and place again; none
    // empties the list and asks nothing.
    void setConstraints(const std::optional<std::vector<IConstraintPtr>>& constraints);

    bool hasConstraint(const rt::Value& element) const override;
    IConstraintPtr getConstraintById(const QString& id) const override;
    IConstraintPtr createConstraint(const rt::ValueList& args = {}) override;
    IConstraintPtr getConstraint(const rt::Value& element) const override;
    void setConstraint(const rt::Value& element, const IConstraintPtr& constraint) override;
    void removeConstraint(const rt::Value& element) override;
    void measure() override;
    void updateDisplayList(double width, double height) override;
    void invalidateLayout() override;
    std::optional<graphic::Dimension> preferredLayoutSize() override;
    std::optional<graphic::Dimension> minimumLayoutSize() override;
    std::optional<graphic::Dimension> maximumLayoutSize() override;
    double getLayoutAlignmentX() const override;
    double getLayoutAlignmentY() const override;

protected:
    virtual void measureWithoutConstraints();
    virtual void measureWithConstraints();
    virtual void updateDisplayListWithoutConstraints(double width, double height);
    virtual void updateDisplayListWithConstraints(double width, double height);

    // The element as a value (what the records are attached to); null for none.
    static rt::Value elementValue(const tk::ILayoutElement* element);

    // Gathered by a measuring pass: preferred and minimum content size.
    double m_width = 0;
    double m_height = 0;
    double m_minWidth = 0;
    double m_minHeight = 0;
    // Gathered by an arranging pass: the farthest right and bottom edges placed.
    double m_maxWidth = 0;
    double m_maxHeight = 0;

private:
    std::vector<IConstraintPtr> m_constraints;
};

using LayoutPtr = std::shared_ptr<Layout>;

} // namespace os::ui::layout
