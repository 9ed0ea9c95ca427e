#include "tk/text/Label.h"

#include "rt/core/Class.h"
#include "tk/graphics/Canvas.h"
#include "tk/styles/StyleManager.h"
#include "tk/text/Fonts.h"

#include <cmath>

namespace tk {

RT_DEFINE_CLASS(Label, "tk.text::Label", b)
{
    b.base<UIComponent>()
        .property("text", &Label::text, &Label::setText)
        .property("maxDisplayedLines", &Label::maxDisplayedLines, &Label::setMaxDisplayedLines)
        .property("isTruncated", &Label::isTruncated);
}

namespace {
constexpr double DEFAULT_FONT_SIZE = 12;
} // namespace

bool Label::isTextStyle(const QString& name)
{
    static const QStringList names = {
        QStringLiteral("color"),         QStringLiteral("fontSize"),  QStringLiteral("fontFamily"),
        QStringLiteral("fontWeight"),    QStringLiteral("fontStyle"), QStringLiteral("textAlign"),
        QStringLiteral("verticalAlign"), QStringLiteral("lineBreak"), QStringLiteral("styleName")};
    return name.isEmpty() || names.contains(name);
}

Label::Label() = default;

Label::~Label() = default;

void Label::setText(const QString& text)
{
    if (assign(m_text, text))
        textMetricsChanged();
}

void Label::setMaxDisplayedLines(int lines)
{
    if (!assign(m_maxDisplayedLines, lines))
        return;
    textMetricsChanged();
    if (hasEventListener(MAX_DISPLAYED_LINES_CHANGED))
        dispatchEvent(rt::makeEvent(MAX_DISPLAYED_LINES_CHANGED));
}

void Label::textMetricsChanged()
{
    m_layouts.clear();
    invalidateSize();
    invalidateDisplayList();
    invalidateParentSizeAndDisplayList();
}

void Label::styleChanged(const QString& styleProp)
{
    UIComponent::styleChanged(styleProp);
    if (!isTextStyle(styleProp))
        return;
    m_fontValid = false;
    textMetricsChanged();
    invalidatePaint();
}

QFont Label::font() const
{
    if (!m_fontValid) {
        m_font = styledFont(*this);
        m_fontValid = true;
    }
    return m_font;
}

QFont Label::styledFont(const UIComponent& component)
{
    const rt::Value size = component.getStyle(QStringLiteral("fontSize"));
    const double px = size.isNumber() || size.isString() ? size.toNumber() : DEFAULT_FONT_SIZE;
    const rt::Value family = component.getStyle(QStringLiteral("fontFamily"));
    const bool bold = component.getStyle(QStringLiteral("fontWeight")).toString() == QLatin1String("bold");
    const bool italic = component.getStyle(QStringLiteral("fontStyle")).toString() == QLatin1String("italic");
    return Fonts::font(family.isString() ? family.stringValue() : QString(), std::isnan(px) ? DEFAULT_FONT_SIZE : px,
                       bold, italic);
}

std::uint32_t Label::textColor() const
{
    const std::uint32_t c = StyleManager::getColorName(getStyle(QStringLiteral("color")));
    return c == StyleManager::NOT_A_COLOR ? 0x000000u : c;
}

TextBlock::Options Label::options(double width, double height) const
{
    TextBlock::Options o;
    o.width = width;
    o.wrap = getStyle(QStringLiteral("lineBreak")).toString() != QLatin1String("explicit");
    o.maxLines = std::max(0, m_maxDisplayedLines);
    if (m_maxDisplayedLines < 0)
        o.maxHeight = height;
    const QString align = getStyle(QStringLiteral("textAlign")).toString();
    if (align == QLatin1String("center"))
        o.align = TextBlock::Align::Center;
    else if (align == QLatin1String("right") || align == QLatin1String("end"))
        o.align = TextBlock::Align::Right;
    return o;
}

const TextBlock& Label::layoutText(double width, double height) const
{
    const TextBlock::Options o = options(width, height);
    for (const CachedLayout& cached : m_layouts)
        if (cached.options == o)
            return cached.block;
    // Two entries: the natural layout and the one at the width given last.
    if (m_layouts.size() >= 2)
        m_layouts.erase(m_layouts.begin() + 1);
    m_layouts.push_back({o, fitNaturalLayout(o)});
    return m_layouts.back().block;
}

TextBlock Label::fitNaturalLayout(const TextBlock::Options& o) const
{
    // A box at least as wide as the natural lines (the usual case: a layout
    // gives the label its measured width) shows them unchanged.
    if (!std::isnan(o.width) && !m_layouts.empty()) {
        TextBlock::Options natural = o;
        natural.width = TextBlock::UNBOUNDED;
        natural.maxHeight = TextBlock::UNBOUNDED;
        const CachedLayout& first = m_layouts.front();
        const bool fitsHeight = std::isnan(o.maxHeight) || (first.block.height() <= o.maxHeight + 1e-6);
        if (first.options == natural && first.block.width() <= o.width + 1e-6 && fitsHeight)
            return first.block.placedIn(o.width, o.align);
    }
    return TextBlock(m_text, font(), o);
}

void Label::measure()
{
    // The natural width first; wrapped at a narrower width when one is imposed.
    const double imposed = !std::isnan(explicitWidth()) ? explicitWidth() : m_widthConstraint;
    const TextBlock* block = &layoutText(TextBlock::UNBOUNDED, TextBlock::UNBOUNDED);
    const double natural = block->width();
    if (!std::isnan(imposed) && imposed < natural)
        block = &layoutText(imposed, TextBlock::UNBOUNDED);
    const double lineHeight = block->lineHeight();
    // A label held to one line only truncates in a narrower box: it still
    // asks for its whole text. Measuring the truncated width instead would
    // let a parent sized by the label (a button) settle at the narrow width
    // it gave once, truncated for good.
    const bool oneLine = m_maxDisplayedLines == 1 || !options(imposed, TextBlock::UNBOUNDED).wrap;
    setMeasuredWidth(std::ceil(oneLine ? natural : block->width()));
    // An empty label keeps the height of one line, so rows do not collapse.
    setMeasuredHeight(std::ceil(std::max(block->height(), lineHeight)));
    setMeasuredMinWidth(0);
    setMeasuredMinHeight(std::ceil(lineHeight));
}

void Label::setActualSize(double width, double height)
{
    // A layout narrowing (or widening) a label whose width is not its own
    // may change how its text wraps, and so its measured size. The label
    // measures again at once (a pending measure will do it anyway): the
    // parent lays out again only when the measured size did change, so that
    // a column of labels the layout narrows settles in one more pass, not
    // one pass per label.
    if (std::isnan(explicitWidth()) && width != m_widthConstraint) {
        const bool wrapsDifferently =
            width < measuredWidth() || (!std::isnan(m_widthConstraint) && m_widthConstraint < width);
        m_widthConstraint = width;
        if (wrapsDifferently && !invalidateSizeFlag() && remeasure())
            invalidateParentSizeAndDisplayList();
    }
    UIComponent::setActualSize(width, height);
}

void Label::updateDisplayList(double unscaledWidth, double unscaledHeight)
{
    UIComponent::updateDisplayList(unscaledWidth, unscaledHeight);
    m_block = layoutText(unscaledWidth, unscaledHeight);
    invalidatePaint();
}

double Label::blockTop(const TextBlock& block, double height) const
{
    const QString align = getStyle(QStringLiteral("verticalAlign")).toString();
    if (align == QLatin1String("middle"))
        return std::round((height - block.height()) / 2);
    if (align == QLatin1String("bottom"))
        return height - block.height();
    return 0;
}

double Label::baselinePosition() const
{
    if (!m_block.lines().empty())
        return blockTop(m_block, height()) + m_block.ascent();
    const TextBlock& natural = layoutText(TextBlock::UNBOUNDED, TextBlock::UNBOUNDED);
    return blockTop(natural, height()) + natural.ascent();
}

void Label::paintContent(Canvas& canvas)
{
    UIComponent::paintContent(canvas);
    if (m_block.lines().empty())
        return;
    const double top = blockTop(m_block, height());
    const QColor color = rgbColor(textColor());
    for (const TextBlock::Line& line : m_block.lines())
        if (!line.text.isEmpty())
            canvas.drawText(QPointF(line.x, top + line.y), line.staticText, m_block.font(), color);
}

} // namespace tk
