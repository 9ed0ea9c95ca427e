/*
 * Measures and arranges a container in two halves: first the elements without a record, then those
 * a subclass keeps records for. Both passes gather their results in the protected fields, which
 * measure and updateDisplayList reset at the start and pass to the container at the end, so the
 * half-steps rely on being called from there. The choice between the halves rests on
 * getConstraint, which a subclass overrides. The list of records known by id takes no part in
 * either pass.
 */
#include "os/ui/layout/Layout.h"

#include "rt/core/Array.h"
#include "rt/core/Class.h"
#include "tk/containers/Group.h"
#include "tk/core/ILayoutElement.h"
#include "tk/layouts/ConstraintPlacement.h"

#include <cmath>

namespace os::ui::layout {

namespace {
rt::Value dimensionValue(const std::optional<graphic::Dimension>& size)
{
    return size ? rt::Value(size->toString()) : rt::Value::null();
}
} // namespace

RT_DEFINE_CLASS(Layout, "os.ui.layout::Layout", b)
{
    b.base<tk::LayoutBase>()
        .implements<ILayout>()
        .property(
            "constraints",
            [](const Layout& l) {
                const auto list = rt::Array::create();
                for (const IConstraintPtr& c : l.constraints())
                    list->push(rt::toValue(std::dynamic_pointer_cast<rt::Object>(c)));
                return list;
            },
            [](Layout& l, const rt::Value& value) {
                // A value that is not a sequence, null included, empties the list; entries of a
                // sequence that are not constraint records are dropped.
                const auto list = value.as<rt::Sequence>();
                if (!list) {
                    l.setConstraints(std::nullopt);
                    return;
                }
                std::vector<IConstraintPtr> records;
                for (qsizetype i = 0; i < list->length(); ++i)
                    if (auto record = list->at(i).as<IConstraint>())
                        records.push_back(std::move(record));
                l.setConstraints(records);
            })
        .method("getConstraintById",
                [](Layout& l, const rt::ValueList& args) {
                    return rt::toValue(std::dynamic_pointer_cast<rt::Object>(
                        l.getConstraintById(args.empty() ? QString() : args[0].toString())));
                })
        .method("createConstraint",
                [](Layout& l, const rt::ValueList& args) {
                    return rt::toValue(std::dynamic_pointer_cast<rt::Object>(l.createConstraint(args)));
                })
        .method("hasConstraint",
                [](Layout& l, const rt::ValueList& args) {
                    return rt::Value(l.hasConstraint(args.empty() ? rt::Value() : args[0]));
                })
        .method("preferredLayoutSize",
                [](Layout& l, const rt::ValueList&) { return dimensionValue(l.preferredLayoutSize()); })
        .method("minimumLayoutSize",
                [](Layout& l, const rt::ValueList&) { return dimensionValue(l.minimumLayoutSize()); })
        .method("getLayoutAlignmentX",
                [](Layout& l, const rt::ValueList&) { return rt::Value(l.getLayoutAlignmentX()); })
        .method("getLayoutAlignmentY",
                [](Layout& l, const rt::ValueList&) { return rt::Value(l.getLayoutAlignmentY()); });
}

Layout::Layout() = default;

Layout::~Layout() = default;

// The base takes the target first, then each listed record is pointed at the new container, or at
// null when the layout is detached.
void Layout::setTarget(tk::Group* target)
{
    tk::LayoutBase::setTarget(target);
    const rt::Value container = target ? target->toValue() : rt::Value::null();
    for (const IConstraintPtr& c : m_constraints)
        c->setLayoutTarget(container);
}

void Layout::setConstraints(const std::optional<std::vector<IConstraintPtr>>& constraints)
{
    if (!constraints) {
        m_constraints.clear();
        return;
    }
    m_constraints = *constraints;
    // The layout may have no container yet; the records then get null here and the real container
    // from setTarget later.
    tk::Group* group = target();
    const rt::Value container = group ? group->toValue() : rt::Value::null();
    for (const IConstraintPtr& c : m_constraints)
        if (c)
            c->setLayoutTarget(container);
    // Null entries are removed because setTarget and getConstraintById use each entry without
    // checking it.
    std::erase(m_constraints, nullptr);
    invalidateTargetSizeAndDisplayList();
}

bool Layout::hasConstraint(const rt::Value& element) const
{
    return getConstraint(element) != nullptr;
}

// Searches in list order, so of two records with the same id the earlier one wins; an unknown id
// gives null.
IConstraintPtr Layout::getConstraintById(const QString& id) const
{
    for (const IConstraintPtr& c : m_constraints)
        if (c->id() == id)
            return c;
    return nullptr;
}

IConstraintPtr Layout::createConstraint(const rt::ValueList& /*args*/)
{
    return nullptr;
}

// With null for every element, hasConstraint is false and all elements in layout are placed by
// their own constraints. A subclass that overrides this method alone already moves its elements to
// the other half, since hasConstraint asks here.
IConstraintPtr Layout::getConstraint(const rt::Value& /*element*/) const
{
    return nullptr;
}

void Layout::setConstraint(const rt::Value& /*element*/, const IConstraintPtr& /*constraint*/) {}

void Layout::removeConstraint(const rt::Value& /*element*/) {}

void Layout::measure()
{
    tk::Group* group = target();
    if (!group)
        return;
    // The sizes must start from 0 at each pass, as the steps below only raise them; without the
    // reset a container could not shrink again.
    m_width = m_height = m_minWidth = m_minHeight = 0;
    // This half has to run first: the second one compares its sizes with what is already gathered.
    measureWithoutConstraints();
    measureWithConstraints();
    group->setMeasuredWidth(std::ceil(m_width));
    group->setMeasuredHeight(std::ceil(m_height));
    group->setMeasuredMinWidth(std::ceil(m_minWidth));
    group->setMeasuredMinHeight(std::ceil(m_minHeight));
}

void Layout::updateDisplayList(double width, double height)
{
    tk::Group* group = target();
    if (!group)
        return;
    // Edges are gathered from 0, so an element that ends left of or above the origin does not make
    // the content size negative. A farthest right edge of 120.2 is reported as 121.
    m_maxWidth = m_maxHeight = 0;
    updateDisplayListWithoutConstraints(width, height);
    updateDisplayListWithConstraints(width, height);
    group->setContentSize(std::ceil(m_maxWidth), std::ceil(m_maxHeight));
}

void Layout::invalidateLayout() {}

std::optional<graphic::Dimension> Layout::preferredLayoutSize()
{
    return std::nullopt;
}

std::optional<graphic::Dimension> Layout::minimumLayoutSize()
{
    return std::nullopt;
}

std::optional<graphic::Dimension> Layout::maximumLayoutSize()
{
    return std::nullopt;
}

double Layout::getLayoutAlignmentX() const
{
    return 0.5;
}

double Layout::getLayoutAlignmentY() const
{
    return 0.5;
}

// The cast goes across from the layout interface to the object behind it. A null pointer and an
// element that is not an rt::Object both give the null value.
rt::Value Layout::elementValue(const tk::ILayoutElement* element)
{
    const auto* object = dynamic_cast<const rt::Object*>(element);
    return object ? object->toValue() : rt::Value::null();
}

void Layout::measureWithoutConstraints()
{
    // The totals are gathered in a local record and copied back to the fields after finish, which
    // runs once when all elements have been added.
    tk::constraintPlacement::Measure gathered{m_width, m_height, m_minWidth, m_minHeight};
    for (int i = 0; i < elementCount(); ++i) {
        const tk::ILayoutElement* e = elementAt(i);
        if (inLayout(e) && !hasConstraint(elementValue(e)))
            tk::constraintPlacement::measure(*e, gathered);
    }
    tk::constraintPlacement::finish(gathered);
    m_width = gathered.width;
    m_height = gathered.height;
    m_minWidth = gathered.minWidth;
    m_minHeight = gathered.minHeight;
}

// The larger size wins rather than the sum, because both kinds of element share the same area:
// plain elements needing 80.5 and a preferred width of 100 give 100, while 130.5 against 100 gives
// 131. A missing size leaves the gathered one as it is.
void Layout::measureWithConstraints()
{
    if (const auto preferred = preferredLayoutSize()) {
        m_width = std::ceil(std::max<double>(preferred->width(), m_width));
        m_height = std::ceil(std::max<double>(preferred->height(), m_height));
    }
    if (const auto minimum = minimumLayoutSize()) {
        m_minWidth = std::ceil(std::max<double>(minimum->width(), m_minWidth));
        m_minHeight = std::ceil(std::max<double>(minimum->height(), m_minHeight));
    }
}

void Layout::updateDisplayListWithoutConstraints(double width, double height)
{
    for (int i = 0; i < elementCount(); ++i) {
        tk::ILayoutElement* e = elementAt(i);
        // Elements with a record are left for updateDisplayListWithConstraints; placing them here
        // as well would position them twice.
        if (!inLayout(e) || hasConstraint(elementValue(e)))
            continue;
        const QPointF end = tk::constraintPlacement::place(*e, width, height);
        m_maxWidth = std::max(m_maxWidth, end.x());
        m_maxHeight = std::max(m_maxHeight, end.y());
    }
}

// An override has to raise m_maxWidth and m_maxHeight itself for its elements to count in the
// content size, which is set right after this step.
void Layout::updateDisplayListWithConstraints(double /*width*/, double /*height*/) {}

} // namespace os::ui::layout
