#pragma once
// The books' buttons on the phone, as the kit's button in the phone's larger type: a link in the
// accent (the way back, an arrow and its label at the left edge, no frame or fill) and a
// full-width tonal action (accent on its tint, a shade deeper under the pointer).
//
//   auto *back = acPhoneLink(QString(), AcIcon::arrowLeft, [this] { leave(); });
//   back->setAccessibleName(QStringLiteral("Back"));
#include "accounting/src/ui/kit/ac_icon.h"
#include "components/role_button.h"

#include <functional>

namespace oz::accounting {

// A 40-point high link, its label (if any) after a 20-point icon; it takes the focus by Tab only.
[[nodiscard]] RoleButton *acPhoneLink(const QString &label, AcIcon icon, std::function<void()> onTap,
                                      QWidget *parent = nullptr);

// A 48-point high action as wide as its row, its icon and label centred.
[[nodiscard]] RoleButton *acPhoneWideButton(const QString &label, AcIcon icon, std::function<void()> onTap,
                                            QWidget *parent = nullptr);

} // namespace oz::accounting
