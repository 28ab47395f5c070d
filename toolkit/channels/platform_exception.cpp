/*
 * Stores a failed call's details and prepares its what() text.
 */
#include "toolkit/channels/platform_exception.h"

namespace tk {

// m_what reads the members because the parameters are already moved from, so it must stay declared
// after them.
PlatformException::PlatformException(QString code, QString message, Json details)
    : m_code(std::move(code)), m_message(std::move(message)), m_details(std::move(details)),
      m_what(QStringLiteral("PlatformException(%1, %2)").arg(m_code, m_message).toStdString())
{
}

} // namespace tk
