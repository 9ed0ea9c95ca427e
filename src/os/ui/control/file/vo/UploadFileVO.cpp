/*
 * Carries the fields of one upload item and tells listeners when they change. Each setter passes
 * its member, the new value and the property's name to Changes::propertyChange, which both stores
 * and announces, so no setter assigns its member directly. The class record publishes the same
 * accessors under the same names for access by name. getXML stands apart: it only reads the fields
 * and builds an element from them.
 */
#include "os/ui/control/file/vo/UploadFileVO.h"

#include "os/ui/util/Changes.h"
#include "rt/core/Class.h"

namespace os::ui::control::file::vo {

using util::Changes;

RT_DEFINE_CLASS(UploadFileVO, "os.ui.control.file.vo::UploadFileVO", b)
{
    // Each name here is also the string its setter announces. Rename both together, or a listener
    // that goes by the announced name would look up a property that is not there.
    b.base<rt::EventDispatcher>()
        .property("label", &UploadFileVO::label, &UploadFileVO::setLabel)
        .property("icon", &UploadFileVO::icon, &UploadFileVO::setIcon)
        .property("name", &UploadFileVO::name, &UploadFileVO::setName)
        .property("size", &UploadFileVO::size, &UploadFileVO::setSize)
        .property("url", &UploadFileVO::url, &UploadFileVO::setUrl)
        .property("type", &UploadFileVO::type, &UploadFileVO::setType)
        .property("data", &UploadFileVO::data, &UploadFileVO::setData)
        .property("progress", &UploadFileVO::progress, &UploadFileVO::setProgress)
        .property("uploadState", &UploadFileVO::uploadState, &UploadFileVO::setUploadState)
        .property("localURL", &UploadFileVO::localURL, &UploadFileVO::setLocalURL)
        .property("id", &UploadFileVO::id, &UploadFileVO::setId)
        .property("description", &UploadFileVO::description, &UploadFileVO::setDescription)
        .method("getXML", &UploadFileVO::getXML);
}

UploadFileVO::UploadFileVO() = default;
UploadFileVO::~UploadFileVO() = default;

void UploadFileVO::setLabel(const QString& label)
{
    Changes::propertyChange(*this, m_label, label, QStringLiteral("label"));
}

void UploadFileVO::setIcon(const rt::Value& icon)
{
    Changes::propertyChange(*this, m_icon, icon, QStringLiteral("icon"));
}

void UploadFileVO::setName(const QString& name)
{
    Changes::propertyChange(*this, m_name, name, QStringLiteral("name"));
}

void UploadFileVO::setSize(double size)
{
    Changes::propertyChange(*this, m_size, size, QStringLiteral("size"));
}

void UploadFileVO::setUrl(const QString& url)
{
    Changes::propertyChange(*this, m_url, url, QStringLiteral("url"));
}

void UploadFileVO::setType(const QString& type)
{
    Changes::propertyChange(*this, m_type, type, QStringLiteral("type"));
}

void UploadFileVO::setData(const rt::Value& data)
{
    Changes::propertyChange(*this, m_data, data, QStringLiteral("data"));
}

// Leaves the upload state as it is, just as setUploadState leaves the progress: whoever runs the
// upload sets both.
void UploadFileVO::setProgress(int progress)
{
    Changes::propertyChange(*this, m_progress, progress, QStringLiteral("progress"));
}

void UploadFileVO::setUploadState(const QString& uploadState)
{
    Changes::propertyChange(*this, m_uploadState, uploadState, QStringLiteral("uploadState"));
}

void UploadFileVO::setLocalURL(const QString& localURL)
{
    Changes::propertyChange(*this, m_localURL, localURL, QStringLiteral("localURL"));
}

void UploadFileVO::setId(const QString& id)
{
    Changes::propertyChange(*this, m_id, id, QStringLiteral("id"));
}

void UploadFileVO::setDescription(const QString& description)
{
    Changes::propertyChange(*this, m_description, description, QStringLiteral("description"));
}

rt::XmlPtr UploadFileVO::getXML(const rt::Value& /*ignored*/) const
{
    // The element holds the values at the time of the call; a later setter does not reach it.
    const rt::XmlPtr file = rt::Xml::createElement(QStringLiteral("file"));
    file->setAttribute(QStringLiteral("name"), m_name);
    file->setAttribute(QStringLiteral("label"), m_label);
    // The cast makes the size plain whole digits: 5000000000 is written as "5000000000", where
    // QString::number on the double would give "5e+09". A 32-bit integer could not hold that size.
    // A fraction is cut off, so 12.9 becomes "12".
    file->setAttribute(QStringLiteral("size"), QString::number(static_cast<qint64>(m_size)));
    file->setAttribute(QStringLiteral("url"), m_url);
    return file;
}

} // namespace os::ui::control::file::vo
