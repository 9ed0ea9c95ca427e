#pragma once

#include "tk/primitives/FilledElement.h"

#include <QPainterPath>

namespace tk {

// A shape from path data text (PathData: "M 0 0 L 8 8 L 16 0"), filled even-
// odd and stroked. The data's coordinates are the element's own; its natural
// size reaches from the origin to the far edges of the data. When a layout
// gives it another size, the shape scales with it about the origin.
class Path : public FilledElement {
    RT_OBJECT
public:
    Path();
    ~Path() override;

    const QString& data() const { return m_data; }
    void setData(const QString& data);
    // The parsed shape, unscaled.
    const QPainterPath& shape() const { return m_shape; }

    void paintContent(Canvas& canvas) override;

protected:
    void measure() override;

private:
    QString m_data;
    QPainterPath m_shape;
};

using PathPtr = std::shared_ptr<Path>;

} // namespace tk
