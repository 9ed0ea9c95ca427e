/*
 * Places a container's components on a weighted grid and works out the grid's preferred and
 * minimum sizes. Sizing and arranging both go through getLayoutInfo, which picks the cells,
 * settles each record's position, span and baseline, and derives the column and row sizes. These
 * results are partly kept in the records themselves, so every such call overwrites those of the
 * one before. arrangeGrid then spreads the room left over, stores the grid in m_layoutInfo and has
 * adjustForGravity turn each cell into a rectangle. The baseline helpers read m_layoutInfo, so it
 * must be stored before they run.
 */
#include "os/ui/layout/GridBagLayout.h"

#include "os/ui/Surface.h"
#include "os/ui/mvc/ViewManager.h"
#include "rt/core/Class.h"
#include "rt/core/Error.h"
#include "rt/log/Log.h"
#include "tk/containers/Group.h"
#include "tk/core/UIComponent.h"

#include <QStringList>

#include <climits>
#include <cmath>

namespace os::ui::layout {

namespace {
using Info = GridBagLayoutInfo;
using GBC = GridBagConstraint;

const rt::Logger& logger()
{
    static const rt::Logger log = rt::Log::getLogger(QStringLiteral("GridBagLayout"));
    return log;
}

// A whole number held to the integer range (NaN: 0): sums of insets and
// pads from outside may pass it.
int toInt(double value)
{
    // NaN is caught first because std::clamp would pass it on and converting it to int is
    // undefined. Both limits are exact as doubles, so the clamped value fits the cast.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX));
}

// A weight that is no number (or no finite one) claims nothing.
double weightOf(double weight)
{
    return std::isfinite(weight) ? weight : 0;
}

// These are the anchors for which calculateBaseline measures an ascent; the above and below groups
// are placed against a baseline that others supply.
bool isBaselineAnchor(int anchor)
{
    return anchor == GBC::BASELINE || anchor == GBC::BASELINE_LEADING || anchor == GBC::BASELINE_TRAILING;
}

bool isAboveBaselineAnchor(int anchor)
{
    return anchor == GBC::ABOVE_BASELINE || anchor == GBC::ABOVE_BASELINE_LEADING ||
           anchor == GBC::ABOVE_BASELINE_TRAILING;
}

bool isBelowBaselineAnchor(int anchor)
{
    return anchor == GBC::BELOW_BASELINE || anchor == GBC::BELOW_BASELINE_LEADING ||
           anchor == GBC::BELOW_BASELINE_TRAILING;
}

// The first free column of the rows [from, to) (or row of the columns): the largest entry.
long long largest(const std::vector<long long>& list, long long from, long long to)
{
    // Starting at 0 means an empty range gives the first column or row.
    long long result = 0;
    for (long long i = from; i < to; ++i)
        result = std::max(result, Info::at(list, static_cast<int>(i)));
    return result;
}

// Overwrites an entry even when it was larger, so it tells where the cell placed latest ends, not
// the furthest one. The order of the cells therefore decides where relative ones go.
void mark(std::vector<long long>& list, long long from, long long to, long long value)
{
    for (long long i = from; i < to; ++i)
        Info::slot(list, static_cast<int>(i)) = value;
}

double sum(const std::vector<double>& list, int from, int to)
{
    double result = 0;
    for (int i = from; i < to; ++i)
        result += Info::at(list, i);
    return result;
}

// Shares `missing` weight out over the spanned entries [from, to) by their
// weights; what is left goes to the last one.
void shareWeight(std::vector<double>& weights, int from, int to, double claim)
{
    // Weight the spanned entries already have counts towards the claim, so a claim they cover
    // changes nothing.
    double missing = weightOf(claim) - sum(weights, from, to);
    if (missing <= 0)
        return;
    double total = sum(weights, from, to);
    // Weights 1 and 3 with a claim of 8 lack 4: the first gains 1 * 4 / 4 = 1, the second 3 * 3 /
    // 3 = 3, giving 2 and 6. If the entries have no weight yet, the loop is skipped and the last
    // one takes the whole claim.
    for (int k = from; total > 0 && k < to; ++k) {
        const double weight = Info::at(weights, k);
        const double share = weight * missing / total;
        Info::slot(weights, k) += share;
        missing -= share;
        total -= weight;
    }
    Info::slot(weights, to - 1) += missing;
}

// Grows the spanned sizes [from, to) by exactly what `need` lacks, by weight,
// the rest to the last one.
void shareNeed(std::vector<double>& sizes, const std::vector<double>& weights, int from, int to, double need)
{
    double lacking = need - sum(sizes, from, to);
    // Written as a negation so that a NaN need also returns here instead of spreading into the
    // sizes.
    if (!(lacking > 0))
        return;
    double total = sum(weights, from, to);
    for (int k = from; total > 0 && k < to; ++k) {
        const double weight = Info::at(weights, k);
        // Truncating keeps the shares whole. Both the lack and the total shrink as the loop goes,
        // so rounding is made up later: a lack of 25 over two equal weights gives 12, then 13.
        const double share = std::trunc(weight * lacking / total);
        Info::slot(sizes, k) += share;
        lacking -= share;
        total -= weight;
    }
    Info::slot(sizes, to - 1) += lacking;
}

QString componentName(const tk::UIComponent* component)
{
    const QString name = component->name();
    return name.isEmpty() ? component->getClass().name() : name;
}
} // namespace

RT_DEFINE_CLASS(GridBagLayout, "os.ui.layout::GridBagLayout", b)
{
    b.base<Layout>();
}

GridBagLayout::GridBagLayout() = default;

GridBagLayout::~GridBagLayout() = default;

// A missing or undefined argument counts as 0, so a call without arguments asks for cell (0, 0),
// not for a relative position.
IConstraintPtr GridBagLayout::createConstraint(const rt::ValueList& args)
{
    const auto argument = [&args](std::size_t i) {
        return i < args.size() && !args[i].isUndefined() ? graphic::Dimension::toInt32(args[i].toNumber()) : 0;
    };
    return rt::make<GridBagConstraint>(argument(0), argument(1));
}

// Records are found by object identity. setConstraint stores no null key, so a value without an
// object finds nothing here.
IConstraintPtr GridBagLayout::getConstraint(const rt::Value& component) const
{
    const auto found = m_records.find(component.objectPtr());
    return found == m_records.end() ? nullptr : found->second.record;
}

void GridBagLayout::setConstraint(const rt::Value& component, const IConstraintPtr& constraint)
{
    const rt::Object* key = component.objectPtr();
    if (!key)
        return;
    // The cast gives null for a null constraint as well as for one of another kind; both drop the
    // record the component had. The component's value is stored beside the record so that the raw
    // pointer used as key does not outlive its object.
    if (auto record = std::dynamic_pointer_cast<GridBagConstraint>(constraint))
        m_records[key] = {component, std::move(record)};
    else
        m_records.erase(key);
}

void GridBagLayout::removeConstraint(const rt::Value& component)
{
    m_records.erase(component.objectPtr());
}

// Builds a grid for the sum alone and discards it: m_layoutInfo stays that of the last arranging
// pass, though the working fields in the records are overwritten.
std::optional<graphic::Dimension> GridBagLayout::preferredLayoutSize()
{
    return getMinSize(*getLayoutInfo(false));
}

std::optional<graphic::Dimension> GridBagLayout::minimumLayoutSize()
{
    return getMinSize(*getLayoutInfo(true));
}

void GridBagLayout::measure()
{
    // Cleared before the base runs, so that all grids built during this pass share one warning.
    m_warned = false;
    Layout::measure();
}

void GridBagLayout::updateDisplayList(double width, double height)
{
    // An arranging pass may build the grid twice, for preferred and then for minimum sizes; the
    // second build must not repeat the warning.
    m_warned = false;
    Layout::updateDisplayList(width, height);
}

void GridBagLayout::updateDisplayListWithConstraints(double width, double height)
{
    arrangeGrid(width, height);
}

// The raw pointers rely on m_records, which holds both component and record, so the result should
// not be kept across a change to the records. The order matters too: relative cells are placed
// after those listed before them.
std::vector<GridBagLayout::Cell> GridBagLayout::cells() const
{
    std::vector<Cell> result;
    tk::Group* group = target();
    if (!group || m_records.empty())
        return result;
    for (const rt::ObjectPtr& child : Surface::viewManager()->getChildren(group->toValue())) {
        auto* component = dynamic_cast<tk::UIComponent*>(child.get());
        if (!component || !component->includeInLayout() || !component->visible())
            continue;
        const auto found = m_records.find(child.get());
        if (found != m_records.end())
            result.push_back({component, found->second.record.get()});
    }
    return result;
}

// A negative position is one still to be resolved and passes through with its span, so callers
// clamp again once it is known. At x = 1022 a width of 5 becomes 2; x = 2000 becomes 1023 with a
// width of at most 1.
bool GridBagLayout::clamp(long long& x, long long& y, long long& w, long long& h)
{
    bool clamped = false;
    const auto hold = [&clamped](long long& at, long long& span) {
        if (at > MAX_CELLS - 1) {
            at = MAX_CELLS - 1;
            clamped = true;
        }
        if (at >= 0 && span > MAX_CELLS - at) {
            span = MAX_CELLS - at;
            clamped = true;
        }
    };
    hold(x, w);
    hold(y, h);
    return clamped;
}

// Takes all clamped components of one build into a single message; a later build in the same pass
// is silent even if it clamps others.
void GridBagLayout::warnClamped(const std::vector<const tk::UIComponent*>& components)
{
    if (components.empty() || m_warned)
        return;
    m_warned = true;
    QStringList names;
    for (const tk::UIComponent* component : components)
        names << componentName(component);
    logger().warn(QStringLiteral("a grid-bag cell lies beyond {0} columns or rows and is held to them: {1}"), MAX_CELLS,
                  names.join(QStringLiteral(", ")));
}

// Goes over the cells three times because each pass needs totals from the one before: the grid's
// extent to resolve open spans, then the rows' ascents and descents to size the rows. With no
// cells the result is a grid of 0 by 0.
std::unique_ptr<GridBagLayoutInfo> GridBagLayout::getLayoutInfo(bool minimum)
{
    const std::vector<Cell> grid = cells();
    std::vector<const tk::UIComponent*> clamped;

    // Pass 1: the size of the grid, the working sizes and the baselines.
    long long curRow = -1;
    // Where the next fully relative cell continues, with -1 for no such row or column. One is set
    // only while the other is negative, so at most one is in force.
    long long curCol = -1;
    long long columns = 0;
    long long rows = 0;
    std::vector<long long> xMax; // by row: the first free column
    std::vector<long long> yMax; // by column: the first free row
    bool hasBaseline = false;
    for (const Cell& cell : grid) {
        GridBagConstraint& r = *cell.record;
        long long x = r.gridX();
        long long y = r.gridY();
        // A span of 0 or less depends on the grid's extent, which is not known yet, so it counts
        // as one cell in this pass.
        long long w = r.gridWidth() <= 0 ? 1 : r.gridWidth();
        long long h = r.gridHeight() <= 0 ? 1 : r.gridHeight();
        // A fully relative cell gets one coordinate here and keeps the other negative for the step
        // below. With two such cells, the second of gridWidth 0, they land at (0, 0) and (1, 0),
        // and a third starts row 1.
        if (x < 0 && y < 0) {
            if (curRow >= 0)
                y = curRow;
            else if (curCol >= 0)
                x = curCol;
            else
                y = 0;
        }
        // Bounds the range that is scanned next; the resolved coordinate may itself pass the
        // limit, hence the second call.
        bool held = clamp(x, y, w, h);
        if (x < 0) {
            // A position of -1 takes the next free column exactly, and -3 leaves two columns empty
            // before it: with 4 as the first free one, 4 + 3 - 1 = 6.
            x = std::max(0LL, largest(xMax, y, y + h) - x - 1);
        } else if (y < 0) {
            y = std::max(0LL, largest(yMax, x, x + w) - y - 1);
        }
        // The call stands before the `||` so that it runs even when the first one had already
        // clamped.
        held = clamp(x, y, w, h) || held;
        if (held)
            clamped.push_back(cell.component);
        columns = std::max(columns, x + w);
        rows = std::max(rows, y + h);
        mark(yMax, x, x + w, y + h);
        mark(xMax, y, y + h, x + w);

        const tk::UIComponent& c = *cell.component;
        if (minimum) {
            r.workingWidth = std::ceil(c.minWidth());
            // A minimum of zero is replaced by the default, so the component still claims room in
            // a minimum grid.
            if (r.workingWidth == 0)
                r.workingWidth = tk::UIComponent::DEFAULT_MEASURED_MIN_WIDTH;
            r.workingHeight = std::ceil(c.minHeight());
            if (r.workingHeight == 0)
                r.workingHeight = tk::UIComponent::DEFAULT_MEASURED_MIN_HEIGHT;
        } else {
            r.workingWidth = std::ceil(c.getExplicitOrMeasuredWidth());
            r.workingHeight = std::ceil(c.getExplicitOrMeasuredHeight());
        }
        // Needs the working height set just above, since the descent is what remains of it below
        // the baseline.
        if (calculateBaseline(c, r, r.workingWidth, r.workingHeight))
            hasBaseline = true;

        // A gridWidth of 0 ends the row, so the next fully relative cell goes to the row below; a
        // gridHeight of 0 ends the column likewise. Zero in both first forgets the running row or
        // column, after which the height rule applies and the next cell continues in column x + w.
        if (r.gridWidth() == 0 && r.gridHeight() == 0)
            curRow = curCol = -1;
        if (r.gridHeight() == 0 && curRow < 0)
            curCol = x + w;
        else if (r.gridWidth() == 0 && curCol < 0)
            curRow = y + h;
    }
    warnClamped(clamped);

    auto info = std::make_unique<GridBagLayoutInfo>(static_cast<int>(columns), static_cast<int>(rows));
    if (hasBaseline)
        info->_hasBaseline = true;

    // Pass 2: the cells.
    curRow = curCol = -1;
    xMax.clear();
    yMax.clear();
    for (const Cell& cell : grid) {
        GridBagConstraint& r = *cell.record;
        long long x = r.gridX();
        long long y = r.gridY();
        long long w = r.gridWidth();
        long long h = r.gridHeight();
        if (x < 0 && y < 0) {
            if (curRow >= 0)
                y = curRow;
            else if (curCol >= 0)
                x = curCol;
            else
                y = 0;
        }
        clamp(x, y, w, h);
        if (x < 0) {
            // The open span has to be settled before the scan, which covers the rows it spans.
            // With 5 rows and y = 1, a height of 0 takes the 4 rows left and -1 takes 3, leaving
            // out the last.
            if (h <= 0)
                h = std::max(1LL, h + rows - y);
            clamp(x, y, w, h);
            x = std::max(0LL, largest(xMax, y, y + h) - x - 1);
        } else if (y < 0) {
            if (w <= 0)
                w = std::max(1LL, w + columns - x);
            clamp(x, y, w, h);
            y = std::max(0LL, largest(yMax, x, x + w) - y - 1);
        }
        // Open spans along a known coordinate are counted from it to the grid's end, and come to
        // at least one cell.
        if (w <= 0)
            w = std::max(1LL, w + columns - x);
        if (h <= 0)
            h = std::max(1LL, h + rows - y);
        clamp(x, y, w, h);
        mark(yMax, x, x + w, y + h);
        mark(xMax, y, y + h, x + w);
        if (r.gridWidth() == 0 && r.gridHeight() == 0)
            curRow = curCol = -1;
        if (r.gridHeight() == 0 && curRow < 0)
            curCol = x + w;
        else if (r.gridWidth() == 0 && curCol < 0)
            curRow = y + h;
        // Clamping has bounded these values, so they fit an int; pass 3 and arrangeGrid read the
        // cell from here, not from the grid coordinates.
        r.tempX = static_cast<int>(x);
        r.tempY = static_cast<int>(y);
        r.tempWidth = static_cast<int>(w);
        r.tempHeight = static_cast<int>(h);

        if (!hasBaseline)
            continue;
        const int first = r.tempY;
        const int last = r.tempY + r.tempHeight - 1;
        const auto atLeast = [](int& slot, double value) { slot = toInt(std::max<double>(slot, value)); };
        if (isBaselineAnchor(r.anchor())) {
            if (r.ascent >= 0) {
                // A spanning cell has its baseline in its last row, so it adds to that row's
                // descent alone. Its ascent reaches over several rows and is brought in when pass
                // 3 shares out the height.
                if (r.tempHeight == 1) {
                    atLeast(Info::slot(info->maxAscent, first), r.ascent);
                    atLeast(Info::slot(info->maxDescent, first), r.descent);
                } else {
                    atLeast(Info::slot(info->maxDescent, last), r.descent);
                }
                Info::slot(info->baselineType, last) |= GBC::BASELINE_RESIZE_CONSTANT_DESCENT;
            }
        } else if (isAboveBaselineAnchor(r.anchor())) {
            // The component stands on the baseline, so its full height, padding and top inset
            // count as ascent and just the bottom inset lies below. The below anchors mirror this.
            atLeast(Info::slot(info->maxAscent, first), r.workingHeight + r.insetTop() + r.ipadY());
            atLeast(Info::slot(info->maxDescent, first), r.insetBottom());
        } else if (isBelowBaselineAnchor(r.anchor())) {
            atLeast(Info::slot(info->maxDescent, first), r.workingHeight + r.insetBottom() + r.ipadY());
            atLeast(Info::slot(info->maxAscent, first), r.insetTop());
        }
    }

    // Pass 3: column widths, row heights and weights, smaller spans first.
    info->minWidth.assign(static_cast<std::size_t>(columns), 0);
    info->minHeight.assign(static_cast<std::size_t>(rows), 0);
    info->weightX.assign(static_cast<std::size_t>(columns), 0);
    info->weightY.assign(static_cast<std::size_t>(rows), 0);
    // Single cells settle their columns first, so a wider cell adds just what they lack. `next`
    // collects the smallest larger span in either direction: widths 1 and 3 with heights 1 and 2
    // are handled as 1, 2, 3, and then INT_MAX ends the loop.
    for (int span = 1; span != INT_MAX;) {
        int next = INT_MAX;
        for (const Cell& cell : grid) {
            const GridBagConstraint& r = *cell.record;
            if (r.tempWidth == span) {
                const int from = r.tempX;
                const int to = r.tempX + r.tempWidth;
                // The weight comes first because the need is divided by the weights as this cell
                // has just raised them.
                shareWeight(info->weightX, from, to, r.weightX());
                shareNeed(info->minWidth, info->weightX, from, to,
                          r.workingWidth + r.ipadX() + r.insetLeft() + r.insetRight());
            } else if (r.tempWidth > span && r.tempWidth < next) {
                next = r.tempWidth;
            }
            if (r.tempHeight == span) {
                const int from = r.tempY;
                const int to = r.tempY + r.tempHeight;
                const int last = to - 1;
                shareWeight(info->weightY, from, to, r.weightY());
                double need = r.workingHeight + r.ipadY() + r.insetTop() + r.insetBottom();
                if (hasBaseline) {
                    if (isBaselineAnchor(r.anchor()) && r.ascent >= 0) {
                        // The row must hold the largest ascent and the largest descent together,
                        // which may come from different cells. With 20 + 5 and 12 + 10 the row
                        // needs 20 + 10 = 30, more than either cell's own 25 or 22.
                        need = r.tempHeight == 1 ? static_cast<double>(Info::at(info->maxAscent, from)) +
                                                       Info::at(info->maxDescent, from)
                                                 : static_cast<double>(r.ascent) + Info::at(info->maxDescent, last);
                    } else if (isAboveBaselineAnchor(r.anchor())) {
                        need = static_cast<double>(r.insetTop()) + r.workingHeight + r.ipadY() +
                               Info::at(info->maxDescent, from);
                    } else if (isBelowBaselineAnchor(r.anchor())) {
                        need = Info::at(info->maxAscent, from) + r.workingHeight + r.insetBottom() + r.ipadY();
                    }
                }
                shareNeed(info->minHeight, info->weightY, from, to, need);
            } else if (r.tempHeight > span && r.tempHeight < next) {
                next = r.tempHeight;
            }
        }
        span = next;
    }
    return info;
}

graphic::Dimension GridBagLayout::getMinSize(const GridBagLayoutInfo& info)
{
    return {std::trunc(sum(info.minWidth, 0, info.width)), std::trunc(sum(info.minHeight, 0, info.height))};
}

void GridBagLayout::arrangeGrid(double width, double height)
{
    tk::Group* group = target();
    // Leaves m_layoutInfo from an earlier pass as it was.
    if (!group || group->numElements() == 0)
        return;
    std::unique_ptr<GridBagLayoutInfo> info = getLayoutInfo(false);
    graphic::Dimension size = getMinSize(*info);
    // Too little room in one direction switches both to minimum sizes. The rebuild also puts the
    // minimum sizes into the records, which adjustForGravity then uses.
    if (width < size.width() || height < size.height()) {
        info = getLayoutInfo(true);
        size = getMinSize(*info);
    }
    m_layoutInfo = std::move(info);
    GridBagLayoutInfo& grid = *m_layoutInfo;

    // Extra (or missing) room by weight.
    const auto distribute = [](std::vector<double>& sizes, const std::vector<double>& weights, int count, double extent,
                               double gridExtent) {
        double diff = std::trunc(extent - gridExtent);
        const double total = sum(weights, 0, count);
        // Without any weight the sizes stay as they are and the whole difference is returned,
        // which centres the grid.
        if (diff != 0 && total > 0) {
            for (int i = 0; i < count; ++i) {
                const double share = std::trunc(diff * Info::at(weights, i) / total);
                double& entry = Info::slot(sizes, i);
                entry += share;
                gridExtent += share;
                // A size cannot go below zero, and what it could not give up is added back to the
                // extent. Sizes 20 and 180 of equal weight in an extent of 100 lose 50 each: they
                // become 0 and 130, and -30 is returned.
                if (entry < 0) {
                    gridExtent -= entry;
                    entry = 0;
                }
            }
            diff = std::trunc(extent - gridExtent);
        }
        return diff;
    };
    const double diffW = distribute(grid.minWidth, grid.weightX, grid.width, width, size.width());
    const double diffH = distribute(grid.minHeight, grid.weightY, grid.height, height, size.height());
    // What rounding or missing weight left over is split between both sides; a grid too large for
    // the room starts at a negative offset.
    grid.startx = toInt(diffW / 2);
    grid.starty = toInt(diffH / 2);

    // Where each column and row starts.
    std::vector<double> columnStart(static_cast<std::size_t>(grid.width) + 1, grid.startx);
    // There is one more entry than columns, the last being the grid's end, so a spanning cell's
    // width is the difference of two entries.
    for (int i = 0; i < grid.width; ++i)
        columnStart[i + 1] = columnStart[i] + Info::at(grid.minWidth, i);
    std::vector<double> rowStart(static_cast<std::size_t>(grid.height) + 1, grid.starty);
    for (int i = 0; i < grid.height; ++i)
        rowStart[i + 1] = rowStart[i] + Info::at(grid.minHeight, i);
    const auto edge = [](const std::vector<double>& starts, int index) {
        // An index past the end gives the grid's outer edge, so such a cell stops there.
        return starts[std::clamp<std::size_t>(index, 0, starts.size() - 1)];
    };

    for (const Cell& cell : cells()) {
        const GridBagConstraint& r = *cell.record;
        const double x = edge(columnStart, r.tempX);
        const double y = edge(rowStart, r.tempY);
        QRectF rect(x, y, edge(columnStart, r.tempX + r.tempWidth) - x, edge(rowStart, r.tempY + r.tempHeight) - y);
        adjustForGravity(r, rect);
        if (rect.x() < 0) {
            // Cuts off the part before the container's edge: x = -15 with width 50 becomes x = 0
            // with width 35. The width must change first, since the move discards the negative x.
            rect.setWidth(rect.width() + rect.x());
            rect.moveLeft(0);
        }
        if (rect.y() < 0) {
            rect.setHeight(rect.height() + rect.y());
            rect.moveTop(0);
        }
        if (rect.width() <= 0 || rect.height() <= 0) {
            cell.component->setActualSize(0, 0);
            cell.component->move(0, 0);
        } else {
            cell.component->setActualSize(rect.width(), rect.height());
            cell.component->move(rect.x(), rect.y());
        }
    }
}

bool GridBagLayout::calculateBaseline(const tk::UIComponent& component, GridBagConstraint& r, double /*width*/,
                                      double height)
{
    // An ascent of -1 marks a cell without a baseline of its own; the descent has meaning only
    // when the ascent is not negative.
    if (!isBaselineAnchor(r.anchor())) {
        r.ascent = -1;
        return false;
    }
    const double position = std::ceil(component.baselinePosition());
    // A baseline at the top, or none, is no baseline to align on: the cell
    // is placed as one without.
    if (!std::isfinite(position) || position <= 0) {
        r.ascent = -1;
        return false;
    }
    r.ascent = graphic::Dimension::toInt32(position);
    // The descent has to be taken before the top inset joins the ascent. For height 30, baseline
    // 20 and insets 5 and 3 without padding, it is 30 - 20 + 3 = 13 and the ascent becomes 25;
    // together they make the full 38.
    r.descent = graphic::Dimension::toInt32(height + r.ipadY() - r.ascent + r.insetBottom());
    r.ascent = graphic::Dimension::toInt32(static_cast<double>(r.ascent) + r.insetTop());
    r.baseLineResizeBehavior = GBC::BASELINE_RESIZE_CONSTANT_DESCENT;
    return true;
}

// Expects rect to hold the whole cell, and the record's working size to come from the same build
// as m_layoutInfo.
void GridBagLayout::adjustForGravity(const GridBagConstraint& r, QRectF& rect) const
{
    // The cell's own top and height are kept before the insets shrink rect, as the baseline
    // helpers measure from the cell's bottom edge.
    const double cellY = std::trunc(rect.y());
    const double cellHeight = std::trunc(rect.height());
    rect = QRectF(rect.x() + r.insetLeft(), rect.y() + r.insetTop(),
                  rect.width() - (static_cast<double>(r.insetLeft()) + r.insetRight()),
                  rect.height() - (static_cast<double>(r.insetTop()) + r.insetBottom()));

    double spareX = 0;
    // A component that does not fill the width shrinks to its working width plus padding, and the
    // anchor decides where the spare part goes. In a cell that is too narrow it keeps the cell's
    // width, with nothing to spare.
    if (r.fill() != GBC::HORIZONTAL && r.fill() != GBC::BOTH && rect.width() > r.workingWidth + r.ipadX()) {
        spareX = std::trunc(rect.width() - (r.workingWidth + r.ipadX()));
        rect.setWidth(r.workingWidth + r.ipadX());
    }
    double spareY = 0;
    if (r.fill() != GBC::VERTICAL && r.fill() != GBC::BOTH && rect.height() > r.workingHeight + r.ipadY()) {
        spareY = std::trunc(rect.height() - (r.workingHeight + r.ipadY()));
        rect.setHeight(r.workingHeight + r.ipadY());
    }
    const auto shift = [&rect](double dx, double dy) { rect.moveTo(rect.x() + dx, rect.y() + dy); };
    // The nine baseline anchors: on, above or below the row's baseline, each
    // centred across, leading or trailing.
    const int anchor = r.anchor();
    if (anchor >= GBC::BASELINE && anchor <= GBC::BELOW_BASELINE_TRAILING && anchor % GBC::BASELINE == 0) {
        // Numbers the anchors from 0 to 8: the quotient by 3 picks on, above or below, and the
        // remainder centred, leading or trailing. Kind 5 is above (5 / 3 = 1) and trailing (5 % 3
        // = 2), so it moves by all of spareX. spareY is unused here, as the helpers set the
        // vertical position.
        const int kind = anchor / GBC::BASELINE - 1;
        const int side = kind % 3;
        shift(side == 0 ? spareX / 2 : side == 2 ? spareX : 0, 0);
        if (kind / 3 == 0)
            alignOnBaseline(r, rect, cellY, cellHeight);
        else if (kind / 3 == 1)
            alignAboveBaseline(r, rect, cellY, cellHeight);
        else
            alignBelowBaseline(r, rect, cellY, cellHeight);
        return;
    }
    // The line and page anchors share the compass cases, so a line starts at the left whatever the
    // container's direction.
    switch (anchor) {
    case GBC::CENTER:
        shift(spareX / 2, spareY / 2);
        break;
    case GBC::NORTH:
    case GBC::PAGE_START:
        shift(spareX / 2, 0);
        break;
    case GBC::NORTHEAST:
    case GBC::FIRST_LINE_END:
        shift(spareX, 0);
        break;
    case GBC::EAST:
    case GBC::LINE_END:
        shift(spareX, spareY / 2);
        break;
    case GBC::SOUTHEAST:
    case GBC::LAST_LINE_END:
        shift(spareX, spareY);
        break;
    case GBC::SOUTH:
    case GBC::PAGE_END:
        shift(spareX / 2, spareY);
        break;
    case GBC::SOUTHWEST:
    case GBC::LAST_LINE_START:
        shift(0, spareY);
        break;
    case GBC::WEST:
    case GBC::LINE_START:
        shift(0, spareY / 2);
        break;
    case GBC::NORTHWEST:
    case GBC::FIRST_LINE_START:
        // The rectangle already starts at the top left inside the insets.
        break;
    default:
        throw rt::Error(QStringLiteral("Invalid anchor type: ") + QString::number(anchor));
    }
}

void GridBagLayout::alignOnBaseline(const GridBagConstraint& r, QRectF& rect, double cellY, double cellHeight) const
{
    if (r.ascent < 0) {
        centerVertically(r, rect, cellHeight);
        return;
    }
    const int lastRow = r.tempY + r.tempHeight - 1;
    // The baseline lies maxDescent above the cell's bottom, and the component ends its own descent
    // below it. In a row of height 30 with maxDescent 10, heights 25 and 22 with ascents 20 and 12
    // get tops 0 and 8, so both baselines fall at 20.
    const double bottom =
        cellY + cellHeight - Info::at(m_layoutInfo->maxDescent, lastRow) + r.descent - r.insetBottom();
    if (!r.isVeriticallyResizable()) {
        rect.moveTop(bottom - r.workingHeight);
        rect.setHeight(r.workingHeight);
    } else {
        // The top stays at the inset and the height stretches down to the bottom edge just found.
        rect.setHeight(bottom - cellY - r.insetTop());
    }
}

void GridBagLayout::alignAboveBaseline(const GridBagConstraint& r, QRectF& rect, double cellY, double cellHeight) const
{
    // A baseline exists only where a baseline-anchored cell marked the row in pass 2; in other
    // rows there is nothing to stand on.
    if (!m_layoutInfo->hasBaseline(r.tempY)) {
        centerVertically(r, rect, cellHeight);
        return;
    }
    const double baseline = cellY + cellHeight - Info::at(m_layoutInfo->maxDescent, r.tempY);
    // Stretches from the top inset down to the baseline, or else rests the padded height on it:
    // with the baseline at 20 and a height of 15 the top is 5.
    if (r.isVeriticallyResizable()) {
        rect.moveTop(cellY + r.insetTop());
        rect.setHeight(baseline - rect.y());
    } else {
        const double h = r.workingHeight + r.ipadY();
        rect.setHeight(h);
        rect.moveTop(baseline - h);
    }
}

void GridBagLayout::alignBelowBaseline(const GridBagConstraint& r, QRectF& rect, double cellY, double cellHeight) const
{
    if (!m_layoutInfo->hasBaseline(r.tempY)) {
        centerVertically(r, rect, cellHeight);
        return;
    }
    const double h = rect.height();
    // The top edge sits on the baseline itself, because the top inset was counted as ascent. The
    // move must come before the height, which is measured from the new top.
    rect.moveTop(cellY + cellHeight - Info::at(m_layoutInfo->maxDescent, r.tempY));
    rect.setHeight(r.isVeriticallyResizable() ? cellY + cellHeight - rect.y() - r.insetBottom() : h);
}

void GridBagLayout::centerVertically(const GridBagConstraint& r, QRectF& rect, double cellHeight)
{
    if (r.isVeriticallyResizable())
        return;
    // The rectangle already starts below the top inset, so half the free room is added to it: 50
    // less insets of 5 and 5 and a height of 20 leaves 20, a shift of 10. A component too tall for
    // the cell stays at the top.
    const double room = cellHeight - r.insetTop() - r.insetBottom() - r.workingHeight - r.ipadY();
    rect.moveTop(rect.y() + std::max(0.0, room / 2));
}

} // namespace os::ui::layout
