/*
 * Splits a multipart/form-data body into parts that can be looked up by name. boundaryOf takes the
 * boundary from the content type, and parse cuts the body at it; an empty boundary from the first
 * makes the second return nothing. Both read header parameters through one helper.
 */
#include "devserver/MultipartForm.h"

namespace devserver {

namespace {
// The value of a parameter of a header (name="value" or name=value); a
// quoted value may hold ";". Clients percent-encode quotes in names rather
// than escape them.
std::optional<QByteArray> parameter(const QByteArray& header, const QByteArray& name)
{
    // What stands before the first ";" is skipped. Keys are lower-cased before the comparison, so
    // `name` must be given in lower case; the first match wins.
    qsizetype at = header.indexOf(';');
    while (at >= 0 && at < header.size()) {
        ++at; // past the ";"
        const qsizetype eq = header.indexOf('=', at);
        if (eq < 0)
            return std::nullopt;
        const QByteArray key = header.mid(at, eq - at).trimmed().toLower();
        qsizetype i = eq + 1;
        while (i < header.size() && header[i] == ' ')
            ++i;
        QByteArray value;
        if (i < header.size() && header[i] == '"') {
            for (++i; i < header.size() && header[i] != '"'; ++i)
                value += header[i];
            // Searching on from the closing quote keeps a ";" inside the quotes in the value:
            // filename="b;c" yields b;c.
            at = header.indexOf(';', i);
        } else {
            const qsizetype end = header.indexOf(';', i);
            value = header.mid(i, end < 0 ? -1 : end - i).trimmed();
            at = end;
        }
        if (key == name)
            return value;
    }
    return std::nullopt;
}
} // namespace

QByteArray MultipartForm::boundaryOf(const QByteArray& contentType)
{
    if (!contentType.trimmed().toLower().startsWith("multipart/form-data"))
        return {};
    const auto boundary = parameter(contentType, "boundary");
    // A boundary over 200 bytes counts as missing.
    return boundary && boundary->size() <= 200 ? *boundary : QByteArray();
}

std::optional<MultipartForm> MultipartForm::parse(const QByteArray& body, const QByteArray& boundary)
{
    if (boundary.isEmpty())
        return std::nullopt;
    const QByteArray delimiter = "--" + boundary;
    qsizetype at = body.indexOf(delimiter);
    if (at < 0)
        return std::nullopt;
    MultipartForm form;
    // Each round starts with `at` on a delimiter. A malformed part drops the whole form, including
    // parts already read.
    for (;;) {
        at += delimiter.size();
        if (body.mid(at, 2) == "--")
            return form; // the closing delimiter
        if (body.mid(at, 2) != "\r\n")
            return std::nullopt;
        at += 2;
        const qsizetype headersEnd = body.indexOf("\r\n\r\n", at);
        if (headersEnd < 0)
            return std::nullopt;
        // The line break before a delimiter belongs to the delimiter, not to the part's data.
        const qsizetype next = body.indexOf("\r\n" + delimiter, headersEnd + 4);
        if (next < 0)
            return std::nullopt;
        Part part;
        for (const QByteArray& line : body.mid(at, headersEnd - at).split('\n')) {
            const qsizetype colon = line.indexOf(':');
            if (colon <= 0)
                continue;
            const QByteArray name = line.left(colon).trimmed().toLower();
            const QByteArray value = line.mid(colon + 1).trimmed();
            if (name == "content-disposition") {
                part.name = QString::fromUtf8(parameter(value, "name").value_or(QByteArray()));
                if (const auto file = parameter(value, "filename")) {
                    part.fileName = QString::fromUtf8(*file);
                    // An empty name can convert to a null string, and null is what marks a part
                    // without a filename.
                    if (part.fileName.isNull())
                        part.fileName = QStringLiteral(""); // a file part, even without a name
                }
            } else if (name == "content-type") {
                part.contentType = value;
            }
        }
        // The 4 is the blank line's "\r\n\r\n": headers ending at 60 and the next break at 70 give
        // 6 bytes from 64.
        part.data = body.mid(headersEnd + 4, next - headersEnd - 4);
        form.m_parts.append(std::move(part));
        at = next + 2;
    }
}

// The first part of that name, or null. The pointer leads into this form and is good only as long
// as the form lives.
const MultipartForm::Part* MultipartForm::part(const QString& name) const
{
    for (const Part& p : m_parts)
        if (p.name == name)
            return &p;
    return nullptr;
}

} // namespace devserver
