#pragma once

#include "os/ui/media/IMediaManager.h"
#include "os/ui/mvc/view/View.h"
#include "os/zarn/person/vo/TbPersonVO.h"

namespace tk {
class BusyIndicator;
class Button;
class Rect;
} // namespace tk

namespace os::ui::control {
class ImageEditView;
}

namespace os::zarn::person {
class SavePersonAction;
}

namespace os::zarn::person::view {

// The avatar crop screen. Hidden until a picture arrives: on creation, with
// `context` "openGallery" it asks the media manager's gallery
// (browseGallery(), waiting for "galleryComplete"), with "takePhoto" its
// camera (launchCamera(), "cameraComplete"); any other context asks for
// nothing. The first such event shows the screen with its data, the picture
// file, as `data` in the crop editor (`imageEditView`; its crop square is
// `cutRect`).
//
// Confirm (`lblSelected`) shows the busy indicator and, on the next frame,
// saves the PNG of what lies in the square (the square's size in pixels) as
// the icon of `persons` through `savePersonAction`, with the context
// [persons, its icon path, the bytes]; one save at a time. A result raises
// "imageCuted" (an ActionEvent without data) for the opener to close the
// screen; a fault shows the toast "保存头像失败" and keeps the screen, so
// that confirm may be tried again. Cancel (`lblCancel`) drops the picture
// and closes the screen; leaving the stage drops it and stops waiting for
// the media manager. `path` is the opener's; the saved path is always the
// person's own icon path.
//
// `mediaManager` is the process's (Device.mediaManager) unless another is set.
class PersonImageCutView : public ui::mvc::view::View {
    RT_OBJECT
public:
    static inline const QString IMAGE_CUTED = QStringLiteral("imageCuted");
    static inline const QString SAVE_FAILED = QStringLiteral("保存头像失败");

    PersonImageCutView();
    ~PersonImageCutView() override;

    const vo::TbPersonVOPtr& persons() const { return m_persons; }
    void setPersons(const vo::TbPersonVOPtr& persons);
    const QString& path() const { return m_path; }
    void setPath(const QString& path);
    rt::Value data() const override { return m_picture; }
    void setData(const rt::Value& data) override;
    rt::Value context() const override { return m_context; }
    void setContext(const rt::Value& context) override;

    ui::media::IMediaManagerPtr mediaManager() const;
    void setMediaManager(const ui::media::IMediaManagerPtr& manager) { m_mediaManager = manager; }

    const std::shared_ptr<ui::control::ImageEditView>& imageEditView() const { return m_imageEditView; }
    std::shared_ptr<tk::Rect> cutRect() const;
    const std::shared_ptr<tk::Button>& lblSelected() const { return m_lblSelected; }
    const std::shared_ptr<tk::Button>& lblCancel() const { return m_lblCancel; }
    const std::shared_ptr<tk::BusyIndicator>& busyIndicator() const { return m_busyIndicator; }
    const std::shared_ptr<SavePersonAction>& savePersonAction() const { return m_savePersonAction; }
    bool saving() const { return m_saving; }

    void confirm();
    void cancel();

protected:
    void createChildren() override;

private:
    void creationCompleteHandler(const rt::EventPtr& event);
    void pictureHandler(const rt::EventPtr& event);
    void removedHandler(const rt::EventPtr& event);
    void resultHandler(const rt::EventPtr& event);
    void faultHandler(const rt::EventPtr& event);
    void save();
    void stopWaiting();
    void showBusy(bool shown);

    vo::TbPersonVOPtr m_persons;
    QString m_path;
    rt::Value m_picture = rt::Value::null();
    rt::Value m_context = rt::Value::null();
    ui::media::IMediaManagerPtr m_mediaManager;
    // The media event listened for, if any.
    QString m_waitingFor;
    std::shared_ptr<ui::control::ImageEditView> m_imageEditView;
    std::shared_ptr<tk::Button> m_lblSelected;
    std::shared_ptr<tk::Button> m_lblCancel;
    std::shared_ptr<tk::BusyIndicator> m_busyIndicator;
    std::shared_ptr<SavePersonAction> m_savePersonAction;
    bool m_saving = false;
};

} // namespace os::zarn::person::view
