#pragma once
// A button of a trade page's header, named for tests and finding, with its icon; and the
// header's "Print" menu.
//
//   auto *create = tradeButton(QStringLiteral("newQuote"), QStringLiteral("New quote"), ButtonRole::primary, AcIcon::plus, [this] { … });
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_icon.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

namespace oz::accounting {

// The entries every kind of trade document offers, by their labels.
namespace trade_action {
inline const QString open = QStringLiteral("Open");
inline const QString edit = QStringLiteral("Edit");
inline const QString print = QStringLiteral("Print / preview");
inline const QString savePdf = QStringLiteral("Save as PDF");
} // namespace trade_action

[[nodiscard]] RoleButton *tradeButton(const QString &objectName, const QString &text, ButtonRole role, std::optional<AcIcon> icon,
                                      std::function<void()> onPressed, bool busy = false);
// "Print", named `objectName`: "Print / preview" and "Save as PDF", each handing `print` whether
// it saves; none (nothing to print yet): no entries.
[[nodiscard]] QWidget *tradePrintMenu(const QString &objectName, std::function<void(bool save)> print);

} // namespace oz::accounting
