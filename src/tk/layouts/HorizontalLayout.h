#pragma once

#include "tk/layouts/LinearLayout.h"

namespace tk {

// Elements side by side.
class HorizontalLayout : public LinearLayout {
    RT_OBJECT
public:
    HorizontalLayout();

    // Width of every column while variableColumnWidth is false (NaN: the first element's).
    double columnWidth() const { return fixedMajorSize(); }
    void setColumnWidth(double width) { setFixedMajorSize(width); }
    bool variableColumnWidth() const { return variableMajorSize(); }
    void setVariableColumnWidth(bool variable) { setVariableMajorSize(variable); }
    int requestedColumnCount() const { return requestedCount(); }
    void setRequestedColumnCount(int count) { setRequestedCount(count); }

    // How far the content reaches right of the visible window.
    double horizontalScrollDistanceToEnd() const;
};

} // namespace tk
