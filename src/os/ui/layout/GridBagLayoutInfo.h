#pragma once

#include <QString>

#include <vector>

namespace os::ui::layout {

// The grid a grid-bag layout computes from its records in one pass: the
// number of columns and rows, where the grid starts in the container, each
// column's width and weight, each row's height and weight, and, when some
// cell is anchored on a baseline, each row's room above and below its
// baseline and the resize behaviours of the baseline cells ending in it.
// An entry past the end of a list counts as 0.
class GridBagLayoutInfo {
public:
    GridBagLayoutInfo(int columns, int rows) : width(columns), height(rows) {}

    int width;
    int height;
    int startx = 0;
    int starty = 0;
    std::vector<double> minWidth;
    std::vector<double> minHeight;
    std::vector<double> weightX;
    std::vector<double> weightY;
    bool _hasBaseline = false;
    std::vector<int> baselineType;
    std::vector<int> maxAscent;
    std::vector<int> maxDescent;

    bool hasBaseline(int row) const;
    bool hasConstantDescent(int row) const;
    // One line for diagnostics: the counts, the start and the four lists.
    QString toString() const;

    // The entry at an index, 0 past the end.
    template <class T>
    static T at(const std::vector<T>& list, int index)
    {
        return index >= 0 && index < static_cast<int>(list.size()) ? list[index] : T{};
    }
    // The entry at an index, the list grown with zeros to reach it.
    template <class T>
    static T& slot(std::vector<T>& list, int index)
    {
        if (index >= static_cast<int>(list.size()))
            list.resize(index + 1, T{});
        return list[index];
    }
};

} // namespace os::ui::layout
