#pragma once

#include "rt/collections/IList.h"
#include "tk/core/UIComponent.h"
#include "tk/graphics/IFill.h"
#include "tk/graphics/IStroke.h"

#include <QPainterPath>

#include <vector>

namespace tk {

class ChartBase;
class Effect;

// One set of values drawn by a chart: one item per data item of the chart's
// data provider, its value read under `valueField` (and its category under
// `categoryField`). The chart sizes each series to its data area and hands
// it the data provider; the series draws its items in that space.
//
// `fills` are used in turn, item by item (pie slices) or all alike (bars);
// `stroke` outlines lines and markers. A hidden series (visible false) stays
// in the chart's list and draws nothing; one not `selectable` is never hit.
//
// While a show-data effect plays, `reveal` tells how the items appear:
// sliding in from the value axis' base, growing about their centres, or
// moving from the values shown before to the new ones, `revealFraction` of
// the way (1 when no effect plays).
class Series : public UIComponent {
    RT_OBJECT
public:
    enum class Reveal { None, Slide, Zoom, Interpolate };

    Series();
    ~Series() override;

    const QString& displayName() const { return m_displayName; }
    void setDisplayName(const QString& name);
    const QString& categoryField() const { return m_categoryField; }
    void setCategoryField(const QString& field);
    const QString& valueField() const { return m_valueField; }
    void setValueField(const QString& field);
    bool selectable() const { return m_selectable; }
    void setSelectable(bool selectable) { m_selectable = selectable; }
    const std::vector<IFillPtr>& fills() const { return m_fills; }
    void setFills(std::vector<IFillPtr> fills);
    const IStrokePtr& stroke() const { return m_stroke; }
    void setStroke(const IStrokePtr& stroke);
    // Played on the series each time the chart's data change.
    const std::shared_ptr<Effect>& showDataEffect() const { return m_showDataEffect; }
    void setShowDataEffect(const std::shared_ptr<Effect>& effect) { m_showDataEffect = effect; }
    void setVisible(bool visible) override;

    // Set by the chart.
    const rt::IListPtr& dataProvider() const { return m_dataProvider; }
    void setDataProvider(const rt::IListPtr& dataProvider);
    int itemCount() const { return m_dataProvider ? m_dataProvider->length() : 0; }
    rt::Value itemAt(int index) const;
    // The item's value under the value field (NaN when it is no number).
    double valueAt(int index) const;
    // The value drawn now: during an interpolation, between the one shown before and valueAt.
    double shownValueAt(int index) const;

    Reveal reveal() const { return m_reveal; }
    double revealFraction() const { return m_revealFraction; }
    void setReveal(Reveal reveal, double fraction);

    // The outline of an item in the series' space, as drawn now (empty for none).
    virtual QPainterPath itemShape(int index) const;
    // The item under a point of the series' space, -1 for none.
    virtual int itemIndexAt(const QPointF& local) const;
    // A point inside the item (its centre, or its marker for lines).
    QPointF itemCentre(int index) const;
    // Series drawn side by side in each category (columns, bars).
    virtual bool clustered() const { return false; }
    // The colour that stands for the series in a legend.
    virtual QColor legendColor() const;

    void paintContent(Canvas& canvas) override;

    // The fill of an item (fills in turn; the chart's colour for the series when it has none).
    FillStyle fillOf(int index, const QRectF& bounds) const;
    StrokeStyle strokeStyle() const;

    // A field's value in a data item: a record's property, or an XML element's
    // attribute (else the text of its first child element of that name).
    static rt::Value fieldOf(const rt::Value& item, const QString& field);

protected:
    ChartBase* chart() const;
    // The chart's colour for this series (grey outside a chart).
    std::uint32_t defaultColor() const;
    // Shapes scaled about their centres while zooming in, moved while sliding in.
    QPainterPath revealed(const QPainterPath& shape, const QPointF& slideFrom) const;
    void changed();

private:
    QString m_displayName;
    QString m_categoryField;
    QString m_valueField;
    bool m_selectable = true;
    std::vector<IFillPtr> m_fills;
    IStrokePtr m_stroke;
    std::shared_ptr<Effect> m_showDataEffect;
    rt::IListPtr m_dataProvider;
    std::vector<double> m_shownBefore;
    Reveal m_reveal = Reveal::None;
    double m_revealFraction = 1;
};

using SeriesPtr = std::shared_ptr<Series>;

} // namespace tk
