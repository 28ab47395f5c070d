/*
 * Keeps the message as UTF-8 in std::runtime_error, where message() reads it back, and stores only
 * the status itself.
 */
#include "core/repositories/production_report_exception.h"

namespace oz {

ProductionReportException::ProductionReportException(const QString &message, int status)
    : std::runtime_error(message.toStdString()), m_status(status)
{
}

QString ProductionReportException::textForm() const
{
    return QStringLiteral("ProductionReportException: %1 (Status: %2)").arg(message()).arg(m_status);
}

} // namespace oz
