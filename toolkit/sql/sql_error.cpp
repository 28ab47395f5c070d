/*
 * Builds the what() text up front, from m_message because message is already moved.
 */
#include "toolkit/sql/sql_error.h"

namespace tk::sql {

SqlError::SqlError(int code, QString message)
    : m_code(code), m_message(std::move(message)),
      m_what(QStringLiteral("SqlError(%1, %2)").arg(code).arg(m_message).toStdString())
{
}

} // namespace tk::sql
