/*
 * Shows a quote as a column of labels that each render call builds anew: the old content is
 * emptied out, then come the rows, an error if there is one, a hairline and the footer. No label
 * is kept for later updates, so whatever should change on screen has to go through render. Without
 * a quote the widget ends up empty and hidden.
 */
#include "screens/task_panel/quote_price_block.h"

#include "components/hairline.h"
#include "components/plain_label.h"
#include "core/theme/theme_tokens.h"
#include "screens/task_panel/layout_emptying.h"
#include "screens/task_panel/panel_badge.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace oz {

QuotePriceBlock::QuotePriceBlock(ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_theme(std::move(theme))
    , m_rows(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("quotePriceBlock"));
    m_rows->setContentsMargins(0, 0, 0, 0);
    m_rows->setSpacing(space::k6);
}

void QuotePriceBlock::render(const std::optional<QuoteBlock> &block)
{
    // Emptying comes before the test for a quote, so rendering none also clears what an earlier
    // one left.
    emptyLayoutLater(m_rows);
    setVisible(block.has_value());
    if (!block)
        return;
    for (const QuoteBlockRow &row : block->rows) {
        auto *line = new QHBoxLayout;
        line->setSpacing(space::k12);
        QLabel *description = plainParagraph(QStringLiteral("quoteRowDescription"), row.description, AppFonts::ui(12.5, 400), m_theme,
                                             row.failed ? colours::kDanger : colours::kInk);
        line->addWidget(description, 1);
        // A failed row gets no price label, which leaves the whole line to its description.
        if (!row.failed)
            line->addWidget(plainLineLabel(QStringLiteral("quoteRowPrice"), row.price, AppFonts::ui(12.5, 500), m_theme, colours::kInk),
                            0, Qt::AlignTop);
        // The labels have no parent until this call, which hands the line to m_rows and its labels
        // to this widget.
        m_rows->addLayout(line);
    }
    if (block->error)
        m_rows->addWidget(plainParagraph(QStringLiteral("quoteRunError"), *block->error, AppFonts::ui(11, 400), m_theme, colours::kDanger));
    m_rows->addWidget(hairline(colours::kBorder, m_theme));
    auto *footer = new QHBoxLayout;
    footer->setSpacing(space::k8);
    if (block->needsReview) {
        auto *review = new PanelBadge(QStringLiteral("Estimate · needs review"), colours::kWarningInk, colours::kWarningSoft, m_theme);
        review->setObjectName(QStringLiteral("needsReviewChip"));
        footer->addWidget(review);
    }
    // The stretch holds the total at the far end with or without the chip.
    footer->addStretch(1);
    footer->addWidget(plainLineLabel(QStringLiteral("quoteTotal"), block->total, AppFonts::ui(13.5, 700), m_theme, colours::kInk));
    m_rows->addLayout(footer);
}

} // namespace oz
