#include "screens/admin/admin_search_view.h"

#include "components/icon_view.h"
#include "core/theme/app_fonts.h"
#include "screens/admin/admin_dashboard_parts.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace oz {

namespace {

AppIcon adminSearchIcon(AdminHitIcon icon)
{
    switch (icon) {
    case AdminHitIcon::assignment: return AppIcon::Assignment;
    case AdminHitIcon::folder: return AppIcon::FolderOpen;
    case AdminHitIcon::printer: return AppIcon::Printer;
    case AdminHitIcon::person: return AppIcon::Person;
    }
    return AppIcon::Assignment;
}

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

QWidget *adminSearchRow(const AdminSearchHit &hit, const QString &query, const ScreenTheme &theme)
{
    auto *row = new QWidget;
    row->setObjectName(QStringLiteral("adminSearchRow"));
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 4, 0, 4);
    QColor tint = hit.iconColour;
    tint.setAlphaF(0.10F);
    line->addWidget(adminIconTile(adminSearchIcon(hit.icon), hit.iconColour.rgba(), tint.rgba(), 18, theme));
    auto *texts = new QVBoxLayout;
    texts->addWidget(new AdminHighlightedTitle(hit.title, query, theme));
    texts->addWidget(adminLabel(hit.subtitle, 12, 400, theme(0xFF64748B)));
    line->addLayout(texts, 1);
    if (hit.badge) {
        QLabel *badge = adminPill(*hit.badge, theme(hit.badgeColour.rgba()), theme(hit.badgeBackground.rgba()), 11);
        badge->setObjectName(QStringLiteral("adminSearchBadge"));
        line->addWidget(badge);
    }
    line->addWidget(adminLabel(QStringLiteral("›"), 18, 400, theme(0xFF94A3B8)));
    return row;
}

} // namespace

AdminHighlightedTitle::AdminHighlightedTitle(const QString &title, const QString &query, const ScreenTheme &theme, QWidget *parent)
    : QWidget(parent), m_title(title), m_highlight(adminHighlight(title, query)), m_text(theme(0xFF0F172A)), m_mark(theme(0xFF2563EB))
{
    setObjectName(QStringLiteral("adminHitTitle"));
    setFont(AppFonts::ui(14, 600));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize AdminHighlightedTitle::sizeHint() const
{
    return {fontMetrics().horizontalAdvance(m_title), fontMetrics().height()};
}

void AdminHighlightedTitle::paintEvent(QPaintEvent *)
{
    QTextLayout layout(m_title, font());
    if (m_highlight) {
        QTextCharFormat marked;
        marked.setForeground(m_mark);
        QColor background = m_mark;
        background.setAlphaF(0.10F);
        marked.setBackground(background);
        layout.setFormats({QTextLayout::FormatRange{m_highlight->start, m_highlight->length, marked}});
    }
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(width());
    layout.endLayout();
    QPainter painter(this);
    painter.setPen(m_text);
    layout.draw(&painter, QPointF(0, 0));
}

QWidget *buildAdminSearchView(const QString &query, const std::vector<AdminSearchHit> &hits, const ScreenTheme &theme)
{
    auto *view = new QWidget;
    view->setObjectName(QStringLiteral("adminSearchView"));
    auto *column = new QVBoxLayout(view);
    column->setContentsMargins(20, 20, 20, 0);
    column->setSpacing(0);
    if (query.trimmed().isEmpty()) {
        column->addWidget(adminSearchHint(theme));
        return view;
    }
    if (hits.empty()) {
        QWidget *none = adminEmptyInline(AppIcon::Cross, QStringLiteral("No results for \"") + query + QLatin1Char('"'),
                                         QStringLiteral("Try a different keyword"), theme);
        none->setObjectName(QStringLiteral("adminNoResults"));
        column->addWidget(none);
        return view;
    }
    QLabel *count = adminLabel(searchCountLine(int(hits.size()), query), 13, 600, theme(0xFF64748B));
    count->setObjectName(QStringLiteral("adminSearchCount"));
    column->addWidget(count);
    // The passes already put the hits in group order; a group is a run of equal names.
    for (size_t start = 0; start < hits.size();) {
        size_t end = start;
        while (end < hits.size() && hits[end].group == hits[start].group)
            ++end;
        column->addSpacing(20);
        auto *head = new QHBoxLayout;
        QLabel *name = adminLabel(hits[start].group, 12, 700, theme(0xFF64748B));
        name->setObjectName(QStringLiteral("adminSearchGroup"));
        head->addWidget(name);
        head->addWidget(adminPill(QString::number(end - start), theme(0xFF64748B), theme(0xFFF1F5F9), 11));
        head->addStretch();
        column->addLayout(head);
        column->addSpacing(8);
        QVBoxLayout *rows = nullptr;
        column->addWidget(adminSectionCard(theme, &rows, 12));
        for (size_t i = start; i < end; ++i) {
            rows->addWidget(adminSearchRow(hits[i], query, theme));
            if (i + 1 < end)
                rows->addWidget(adminDivider(theme));
        }
        start = end;
    }
    return view;
}

} // namespace oz
