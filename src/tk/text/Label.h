#pragma once

#include "tk/core/UIComponent.h"
#include "tk/text/TextBlock.h"

namespace tk {

// Non-editable text. Its look comes from the styles "color" (0xRRGGBB),
// "fontSize" (pixels, 12 by default), "fontFamily" (a list of families),
// "fontWeight" ("normal" | "bold"), "textAlign" ("start"/"left" | "center" |
// "end"/"right"), "verticalAlign" ("top" | "middle" | "bottom") and
// "lineBreak" ("toFit" wraps at the width it is given, "explicit" breaks only
// at line ends).
//
// Measured size: the text's natural width and its lines' height; with an
// explicit width, or once a layout has given it a narrower width, the height
// of the text wrapped at that width.
//
// maxDisplayedLines: 0 shows every line; n > 0 at most n lines; -1 as many as
// fit the height. Text left out ends the last shown line with "..."
// (isTruncated then reads true). Changing it raises "maxDisplayedLinesChanged".
class Label : public UIComponent {
    RT_OBJECT
public:
    static inline const QString MAX_DISPLAYED_LINES_CHANGED = QStringLiteral("maxDisplayedLinesChanged");

    Label();
    ~Label() override;

    const QString& text() const { return m_text; }
    void setText(const QString& text);
    int maxDisplayedLines() const { return m_maxDisplayedLines; }
    void setMaxDisplayedLines(int lines);
    bool isTruncated() const { return m_block.isTruncated(); }

    // The font the styles name now.
    QFont font() const;
    // The font a component's text styles name: "fontSize" (12 unless set),
    // "fontFamily", "fontWeight" and "fontStyle".
    static QFont styledFont(const UIComponent& component);
    // Whether a style changes how text lays out (all styles for an empty name).
    static bool isTextStyle(const QString& name);
    // The "color" style as 0xRRGGBB (black when unset).
    std::uint32_t textColor() const;
    // The lines as they are shown (after the last update of the display list).
    const TextBlock& textBlock() const { return m_block; }

    double baselinePosition() const override;
    void styleChanged(const QString& styleProp) override;
    void setActualSize(double width, double height) override;

    void paintContent(Canvas& canvas) override;

protected:
    void measure() override;
    void updateDisplayList(double unscaledWidth, double unscaledHeight) override;

private:
    // The text laid out for a box (NaN: unbounded), reusing the last layout
    // made for the same options: invalidation without change costs no shaping.
    const TextBlock& layoutText(double width, double height) const;
    TextBlock::Options options(double width, double height) const;
    TextBlock fitNaturalLayout(const TextBlock::Options& options) const;
    // Where the block's top sits within the label's height.
    double blockTop(const TextBlock& block, double height) const;
    void textMetricsChanged();

    QString m_text;
    int m_maxDisplayedLines = 0;
    // What is shown; and the layouts that measurement made, by their options.
    TextBlock m_block;
    struct CachedLayout {
        TextBlock::Options options;
        TextBlock block;
    };
    mutable std::vector<CachedLayout> m_layouts;
    // The width a layout last gave the label (NaN until then): wrapped text measures against it.
    double m_widthConstraint = std::numeric_limits<double>::quiet_NaN();
    mutable QFont m_font;
    mutable bool m_fontValid = false;
};

using LabelPtr = std::shared_ptr<Label>;

} // namespace tk
