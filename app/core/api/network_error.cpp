/*
 * Keeps the reason as UTF-8 text, readable through what().
 */
#include "core/api/network_error.h"

namespace oz {

NetworkError::NetworkError(const QString &reason) : std::runtime_error(reason.toStdString()) {}

} // namespace oz
