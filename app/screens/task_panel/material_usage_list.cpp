/*
 * Builds the rows of recorded stock uses and their cost footer from one TaskMaterials value.
 * render() compares that value with the one it last drew and, on a difference, empties the column
 * and builds each row anew through rowOf(); rows are not updated in place. A click on a row's
 * remove button hands a copy of its record to the callback, and the list itself changes only with
 * the next render().
 */
#include "screens/task_panel/material_usage_list.h"

#include "components/delayed_tool_tip.h"
#include "components/form_kit/icon_button.h"
#include "components/hairline.h"
#include "components/plain_label.h"
#include "core/theme/theme_tokens.h"
#include "screens/task_panel/layout_emptying.h"
#include "screens/task_panel/task_materials_rules.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <chrono>

namespace oz {
namespace {

// The recorder and the note are optional and are left out together with their separator. A record
// with neither shows just the sku and the day, joined by one dot.
QLabel *usageDetailsLabel(const MaterialUsageRecord &record, const ScreenTheme &theme)
{
    QStringList parts{record.sku};
    if (record.recordedBy)
        parts << *record.recordedBy;
    parts << materialUsageDay(record.createdAt);
    if (record.notes)
        parts << *record.notes;
    auto *details = plainParagraph(QStringLiteral("usageDetails"), parts.join(QStringLiteral(" · ")), AppFonts::ui(11.5, 400), theme,
                                   colours::kInkMuted);
    // At most two lines of it.
    details->setMaximumHeight(2 * QFontMetrics(details->font()).lineSpacing());
    return details;
}

} // namespace

MaterialUsageList::MaterialUsageList(std::function<void(const MaterialUsageRecord &)> remove, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_remove(std::move(remove))
    , m_theme(std::move(theme))
    , m_rows(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("materialUsageList"));
    m_rows->setContentsMargins(0, 0, 0, 0);
    m_rows->setSpacing(0);
}

void MaterialUsageList::render(const TaskMaterials &materials)
{
    // Only these five fields decide whether to rebuild. A change elsewhere in the materials, say
    // in the suggested groups, leaves the rows standing. If a row is to show a further field, that
    // field must be compared here too, or its changes will not appear.
    if (m_shown && m_shown->usage == materials.usage && m_shown->canRecord == materials.canRecord
        && m_shown->canSeeCost == materials.canSeeCost && m_shown->currencyCode == materials.currencyCode
        && m_shown->currencyDecimals == materials.currencyDecimals)
        return;
    m_shown = materials;
    emptyLayoutLater(m_rows);
    for (std::size_t index = 0; index < materials.usage.size(); ++index) {
        // Lines go between rows only, so three rows get two lines.
        if (index > 0)
            m_rows->addWidget(hairline(colours::kBorder, m_theme));
        m_rows->addWidget(rowOf(materials.usage[index], materials));
    }
    // Without a total, neither the footer nor the line above it is built.
    if (const std::optional<qint64> total = materialCostTotal(materials)) {
        auto *footer = new QWidget;
        footer->setObjectName(QStringLiteral("materialCostFooter"));
        auto *row = new QHBoxLayout(footer);
        row->setContentsMargins(0, space::k10, 0, 0);
        row->addWidget(plainLineLabel(QStringLiteral("materialCostLabel"), QStringLiteral("Material cost"), AppFonts::ui(12.5, 600), m_theme,
                                      colours::kInk));
        row->addStretch(1);
        row->addWidget(plainLineLabel(QStringLiteral("materialCostTotal"), materials.money(*total), AppFonts::ui(12.5, 700), m_theme,
                                      colours::kInk));
        m_rows->addWidget(hairline(colours::kBorder, m_theme));
        m_rows->addWidget(footer);
    }
}

// The row is made without a parent and gets one when render() adds it to the column, which is the
// list's own layout.
QWidget *MaterialUsageList::rowOf(const MaterialUsageRecord &record, const TaskMaterials &materials)
{
    auto *row = new QWidget;
    row->setObjectName(QStringLiteral("usageRow"));
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, space::k8, 0, space::k8);
    line->setSpacing(space::k10);

    auto *left = new QVBoxLayout;
    left->setSpacing(2);
    left->addWidget(plainLineLabel(QStringLiteral("usageName"), record.name, AppFonts::ui(13, 700), m_theme, colours::kInk));
    left->addWidget(usageDetailsLabel(record, m_theme));
    // The stretch gives spare width to the name side and keeps the quantity side at the right.
    line->addLayout(left, 1);

    auto *right = new QVBoxLayout;
    right->setSpacing(2);
    auto *quantity = plainLineLabel(QStringLiteral("usageQuantity"), materialQuantityText(record.quantity) + QLatin1Char(' ') + record.unit,
                                    AppFonts::ui(13, 600), m_theme, colours::kInk);
    quantity->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    right->addWidget(quantity);
    // A row's own cost shows whenever the server sent one, whoever may see the total.
    if (record.costMinor) {
        auto *cost = plainLineLabel(QStringLiteral("usageCost"), materials.money(*record.costMinor), AppFonts::ui(11.5, 500), m_theme,
                                    colours::kInkMuted);
        cost->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        right->addWidget(cost);
    }
    right->addStretch(1);
    line->addLayout(right);

    if (materials.canRecord) {
        RoleButton *remove = iconSquareButton<IconSquare{.side = 24, .radius = 6, .iconSide = 14, .ink = colours::kInkFaint,
                                                         .litInk = colours::kDanger, .litFill = colours::kDangerSoft}>(
            QStringLiteral("removeUsage"), FormIcon::Close, m_theme);
        remove->setToolTip(QStringLiteral("Remove and put the stock back"));
        new DelayedToolTip(remove, std::chrono::milliseconds(400));
        // The record is captured by copy, because the one passed in belongs to the caller's
        // materials and may be gone by the time of the click. With an empty callback the click
        // does nothing.
        connect(remove, &QAbstractButton::clicked, this, [this, record] {
            if (m_remove)
                m_remove(record);
        });
        line->addWidget(remove, 0, Qt::AlignTop);
    }
    return row;
}

} // namespace oz
