#pragma once

#include "os/sns/share/core/IShareController.h"
#include "os/ui/mvc/controller/Controller.h"

namespace os::sns::share::core {

// The base of the share controllers: share() keeps the record as
// `shareContent` and calls doShare(), which posts it (nothing in the base).
// The record's fields are read by name, so a ShareContentVO and a plain
// object serve alike; a missing field reads as the empty text.
//
// Lifetime: a controller lives for one share. Its caller need not hold it:
// while a post is under way (hold() to done()) the runtime's keep-alive set
// holds it.
class ShareController : public ui::mvc::controller::Controller, public virtual IShareController {
    RT_OBJECT
public:
    static inline const QString SHARE_SUCCESS = QStringLiteral("shareSuccess");
    static inline const QString SHARE_FAULT = QStringLiteral("shareFault");
    static inline const QString TEXT = QStringLiteral("text");

    ShareController();
    ~ShareController() override;

    void share(const rt::Value& content) override;
    const rt::Value& shareContent() const { return m_shareContent; }
    void setShareContent(const rt::Value& content) { m_shareContent = content; }
    std::shared_ptr<oauth::core::IOauthModel> oauthModel() const override { return m_oauthModel; }
    void setOauthModel(const std::shared_ptr<oauth::core::IOauthModel>& model) override { m_oauthModel = model; }

    // Calls doShare(); wired to nothing here.
    virtual void oauthSuccessHandler(const rt::EventPtr& event);

protected:
    virtual void doShare() {}

    // A field of the record as text; "" when missing or null.
    QString field(const QString& name) const;
    // The record's `content` immediately followed by its `pageURL`.
    QString postText() const;
    bool isTextShare() const { return field(QStringLiteral("shareType")) == TEXT; }
    // The post is under way / over.
    void hold();
    void done();

private:
    rt::Value m_shareContent = rt::Value::null();
    std::shared_ptr<oauth::core::IOauthModel> m_oauthModel;
};

} // namespace os::sns::share::core
