/*
 * Stores the message as UTF-8, the encoding message() reads back.
 */
#include "core/repositories/general_error.h"

namespace oz {

GeneralError::GeneralError(const QString &message) : std::runtime_error(message.toStdString()) {}

} // namespace oz
