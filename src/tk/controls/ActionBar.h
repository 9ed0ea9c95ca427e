#pragma once

#include "tk/skins/SkinnableComponent.h"

namespace tk {

class Group;
class LayoutBase;
using LayoutBasePtr = std::shared_ptr<LayoutBase>;

// A bar with a title at its centre, navigation content at its leading side
// and action content at its trailing side. Each content is a list of
// elements shown in the matching skin group ("titleGroup",
// "navigationGroup", "actionGroup"), laid out by the matching layout when
// one is set (else the skin's own); the plain title shows in "titleDisplay"
// unless title content is set. The skin state tells the skin what is shown:
// "title" or "titleContent", plus "WithAction", "WithNavigation" or
// "WithActionAndNavigation"; "disabled" while not enabled.
//
// Setting a content or a layout other than the one held announces it with
// "propertyChange".
//
// The style "defaultButtonAppearance" tells the skin how the buttons in the
// bar look; a change of it (or of all styles) reaches styleChanged, where
// the bar asks its skin to draw again. The bar is 100 % wide.
class ActionBar : public SkinnableComponent {
    RT_OBJECT
public:
    ActionBar();
    ~ActionBar() override;

    const QString& title() const { return m_title; }
    void setTitle(const QString& title);
    const std::vector<IVisualElementPtr>& titleContent() const { return m_titleContent; }
    void setTitleContent(const std::vector<IVisualElementPtr>& content);
    const LayoutBasePtr& titleLayout() const { return m_titleLayout; }
    void setTitleLayout(const LayoutBasePtr& layout);
    const std::vector<IVisualElementPtr>& navigationContent() const { return m_navigationContent; }
    void setNavigationContent(const std::vector<IVisualElementPtr>& content);
    const LayoutBasePtr& navigationLayout() const { return m_navigationLayout; }
    void setNavigationLayout(const LayoutBasePtr& layout);
    const std::vector<IVisualElementPtr>& actionContent() const { return m_actionContent; }
    void setActionContent(const std::vector<IVisualElementPtr>& content);
    const LayoutBasePtr& actionLayout() const { return m_actionLayout; }
    void setActionLayout(const LayoutBasePtr& layout);

    QString getCurrentSkinState() const override;
    void styleChanged(const QString& styleProp) override;

protected:
    void partAdded(const QString& partName, const rt::ObjectPtr& instance) override;
    void partRemoved(const QString& partName, const rt::ObjectPtr& instance) override;

private:
    struct Area {
        QString part;
        std::vector<IVisualElementPtr> ActionBar::*content;
        LayoutBasePtr ActionBar::*layout;
    };
    static const std::vector<Area>& areas();
    // Both announce a change with "propertyChange" under `name`.
    void setContent(std::vector<IVisualElementPtr> ActionBar::*member, const std::vector<IVisualElementPtr>& content,
                    const QString& name);
    void setAreaLayout(LayoutBasePtr ActionBar::*member, const LayoutBasePtr& layout, const QString& name);
    // Puts an area's content and layout into its group.
    void fillGroup(const Area& area);
    void showTitle();

    QString m_title;
    std::vector<IVisualElementPtr> m_titleContent;
    std::vector<IVisualElementPtr> m_navigationContent;
    std::vector<IVisualElementPtr> m_actionContent;
    LayoutBasePtr m_titleLayout;
    LayoutBasePtr m_navigationLayout;
    LayoutBasePtr m_actionLayout;
    // The layouts the skin gave its groups, back in force when no layout is set.
    QHash<QString, LayoutBasePtr> m_skinLayouts;
};

using ActionBarPtr = std::shared_ptr<ActionBar>;

} // namespace tk
