#pragma once
// A dashboard block's note when it has nothing to show: the kit's empty state in the dashboards'
// look, an icon tile tinted in the card's accent (a muted one without), a title and a message,
// in the middle of the block.
//
//   column->addWidget(dashEmptyState(QStringLiteral("Queue is clear"), message, dashIcons::kInbox, std::nullopt, theme));
#include "components/empty_state.h"
#include "components/screen_theme.h"

#include <QColor>
#include <QString>

#include <optional>

namespace oz {

// `icon` is a line drawing (components/dashboard/dash_icons.h).
[[nodiscard]] EmptyState *dashEmptyState(const QString &title, const QString &message, const char *icon,
                                         std::optional<QColor> accent = std::nullopt, ScreenTheme theme = {},
                                         QWidget *parent = nullptr);

} // namespace oz
