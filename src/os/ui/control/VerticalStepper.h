#pragma once

#include "rt/collections/IList.h"
#include "tk/skins/SkinnableComponent.h"

namespace tk {
class Button;
class Label;
} // namespace tk

namespace os::ui::control {

// One entry of a list of labelled entries between an up and a down
// button, which move through the list in a circle. Each entry is a record
// with a `label` and a `data` read as a 32-bit integer (a number, or decimal
// digits: "07" reads as 7); writing `data` gives every entry whose `data` is
// missing or false-like its position, in the caller's own records. The
// commit shows prefix + label + suffix in "_label", refreshes `value`, sets
// the opacity (1 enabled, 0.25 disabled) and raises "change" (an
// IndexChangeEvent, cancelable, the index as old and new) at the end of
// every commit. A new prefix or suffix shows at the next commit.
//
// The index is held in the list at each commit (a position outside it
// takes the nearest end); an empty list commits nothing.
//
// Skin parts (required): "_upButton", "_downButton" (buttons), "_label" (a
// label). The default skin is VerticalStepperSkin. The stepper keeps its list.
class VerticalStepper : public tk::SkinnableComponent {
    RT_OBJECT
public:
    static inline const QString UP_BUTTON = QStringLiteral("_upButton");
    static inline const QString DOWN_BUTTON = QStringLiteral("_downButton");
    static inline const QString LABEL = QStringLiteral("_label");
    static constexpr double DISABLED_ALPHA = 0.25;

    VerticalStepper();
    ~VerticalStepper() override;

    const rt::IListPtr& data() const { return m_data; }
    void setData(const rt::IListPtr& data);
    int index() const { return m_index; }
    void setIndex(int index);
    int value() const { return m_value; }
    const QString& prefix() const { return m_prefix; }
    void setPrefix(const QString& prefix);
    const QString& suffix() const { return m_suffix; }
    void setSuffix(const QString& suffix);

    void setEnabled(bool enabled) override;
    // The current entry's label, without prefix and suffix.
    QString toString() const override;

    // A record list of the labels given, for callers building columns.
    static rt::IListPtr entries(const QStringList& labels);

protected:
    void partAdded(const QString& partName, const rt::ObjectPtr& instance) override;
    void partRemoved(const QString& partName, const rt::ObjectPtr& instance) override;
    void commitProperties() override;

private:
    void onButtonClick(const rt::EventPtr& event);
    rt::Value current() const;

    rt::IListPtr m_data;
    int m_index = 0;
    int m_value = 0;
    QString m_prefix;
    QString m_suffix;
    std::weak_ptr<rt::Object> m_upButton;
};

using VerticalStepperPtr = std::shared_ptr<VerticalStepper>;

} // namespace os::ui::control
