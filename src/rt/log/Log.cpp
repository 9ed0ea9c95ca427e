/*
 * Turns messages and arguments into finished text and passes records to one process-wide sink. The
 * sink slot is shared by setSink() and write(). write() does not test the threshold, so callers
 * ask isEnabled() first, as trace() does.
 */
#include "rt/log/Log.h"

#include <QByteArray>

#include <cstdio>

namespace rt {

namespace {

void writeToStderr(const LogRecord& record)
{
    const QByteArray line = record.toString().toUtf8() + '\n';
    std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stderr);
}

Log::Sink& sink()
{
    // Built on first use, so code that logs during static initialisation already finds the stderr
    // writer here.
    static Log::Sink current = writeToStderr;
    return current;
}

} // namespace

Logger Log::getLogger(const QString& category)
{
    return Logger(category);
}

LogLevel Log::levelFromEnvironment(LogLevel fallback)
{
    const QByteArray name = qgetenv("VESK_LOG");
    return name.isEmpty() ? fallback : logLevelFromName(QString::fromLatin1(name), fallback);
}

Log::Sink Log::setSink(Sink replacement)
{
    Sink previous = std::move(sink());
    // The slot was just moved from, so it is refilled on both branches; write() calls it without
    // testing for an empty function.
    sink() = replacement ? std::move(replacement) : Sink(writeToStderr);
    return previous;
}

QString Log::format(const QString& message, const ValueList& args)
{
    if (args.empty())
        return message;
    const auto isAsciiDigit = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
    QString out;
    out.reserve(message.size() + 16 * static_cast<qsizetype>(args.size()));
    qsizetype i = 0;
    while (i < message.size()) {
        if (message.at(i) == QLatin1Char('{')) {
            qsizetype end = i + 1;
            while (end < message.size() && isAsciiDigit(message.at(end)))
                ++end;
            if (end > i + 1 && end < message.size() && message.at(end) == QLatin1Char('}')) {
                bool ok = false;
                const qulonglong index = QStringView(message).mid(i + 1, end - i - 1).toULongLong(&ok);
                // For "a{0}b" the digit run ends at 3, index is 0 and scanning resumes at 4. With
                // one argument "{1}" fails here, as does an index too large for 64 bits; then the
                // brace is copied and the rest follows as ordinary characters.
                if (ok && index < args.size()) {
                    out += args[index].toString();
                    i = end + 1;
                    continue;
                }
            }
        }
        out += message.at(i);
        ++i;
    }
    return out;
}

void Log::write(const LogRecord& record)
{
    // A copy, so that a sink which replaces itself while it writes stays alive
    // until it returns.
    const Sink current = sink();
    current(record);
}

void trace(const QString& text)
{
    if (Log::isEnabled(LogLevel::Info))
        Log::write(LogRecord{LogLevel::Info, QString(), text});
}

} // namespace rt
