/*
 * Draws one tab as a title above a line and recolours both through two view states. The
 * constructor builds the label and line first, because the state overrides hold on to these very
 * objects; dataChanged later changes the text alone, so the look depends on the state and not on
 * the entry.
 */
#include "qiv/vesk/components/CommentBarItemRenderer.h"

#include "rt/core/Class.h"
#include "tk/graphics/SolidColorStroke.h"
#include "tk/layouts/VerticalLayout.h"
#include "tk/primitives/Line.h"
#include "tk/states/SetProperty.h"
#include "tk/states/SetStyle.h"
#include "tk/states/State.h"
#include "tk/text/Label.h"

namespace qiv::vesk::components {

// Both parts are exposed without setters, so they can be read by name but not replaced.
RT_DEFINE_CLASS(CommentBarItemRenderer, "qiv.vesk.components::CommentBarItemRenderer", b)
{
    b.base<tk::ItemRenderer>()
        .property("title", &CommentBarItemRenderer::title)
        .property("line", &CommentBarItemRenderer::line);
}

namespace {

// A state's look: the title's colour over a line of that colour.
tk::StatePtr look(const QString& name, const std::shared_ptr<tk::Label>& title, std::uint32_t titleColor,
                  const std::shared_ptr<tk::Line>& line, std::uint32_t lineColor)
{
    // Bundles both colour changes in one state, so title and line switch together. The title takes
    // a style, while the line needs a whole new stroke object, which also carries the weight.
    return rt::make<tk::State>(
        name, std::vector<tk::IOverridePtr>{
                  rt::make<tk::SetStyle>(tk::OverrideTarget(title), QStringLiteral("color"),
                                         rt::Value(static_cast<double>(titleColor))),
                  rt::make<tk::SetProperty>(
                      tk::OverrideTarget(line), QStringLiteral("stroke"),
                      rt::toValue(rt::make<tk::SolidColorStroke>(lineColor, CommentBarItemRenderer::LINE_WEIGHT)))});
}

} // namespace

CommentBarItemRenderer::CommentBarItemRenderer() : m_title(rt::make<tk::Label>()), m_line(rt::make<tk::Line>())
{
    setPercentWidth(100);
    setPercentHeight(100);
    // Leaves the look of a tab to the title and line colours, without an automatic background.
    setAutoDrawBackground(false);
    auto layout = rt::make<tk::VerticalLayout>();
    layout->setHorizontalAlign(QStringLiteral("center"));
    // Packs the content against the lower edge: the line ends the tab and the title stands 6 above
    // it.
    layout->setVerticalAlign(QStringLiteral("bottom"));
    layout->setGap(6);
    setLayout(layout);
    m_title->setId(QStringLiteral("title"));
    m_title->setStyle(QStringLiteral("fontSize"), 17.0);
    m_title->setStyle(QStringLiteral("fontWeight"), QStringLiteral("bold"));
    m_line->setId(QStringLiteral("line"));
    m_line->setPercentWidth(100);
    addElement(m_title);
    addElement(m_line);
    // The selected look uses one colour for both parts, the normal look a darker one for the title
    // than for the line.
    setStates({look(SELECTED, m_title, SELECTED_COLOR, m_line, SELECTED_COLOR),
               look(NORMAL, m_title, NORMAL_TITLE_COLOR, m_line, NORMAL_LINE_COLOR)});
    setCurrentState(SELECTED, false);
}

CommentBarItemRenderer::~CommentBarItemRenderer() = default;

void CommentBarItemRenderer::dataChanged()
{
    const rt::Value item = data();
    // A missing entry gives an empty title, so a reused tab does not keep the text of its former
    // entry.
    m_title->setText(item.isNullish() ? QString() : item.get(QStringLiteral("title")).toString());
}

} // namespace qiv::vesk::components
