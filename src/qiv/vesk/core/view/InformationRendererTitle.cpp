/*
 * Draws an article's header: a coloured ground, and over it a column with the title line and the
 * date. The constructor builds the parts once, and show fills them from the current data, at
 * construction and after each real change of data. Fields are read through small helpers that turn
 * missing values into an empty text or a null date.
 */
#include "qiv/vesk/core/view/InformationRendererTitle.h"

#include "qiv/vesk/core/view/ContentView.h"
#include "rt/core/Class.h"
#include "rt/dates/DateFormatter.h"
#include "tk/containers/HGroup.h"
#include "tk/containers/VGroup.h"
#include "tk/graphics/SolidColor.h"
#include "tk/primitives/BitmapImage.h"
#include "tk/primitives/Rect.h"
#include "tk/text/Label.h"

namespace qiv::vesk::core::view {

RT_DEFINE_CLASS(InformationRendererTitle, "qiv.vesk.core.view::InformationRendererTitle", b)
{
    using C = InformationRendererTitle;
    b.base<tk::Group>()
        .property("data", &C::data, &C::setData)
        .property("projectIcon", &C::projectIcon)
        .property("titleLabel", &C::titleLabel)
        .property("dateLabel", &C::dateLabel);
}

namespace {

// Answers an empty string when the item is no object or the field is null or undefined, so show
// can run before an article is set.
QString text(const rt::Value& item, const QString& name)
{
    const rt::Value value = item.isObject() ? item.get(name) : rt::Value::null();
    return value.isNullish() ? QString() : value.toString();
}

// A date of the server, as a date or as text.
rt::DatePtr dateOf(const rt::Value& value)
{
    // A value that is neither a date nor text, a missing one included, ends as null, and show
    // hands that null to the formatter.
    if (const auto date = value.as<rt::Date>())
        return date;
    return value.isString() ? rt::DateFormatter::parseDateString(value.stringValue()) : nullptr;
}

} // namespace

InformationRendererTitle::InformationRendererTitle()
    : m_df(rt::DateFormatter::create(QStringLiteral("YYYY-MM-DD JJ:NN"))),
      m_projectIcon(rt::make<tk::BitmapImage>()),
      m_titleLabel(rt::make<tk::Label>()),
      m_dateLabel(rt::make<tk::Label>())
{
    setPercentWidth(100);
    setHeight(HEADER_HEIGHT);
    // The ground is added before the column so that it is drawn behind the texts.
    const auto ground = rt::make<tk::Rect>();
    ground->setPercentWidth(100);
    ground->setPercentHeight(100);
    ground->setFill(rt::make<tk::SolidColor>(0xF7F4EE));
    addElement(ground);

    const auto column = rt::make<tk::VGroup>();
    column->setLeft(12);
    column->setRight(12);
    column->setVerticalCenter(0);
    column->setGap(4);
    const auto line = rt::make<tk::HGroup>();
    line->setPercentWidth(100);
    line->setGap(6);
    line->setVerticalAlign(QStringLiteral("middle"));
    m_projectIcon->setSource(rt::Value(PROJECT_ICON));
    m_projectIcon->setSmooth(true);
    line->addElement(m_projectIcon);
    m_titleLabel->setPercentWidth(100);
    m_titleLabel->setMaxDisplayedLines(1);
    m_titleLabel->setStyle(QStringLiteral("fontSize"), 16.0);
    m_titleLabel->setStyle(QStringLiteral("color"), 0x222222);
    line->addElement(m_titleLabel);
    column->addElement(line);
    m_dateLabel->setStyle(QStringLiteral("fontSize"), 11.0);
    m_dateLabel->setStyle(QStringLiteral("color"), 0x8A8A8A);
    column->addElement(m_dateLabel);
    addElement(column);
    // The data starts as null, and setting null again counts as no change, so the empty look with
    // the hidden mark has to be applied here.
    show();
}

InformationRendererTitle::~InformationRendererTitle() = default;

void InformationRendererTitle::setData(const rt::Value& data)
{
    if (assign(m_data, data, QStringLiteral("data"), {}, tk::Equality::Strict))
        show();
}

void InformationRendererTitle::show()
{
    const bool project = text(m_data, QStringLiteral("categoryName")) == ContentView::PROJECT_INFORMATION;
    m_projectIcon->setVisible(project);
    // Hiding alone would leave the icon's width and the gap of 6 in the line; out of the layout,
    // it lets the title start at the left edge.
    m_projectIcon->setIncludeInLayout(project);
    m_titleLabel->setText(text(m_data, QStringLiteral("title")));
    m_dateLabel->setText(
        m_df->format(dateOf(m_data.isObject() ? m_data.get(QStringLiteral("publishTime")) : rt::Value::null())));
}

} // namespace qiv::vesk::core::view
