#pragma once

#include "tk/layouts/LayoutBase.h"
#include "tk/layouts/PercentDistribution.h"

#include <QSizeF>

#include <vector>

namespace tk {

// The common ground of the vertical and horizontal layouts: elements stacked
// along one axis with a gap, within paddings; percent sizes along the stack
// share what the fixed elements leave (within their min and max); across
// the stack elements are aligned, justified, or sized by their percentage.
class LinearLayout : public LayoutBase {
    RT_OBJECT
public:
    double gap() const { return m_gap; }
    void setGap(double gap);
    double paddingLeft() const { return m_paddingLeft; }
    double paddingRight() const { return m_paddingRight; }
    double paddingTop() const { return m_paddingTop; }
    double paddingBottom() const { return m_paddingBottom; }
    void setPaddingLeft(double padding);
    void setPaddingRight(double padding);
    void setPaddingTop(double padding);
    void setPaddingBottom(double padding);
    // "left", "center", "right", and across a vertical stack also "justify", "contentJustify".
    const QString& horizontalAlign() const { return m_horizontalAlign; }
    void setHorizontalAlign(const QString& align);
    // "top", "middle", "bottom", and across a horizontal stack also "justify",
    // "contentJustify", "baseline".
    const QString& verticalAlign() const { return m_verticalAlign; }
    void setVerticalAlign(const QString& align);

    // The first and last element at least partly inside the visible window
    // along the stack (-1 when none), and how much of an element shows (0..1).
    int firstIndexInView() const;
    int lastIndexInView() const;
    double fractionOfElementInView(int index) const;

    void measure() override;
    void updateDisplayList(double width, double height) override;

    // Virtual layout: the target is asked only for the elements in view;
    // the others take the size last seen for their index, else the typical
    // element's, so that positions and the content size hold for all.
    bool virtualLayoutSupported() const override { return true; }
    void elementAdded(int index) override;
    void elementRemoved(int index) override;
    void clearVirtualLayoutCache() override;
    double getHorizontalScrollPositionDelta(int index) const override;
    double getVerticalScrollPositionDelta(int index) const override;

protected:
    explicit LinearLayout(bool vertical = true);

    // Size of every element along the stack when the sizes do not vary (NaN: the first element's).
    double fixedMajorSize() const { return m_fixedMajor; }
    void setFixedMajorSize(double size);
    bool variableMajorSize() const { return m_variableMajor; }
    void setVariableMajorSize(bool variable);
    // Elements the measured size makes room for (-1: all).
    int requestedCount() const { return m_requestedCount; }
    void setRequestedCount(int count);

private:
    struct Axis;
    struct Frame;
    struct Demand;
    struct Distribution;
    Frame frame(double width, double height) const;
    const QString& majorAlign() const;
    const QString& minorAlign() const;

    // --- measure, step by step
    // The preferred and minimum sizes of the elements in layout.
    Demand sumDemand(double typical) const;
    // Room along the stack for exactly the requested number of elements.
    void makeRoomForRequestedCount(Demand& demand, double typical) const;
    void setMeasuredSizes(Group& group, double major, double minor, double minMajor, double minMinor) const;

    // --- updateDisplayList, step by step
    // Shares the room left by the fixed elements among the percent ones (in m_entries).
    Distribution distributeMajor(double typical, double roomMajor);
    // Where the stack starts within the room, by the alignment along it.
    double majorOffset(double totalMajor, double roomMajor) const;
    // An element's size and position across the stack (maxBaseline NaN:
    // baseline alignment does not apply).
    double minorSize(const ILayoutElement& e, double roomMinor, double justifiedMinor) const;
    double minorPosition(const ILayoutElement& e, double actualMinor, const Frame& frame, double maxBaseline) const;
    void setContentSize(Group& group, double contentMajor, double contentMinor) const;

    double majorPreferred(const ILayoutElement& e, double typical) const;
    double typicalMajor() const;
    double viewStart() const;
    double viewSize() const;

    bool virtualActive() const;
    void measureVirtual();
    void updateDisplayListVirtual(double width, double height);
    // The major size of an element not made (yet).
    double typicalVirtualMajor(const QSizeF& typicalSize) const;
    double virtualSizeAt(int index) const;
    // Rebuilds the element starts from `from` on with the sizes known.
    void rebuildVirtualStarts(int from);
    // The index whose span along the stack holds `position` (clamped to the elements).
    int virtualIndexAt(double position) const;
    double virtualScrollDelta(int index) const;

    bool m_vertical;
    double m_gap = 6;
    double m_paddingLeft = 0;
    double m_paddingRight = 0;
    double m_paddingTop = 0;
    double m_paddingBottom = 0;
    QString m_horizontalAlign = QStringLiteral("left");
    QString m_verticalAlign = QStringLiteral("top");
    double m_fixedMajor = NaN;
    bool m_variableMajor = true;
    int m_requestedCount = -1;
    // Reused by every pass.
    std::vector<PercentDistribution::Entry> m_entries;
    // Virtual layout: the major size seen for each element (NaN: never made),
    // each element's start along the stack (one more entry: the end), and
    // the size taken for elements never made.
    std::vector<double> m_virtualSizes;
    std::vector<double> m_virtualStarts;
    double m_virtualTypical = 0;
};

} // namespace tk
