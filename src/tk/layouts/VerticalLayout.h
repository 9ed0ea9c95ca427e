#pragma once

#include "tk/layouts/LinearLayout.h"

namespace tk {

// Elements one below the other.
class VerticalLayout : public LinearLayout {
    RT_OBJECT
public:
    VerticalLayout();

    // Height of every row while variableRowHeight is false (NaN: the first element's).
    double rowHeight() const { return fixedMajorSize(); }
    void setRowHeight(double height) { setFixedMajorSize(height); }
    bool variableRowHeight() const { return variableMajorSize(); }
    void setVariableRowHeight(bool variable) { setVariableMajorSize(variable); }
    int requestedRowCount() const { return requestedCount(); }
    void setRequestedRowCount(int count) { setRequestedCount(count); }

    // How far the content reaches below the visible window.
    double verticalScrollDistanceToEnd() const;
};

} // namespace tk
