/*
 * Draws a text field as a rounded box with two overlapping labels, one for the prompt and one for
 * the text. Both labels come from makeLine(), and lineCount() decides their vertical layout as
 * well as the measured height, so one override turns the field into a text area. The skin only
 * builds and sizes the labels; it puts no text in them.
 */
#include "tk/skins/TextInputSkin.h"

#include "rt/core/Class.h"
#include "tk/graphics/SolidColor.h"
#include "tk/graphics/SolidColorStroke.h"
#include "tk/primitives/Rect.h"
#include "tk/states/State.h"
#include "tk/text/Label.h"

#include <QFontMetricsF>

#include <cmath>

namespace tk {

RT_DEFINE_CLASS(TextInputSkin, "tk.skins::TextInputSkin", b)
{
    b.base<Skin>()
        .property("textDisplay", &TextInputSkin::textDisplay)
        .property("promptDisplay", &TextInputSkin::promptDisplay);
}

namespace {
constexpr std::uint32_t FILL_COLOR = 0xFFFFFF;
constexpr std::uint32_t BORDER_COLOR = 0x999999;
constexpr std::uint32_t PROMPT_COLOR = 0x999999;
constexpr double CORNER_RADIUS = 2;
} // namespace

TextInputSkin::TextInputSkin()
{
    setStates({rt::make<State>(QStringLiteral("normal")), rt::make<State>(QStringLiteral("disabled"))});
}

TextInputSkin::~TextInputSkin() = default;

// Makes a label that is not yet added to the skin; the caller adds it. It asks the virtual
// lineCount(), so it must not be called from the constructor, where a subclass's override is not
// yet in effect.
std::shared_ptr<Label> TextInputSkin::makeLine(const QString& id) const
{
    auto line = rt::make<Label>();
    line->setId(id);
    line->setLeft(PADDING_X);
    line->setRight(PADDING_X);
    if (lineCount() == 1) {
        line->setMaxDisplayedLines(1);
        line->setVerticalCenter(0);
    } else {
        // Pinning top and bottom gives the label the full height inside the padding, instead of
        // centring it.
        line->setTop(PADDING_Y);
        line->setBottom(PADDING_Y);
    }
    return line;
}

void TextInputSkin::createChildren()
{
    Skin::createChildren();
    m_background = rt::make<Rect>();
    m_background->setLeft(0);
    m_background->setRight(0);
    m_background->setTop(0);
    m_background->setBottom(0);
    m_background->setRadiusX(CORNER_RADIUS);
    m_background->setFill(rt::make<SolidColor>(FILL_COLOR));
    m_background->setStroke(rt::make<SolidColorStroke>(BORDER_COLOR, 1));
    // Added first so that the labels paint over the box; the text is added last and lies over the
    // prompt.
    addElement(m_background);
    m_promptDisplay = makeLine(QStringLiteral("promptDisplay"));
    m_promptDisplay->setStyle(QStringLiteral("color"), PROMPT_COLOR);
    addElement(m_promptDisplay);
    m_textDisplay = makeLine(QStringLiteral("textDisplay"));
    addElement(m_textDisplay);
}

void TextInputSkin::measure()
{
    Skin::measure();
    // Its lines of the field's font, whether or not there is text yet.
    const double line = m_textDisplay ? QFontMetricsF(m_textDisplay->font()).height() : 0;
    // Any count other than 1 measures as TEXT_AREA_LINES, so the 0 of a text area gives 3 lines.
    const int lines = lineCount() == 1 ? 1 : TEXT_AREA_LINES;
    setMeasuredWidth(std::max(measuredWidth(), DEFAULT_WIDTH));
    // Rounded up so that no fraction of a line is cut off. With a line height of 15.2, one line
    // gives ceil(15.2 + 12) = 28 and three give ceil(45.6 + 12) = 58. A larger inherited
    // measurement wins.
    setMeasuredHeight(std::max(measuredHeight(), std::ceil(lines * line + 2 * PADDING_Y)));
}

void TextInputSkin::stateChanged(const QString& oldState, const QString& newState, bool recursive)
{
    Skin::stateChanged(oldState, newState, recursive);
    setAlpha(newState == QStringLiteral("disabled") ? 0.5 : 1);
}

} // namespace tk
