/*
 * Lays out a message from a Content value as one column: tile, heading, text lines and, if the
 * value asks for it, a button. Two static functions prepare such values, one for a period without
 * data and one for a failed load. The constructor reads the Content once and nothing here updates
 * the labels later, so a different message needs a new widget.
 */
#include "screens/reports/reports_message.h"

#include "components/plain_label.h"
#include "components/role_button.h"
#include "components/tinted_tile.h"
#include "core/theme/theme_tokens.h"
#include "screens/reports/report_icons.h"

#include <QLabel>
#include <QVBoxLayout>

namespace oz {

ReportsMessage::ReportsMessage(const QString &objectName, const Content &content, ScreenTheme theme, QWidget *parent) : QWidget(parent)
{
    setObjectName(objectName);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(space::k24, space::k24, space::k24, space::k24);
    column->setSpacing(space::k8);
    // The free height is shared 1 : 2 with the stretch at the end, so the block sits above the
    // middle: 300 spare pixels give 100 above and 200 below.
    column->addStretch(1);
    auto *tile = new TintedTile({.fill = content.tile, .radius = radius::k16, .icon = reportIcons::kBarChart, .iconColour = content.accent, .iconSide = 30},
                                theme);
    tile->setFixedSize(64, 64);
    column->addWidget(tile, 0, Qt::AlignHCenter);
    column->addSpacing(space::k8);
    column->addWidget(plainLabel(QStringLiteral("messageTitle"), content.title, AppFonts::ui(17, 700), theme, colours::kInk));
    for (const QString &line : content.lines) {
        QLabel *text = plainLabel(QStringLiteral("messageLine"), line, type::bodySmall(), theme, colours::kInkMuted);
        text->setWordWrap(true);
        column->addWidget(text);
    }
    // The label alone decides whether a button exists; a callback without a label is never
    // reached.
    if (!content.buttonLabel.isEmpty()) {
        column->addSpacing(space::k8);
        auto *button = new RoleButton(QStringLiteral("messageButton"), content.buttonLabel, ButtonRole::primary, theme);
        // The callback is copied into the lambda because `content` is a reference that may be gone
        // by the time of the click. Calling an empty std::function would throw, hence the test.
        connect(button, &RoleButton::clicked, this, [onButton = content.onButton] {
            if (onButton)
                onButton();
        });
        column->addWidget(button, 0, Qt::AlignHCenter);
    }
    column->addStretch(2);
}

ReportsMessage::Content ReportsMessage::emptyReports(ConsumptionPeriod period)
{
    return {.accent = colours::kPrimary,
            .tile = colours::kPrimarySoft,
            .title = QStringLiteral("No consumption data"),
            .lines = {QStringLiteral("No stock-out events recorded in %1.").arg(labelOf(period).toLower()),
                      QStringLiteral("Start print jobs to see consumption analytics.")}};
}

ReportsMessage::Content ReportsMessage::loadFailed(const QString &error, std::function<void()> retry)
{
    return {.accent = colours::kDanger,
            .tile = colours::kDangerSoft,
            .title = QStringLiteral("Couldn't load the stock movements"),
            .lines = {error},
            .buttonLabel = QStringLiteral("Try again"),
            .onButton = std::move(retry)};
}

} // namespace oz
