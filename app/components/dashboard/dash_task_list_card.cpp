/*
 * Assembles the card once from its parameters: a header row with title and pill, then the rows or
 * the empty note, all in a content widget that is handed to a DashCard at the end. The pill counts
 * all tasks, including those beyond the row limit. Nothing is updated later, so new tasks need a
 * new card.
 */
#include "components/dashboard/dash_task_list_card.h"

#include "components/dashboard/dash_card.h"
#include "components/dashboard/dash_counter_pill.h"
#include "components/dashboard/dash_empty_state.h"
#include "components/dashboard/dash_icons.h"
#include "components/dashboard/dash_task_row.h"
#include "components/keep_toned.h"
#include "components/dashboard/dash_theme.h"
#include "core/theme/theme_tokens.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace oz {

DashTaskListCard::DashTaskListCard(Params params, ScreenTheme theme, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("dashTaskListCard"));
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *header = new QHBoxLayout;
    auto *title = new QLabel(params.title);
    title->setObjectName(QStringLiteral("dashTaskListTitle"));
    title->setFont(DashTheme::cardTitle());
    header->addWidget(title);
    header->addWidget(new DashCounterPill(qint64(params.tasks.size()), params.accent, theme));
    header->addStretch();
    column->addLayout(header);
    column->addSpacing(space::k8);

    if (params.tasks.empty()) {
        column->addWidget(dashEmptyState(params.emptyTitle, params.emptyMessage,
                                             params.emptyIcon ? params.emptyIcon : dashIcons::kInbox, params.accent, theme));
    } else {
        // A negative limit counts as 0; cast directly to an unsigned type it would become huge and
        // show every task. With 12 tasks and a limit of 8, eight rows appear and the label reads
        // "+ 4 more". A limit of 0 leaves only the label.
        const auto shown = std::min<std::size_t>(params.tasks.size(), std::size_t(std::max(0, params.rowLimit)));
        for (std::size_t i = 0; i < shown; ++i)
            column->addWidget(new DashTaskRow(params.tasks[i], params.showPrinter, theme));
        if (params.tasks.size() > shown) {
            auto *more = new QLabel(QStringLiteral("+ %1 more").arg(params.tasks.size() - shown));
            more->setObjectName(QStringLiteral("dashTaskListMore"));
            more->setFont(type::label());
            column->addSpacing(space::k8);
            column->addWidget(more);
            // The theme is captured by value, so the function does not depend on a constructor
            // parameter that is gone once the card is built.
            keepStyleSheet(more, [theme] { return QStringLiteral("color:%1;").arg(theme(colours::kInkMuted).name()); });
        }
    }
    keepStyleSheet(title, [theme] { return QStringLiteral("color:%1;").arg(theme(colours::kInk).name()); });
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(new DashCard(content, 16, theme));
}

} // namespace oz
