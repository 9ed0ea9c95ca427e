#pragma once

#include "tk/lists/ItemRenderer.h"

namespace rt {
class DateFormatter;
}
namespace tk {
class Label;
}

namespace qiv::vesk::comment::view {

// A row of a comment list: the submitter's name, the comment's time
// ("MM-DD JJ:NN") and its text, a line under the row. The row is filled
// from the comment given (a comment record or a plain object of its keys);
// a row given none keeps its look.
class CommentItemRenderer : public tk::ItemRenderer {
    RT_OBJECT
public:
    static inline const QString TIME_PATTERN = QStringLiteral("MM-DD JJ:NN");

    CommentItemRenderer();
    ~CommentItemRenderer() override;

    const std::shared_ptr<tk::Label>& lblName() const { return m_lblName; }
    const std::shared_ptr<tk::Label>& lblTime() const { return m_lblTime; }
    const std::shared_ptr<tk::Label>& lblContent() const { return m_lblContent; }

protected:
    void createChildren() override;
    void dataChanged() override;
    void updateDisplayList(double width, double height) override;

private:
    std::shared_ptr<tk::Label> m_lblName;
    std::shared_ptr<tk::Label> m_lblTime;
    std::shared_ptr<tk::Label> m_lblContent;
    std::shared_ptr<rt::DateFormatter> m_df;
};

} // namespace qiv::vesk::comment::view
