#pragma once

#include "os/ui/control/file/vo/UploadFileVO.h"
#include "os/ui/mvc/controller/Controller.h"
#include "rt/collections/IList.h"
#include "rt/storage/File.h"
#include "rt/storage/FileReferenceList.h"

namespace os::ui::control::file::controller {

// The upload queue: sends files to the file server, one multipart POST per
// file (the file, read from disk as it goes, in the part `field`, a text
// field per key of the controller's data object and the field "path"), and
// keeps every file it was given in `uploadFiles` with the state of its
// upload (UploadFileVO: "0" not sent, "1" uploaded, "2" failed). Files are
// sent as soon as they are added, in parallel.
//
// Events: "uploadProgress" (a ProgressEvent without byte counts: the list or
// a transfer changed) after a picker selection was taken in, after
// removeFiles, after every request was started and after every
// clearUpload; "uploadComplete" and "uploadFailed" (ActionEvents whose data
// is the item) when a transfer ends, a status of 400 or more being a
// failure; "uploadCancel" at the end of stopUpload. Without an upload
// server in the application model nothing is sent: each item sent fails a
// turn later. A request carries the session cookie of the remoting
// channels only when it goes to their scheme, host and port.
//
// The list holds the items, each item its file, and a file its transfer;
// the controller hears its files through member listeners, held weakly, and
// ignores the end of a transfer whose file no item of the list holds.
class FileUploadController : public mvc::controller::Controller {
    RT_OBJECT
public:
    static inline const QString UPLOAD_PROGRESS = QStringLiteral("uploadProgress");
    static inline const QString UPLOAD_COMPLETE = QStringLiteral("uploadComplete");
    static inline const QString UPLOAD_FAILED = QStringLiteral("uploadFailed");
    static inline const QString UPLOAD_CANCEL = QStringLiteral("uploadCancel");
    static inline const QString UPLOAD_URL = QStringLiteral("/file/put");
    // The device layer's file manager, whose deleteTempFile removes files.
    static inline const QString DEVICE_FILE_MANAGER = QStringLiteral("os.device.persistence::FileManager");

    explicit FileUploadController(const rt::Value& view = rt::Value::null(),
                                  const rt::Value& model = rt::Value::null());
    ~FileUploadController() override;

    // The text of the application model's view/application/file/
    // uploadServerURL, unchanged; null when there is none.
    static QString getFileServerURL();
    // "/" + application name + "/" + domain + "/" + the signed-in user's
    // name, or "share" in its place while nobody is signed in.
    static QString getUserDirectory();

    // A bindable list of UploadFileVO (an ArrayCollection at first); null
    // when a caller set none.
    rt::IListPtr uploadFiles() const { return m_uploadFiles; }
    void setUploadFiles(const rt::IListPtr& files);
    const rt::FileReferenceListPtr& fileReferenceList() const { return m_fileReferenceList; }
    // Read while unset or empty: getFileServerURL() + "/file/put", kept
    // (still empty while there is no upload server).
    QString url();
    void setUrl(const QString& url);
    // Read while unset or empty: the user directory without its leading "/", kept.
    QString path();
    void setPath(const QString& path);
    QString field() const { return m_field; }
    void setField(const QString& field);
    // Every item is uploaded (also when there is none).
    bool isUploadComplete() const;

    // One file, an array or a list of them: each becomes an item of the
    // given id that is sent at once; none opens the picker. An
    // rt::IllegalOperationError while the list is none.
    void addFiles(const rt::Value& files = rt::Value::null(), const QString& id = QString());
    // The same for ready-made items, added as they are (an uploaded one is not sent).
    void addFileUploadItems(const rt::Value& items = rt::Value::null());
    // The picker's selection: files named like a listed item are left out.
    virtual void onSelectFile(const rt::EventPtr& event);
    // Sends the item (by default the last of the list) when it is not
    // uploaded and not under way.
    void startUpload(const vo::UploadFileVOPtr& item = nullptr);
    // Sends again the first item named like the path's last segment.
    void reUpload(const QString& path);
    void stopUpload();
    // Stops hearing the file and cancels its transfer.
    void clearUpload(const rt::FilePtr& file);
    void removeFiles(const rt::Value& items);
    void removeFile(const vo::UploadFileVOPtr& item);
    void doRemoveTempFile();
    void removeFailedUploadFiles();

protected:
    virtual void completeUploadHandler(const rt::EventPtr& event);
    virtual void failedUploadHandler(const rt::EventPtr& event);

    // What a queue of another kind does differently: the file server's
    // address (null when there is none), the path sent while none is set,
    // the item a file becomes, and what follows a completed transfer before
    // "uploadComplete" is raised (here nothing).
    virtual QString fileServerAddress() const { return getFileServerURL(); }
    virtual QString defaultPath() const { return getUserDirectory().mid(1); }
    virtual vo::UploadFileVOPtr createItem() const;
    virtual void uploaded(const vo::UploadFileVOPtr& /*item*/) {}

    QList<vo::UploadFileVOPtr> items() const;

private:
    vo::UploadFileVOPtr itemOf(const rt::ObjectPtr& file) const;
    void append(const vo::UploadFileVOPtr& item);
    vo::UploadFileVOPtr makeItem(const rt::FilePtr& file) const;
    QList<std::pair<QString, QString>> fields();
    // Cancels, deletes the file through the device file manager (errors
    // dropped) and, when `take`, takes the item out of the list.
    void discard(const vo::UploadFileVOPtr& item, bool take);
    void dispatchProgress();

    rt::IListPtr m_uploadFiles;
    rt::FileReferenceListPtr m_fileReferenceList;
    QString m_url;
    QString m_path;
    QString m_field = QStringLiteral("Filedata");
};

using FileUploadControllerPtr = std::shared_ptr<FileUploadController>;

} // namespace os::ui::control::file::controller
