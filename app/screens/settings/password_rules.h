#pragma once
// The checks a new password passes before it is sent, in order; the first that fails is the
// message the dialog shows. The texts are taken exactly as typed.
#include <QString>

#include <optional>

namespace oz::settings {

inline constexpr int kMinimumPasswordLength = 8;

[[nodiscard]] std::optional<QString> passwordProblem(const QString &current, const QString &next, const QString &confirmation);

} // namespace oz::settings
