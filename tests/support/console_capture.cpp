/*
 * Swaps Qt's message handler for one that appends each message to a list, and puts the previous
 * handler back at the end.
 */
#include "tests/support/console_capture.h"

namespace oz::test {

namespace {

// Qt's handler is a plain function with no object to write to, so the lines are shared by the
// whole process.
QStringList &captured()
{
    static QStringList lines;
    return lines;
}

void collect(QtMsgType, const QMessageLogContext &, const QString &message)
{
    captured() << message;
}

} // namespace

ConsoleCapture::ConsoleCapture()
{
    captured().clear();
    m_previous = qInstallMessageHandler(collect);
}

ConsoleCapture::~ConsoleCapture()
{
    qInstallMessageHandler(m_previous);
}

QStringList ConsoleCapture::lines() const
{
    return captured();
}

QStringList ConsoleCapture::linesStartingWith(const QString &prefix) const
{
    QStringList found;
    for (const QString &line : captured()) {
        if (line.startsWith(prefix))
            found << line;
    }
    return found;
}

} // namespace oz::test
