/*
 * Switches the search area between three states: hint chips for a blank query, a no-results block,
 * or a count line over the list. `setResults` picks the state and then feeds the model the list
 * was built on; the constructor picks none. The hint, count and list live as long as the view and
 * are only shown or hidden, while the no-results block is built anew whenever it is needed.
 */
#include "screens/admin/admin_search_view.h"

#include "components/dashboard/dash_card_list.h"
#include "components/icon_view.h"
#include "screens/admin/admin_dashboard_parts.h"
#include "screens/admin/admin_search_delegate.h"
#include "screens/admin/admin_search_results.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace oz {

namespace {

// Comes back without a parent; adding it to the view's column hands it over.
QWidget *adminSearchHint(const ScreenTheme &theme)
{
    auto *hint = new QWidget;
    hint->setObjectName(QStringLiteral("adminSearchHint"));
    auto *column = new QVBoxLayout(hint);
    column->setContentsMargins(0, 0, 0, 0);
    QLabel *caption = adminLabel(QStringLiteral("SEARCH ACROSS"), 11, 700, theme(0xFF94A3B8));
    caption->setObjectName(QStringLiteral("adminSearchCaption"));
    column->addWidget(caption);
    auto *chips = new QHBoxLayout;
    const std::array<std::tuple<AppIcon, QString, QRgb>, 4> entries{{{AppIcon::Assignment, QStringLiteral("Tasks"), 0xFF2563EB},
                                                                      {AppIcon::FolderOpen, QStringLiteral("Projects"), 0xFF8B5CF6},
                                                                      {AppIcon::Printer, QStringLiteral("Printers"), 0xFF10B981},
                                                                      {AppIcon::People, QStringLiteral("People"), 0xFFF59E0B}}};
    for (const auto &[icon, label, colour] : entries) {
        auto *chip = new QFrame;
        chip->setObjectName(QStringLiteral("adminSearchChip"));
        // The selector names the chip because Qt style sheets reach child widgets: a bare rule
        // would also put the border and background on the label inside.
        chip->setStyleSheet(QStringLiteral("#adminSearchChip { background: %1; border: 1px solid %2; border-radius: 10px; }")
                                .arg(theme(0xFFFFFFFF).name(), theme(0xFFE2E8F0).name()));
        auto *inside = new QHBoxLayout(chip);
        inside->setContentsMargins(12, 8, 12, 8);
        inside->addWidget(new IconView(icon, 16, colour, theme));
        inside->addWidget(adminLabel(label, 13, 600, theme(0xFF334155)));
        chips->addWidget(chip);
    }
    chips->addStretch();
    column->addLayout(chips);
    return hint;
}

} // namespace

AdminSearchView::AdminSearchView(ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_theme(std::move(theme))
    , m_hint(adminSearchHint(m_theme))
    , m_count(adminLabel({}, 13, 600, m_theme(0xFF64748B)))
    , m_results(new AdminSearchResults)
    , m_list(new DashCardList(m_results, new AdminSearchDelegate(m_theme)))
{
    setObjectName(QStringLiteral("adminSearchView"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(20, 20, 20, 0);
    column->setSpacing(0);
    column->addWidget(m_hint);
    m_count->setObjectName(QStringLiteral("adminSearchCount"));
    column->addWidget(m_count);
    m_list->setObjectName(QStringLiteral("adminSearchList"));
    column->addWidget(m_list);
}

void AdminSearchView::setResults(const QString &query, std::vector<AdminSearchHit> hits)
{
    // A query of spaces counts as blank, so it shows the hint even if hits came with it.
    const bool blank = query.trimmed().isEmpty();
    m_hint->setVisible(blank);
    m_count->setVisible(!blank && !hits.empty());
    m_list->setVisible(!blank && !hits.empty());
    if (!blank && !hits.empty())
        m_count->setText(searchCountLine(int(hits.size()), query));
    // An empty string only takes the old block away, which covers both a blank query and one with
    // hits.
    showNoResults(!blank && hits.empty() ? query : QString());
    // This comes last because the checks above still read `hits`, which is moved from here.
    m_results->setResults(query, std::move(hits));
}

void AdminSearchView::showNoResults(const QString &query)
{
    // Deleting also takes the block out of the layout and does nothing on null, so typing on after
    // a miss replaces the block with one naming the new query.
    delete m_noResults;
    m_noResults = nullptr;
    if (query.isEmpty())
        return;
    m_noResults = adminEmptyInline(AppIcon::Cross, QStringLiteral("No results for \"") + query + QLatin1Char('"'),
                                   QStringLiteral("Try a different keyword"), m_theme);
    m_noResults->setObjectName(QStringLiteral("adminNoResults"));
    // The cast relies on the constructor having installed a QVBoxLayout; the block goes to its
    // end, below the hidden list.
    static_cast<QVBoxLayout *>(layout())->addWidget(m_noResults);
    // A widget added to a shown layout waits a loop turn to be shown; this one is shown now.
    m_noResults->show();
}

} // namespace oz
