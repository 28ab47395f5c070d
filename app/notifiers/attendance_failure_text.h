#pragma once
// What the attendance desk tells the user of a failed check-in or check-out: the server's own
// "message" (or "error") when its reply carried one, else its status code, else the failure's
// own text (a dropped connection, a reply that did not report success).
#include <QString>

#include <exception>

namespace oz {

[[nodiscard]] QString attendanceFailureText(const std::exception &failure);

} // namespace oz
