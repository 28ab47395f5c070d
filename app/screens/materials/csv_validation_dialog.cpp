#include "screens/materials/csv_validation_dialog.h"

#include "components/plain_label.h"
#include "components/role_button.h"
#include "components/slim_scroll_area.h"
#include "components/tinted_tile.h"
#include "core/theme/theme_tokens.h"
#include "screens/materials/material_icons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace oz {

CsvValidationDialog::CsvValidationDialog(const QStringList &errors, MaterialCsvRules rules, ScreenTheme theme, QWidget *parent)
    : CsvDialogCard(QStringLiteral("csvValidationDialog"), kWidth, std::move(theme), parent)
    , m_continue(new RoleButton(QStringLiteral("continueButton"), QStringLiteral("Continue"), ButtonRole::primary, m_theme))
{
    m_continue->setButtonSize(ButtonSize::medium);
    m_continue->setFullWidth(true);
    connect(m_continue, &QAbstractButton::clicked, this, [this] { emit done(); });

    const qsizetype count = errors.size();
    const QString countLine = QString::number(count) + QStringLiteral(" row") + (count == 1 ? QString() : QStringLiteral("s"))
                              + QStringLiteral(" could not be imported") + (rules == MaterialCsvRules::phone ? QStringLiteral(":") : QString());
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(space::k20, space::k20, space::k20, space::k20);
    column->setSpacing(space::k16);
    column->addLayout(head({.fill = colours::kWarningSoft, .radius = -1, .icon = materialIcons::kWarning, .iconColour = colours::kWarning, .iconSide = 20},
                           QStringLiteral("Validation Warnings"),
                           plainLineLabel(QStringLiteral("countLine"), countLine, type::caption(), m_theme, colours::kInkMuted)));
    column->addWidget(divider());

    auto *box = new TintedTile({.fill = colours::kPage, .radius = radius::k10}, m_theme);
    auto *list = new QVBoxLayout(box);
    list->setContentsMargins(space::k12, space::k12, space::k12, space::k12);
    list->setSpacing(space::k8);
    for (const QString &error : errors.first(std::min<qsizetype>(count, kListed))) {
        auto *row = new QHBoxLayout;
        row->setSpacing(space::k8);
        auto *mark = new TintedTile({.fill = colours::kPage, .radius = 0, .icon = materialIcons::kErrorCircle, .iconColour = colours::kDanger, .iconSide = 14},
                                    m_theme);
        mark->setFixedSize(14, 14);
        row->addWidget(mark, 0, Qt::AlignVCenter);
        row->addWidget(plainParagraph(QStringLiteral("errorText"), error, type::caption(), m_theme, colours::kInkSoft), 1);
        list->addLayout(row);
    }
    auto *scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("errorBox"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(box);
    scroll->setMaximumHeight(kBoxMaxHeight);
    keepSlimScrollBar(scroll, m_theme);
    column->addWidget(scroll);
    if (count > kListed) {
        QLabel *more = plainLineLabel(QStringLiteral("moreLine"), (rules == MaterialCsvRules::phone ? QStringLiteral("... and ") : QStringLiteral("… and ")) + QString::number(count - kListed) + QStringLiteral(" more"),
                                      type::caption(), m_theme, colours::kInkMuted);
        QFont italic = more->font();
        italic.setItalic(true);
        more->setFont(italic);
        column->addWidget(more);
    }
    column->addSpacing(space::k4);
    column->addWidget(m_continue);
}

} // namespace oz
