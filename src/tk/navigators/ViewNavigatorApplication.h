#pragma once

#include "tk/core/Application.h"

namespace tk {

class ViewNavigator;

// The top-level application whose screen is one stack navigator: the skin's
// "navigator" part (ViewNavigatorApplicationSkin makes a ViewNavigator that
// fills it). The application's `firstView` and `firstViewData` are handed to
// that navigator when the part arrives, so its first commit opens them.
class ViewNavigatorApplication : public Application {
    RT_OBJECT
public:
    static inline const QString NAVIGATOR = QStringLiteral("navigator");

    ViewNavigatorApplication();
    ~ViewNavigatorApplication() override;

    // The skin's navigator; null before the skin is attached.
    std::shared_ptr<ViewNavigator> navigator() const;

    // A class, a class name or a factory (what ComponentFactory takes); none by default.
    const rt::Value& firstView() const { return m_firstView; }
    void setFirstView(const rt::Value& viewClass);
    const rt::Value& firstViewData() const { return m_firstViewData; }
    void setFirstViewData(const rt::Value& data);

protected:
    void partAdded(const QString& partName, const rt::ObjectPtr& instance) override;

private:
    void handFirstView() const;

    rt::Value m_firstView = rt::Value::null();
    rt::Value m_firstViewData = rt::Value::null();
};

using ViewNavigatorApplicationPtr = std::shared_ptr<ViewNavigatorApplication>;

} // namespace tk
