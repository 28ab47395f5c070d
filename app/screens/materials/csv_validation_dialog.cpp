/*
 * Builds the card that tells which CSV rows were refused or taken with a warning. The two text
 * lists of the checked import are counted for the head line and then shown as one sequence,
 * refusals before warnings, cut off at kListed. The texts sit in a tile inside a scroll area, and
 * a closing line gives the number not listed. Everything is laid out once in the constructor from
 * the import passed in, and the button only emits done().
 */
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
namespace {

QString csvRowCount(qsizetype count)
{
    // Only a count of 1 takes the singular: "1 row", but "0 rows" and "2 rows".
    return QString::number(count) + QStringLiteral(" row") + (count == 1 ? QString() : QStringLiteral("s"));
}

// "2 rows could not be imported", then ", 1 imported with a warning" when some were.
QString csvValidationCountLine(const MaterialCsvImport &checked, MaterialCsvRules rules)
{
    const qsizetype refused = checked.errors.size();
    const qsizetype warned = checked.warnings.size();
    QString line;
    if (refused > 0)
        line = csvRowCount(refused) + QStringLiteral(" could not be imported");
    // The word "row" is left out after a refusal part, which has already named it. With no
    // refusals, one warning gives "1 row imported with a warning".
    if (warned > 0)
        line += refused > 0 ? QStringLiteral(", ") + QString::number(warned) + QStringLiteral(" imported with a warning")
                            : csvRowCount(warned) + QStringLiteral(" imported with a warning");
    return rules == MaterialCsvRules::phone ? line + QStringLiteral(":") : line;
}

} // namespace

CsvValidationDialog::CsvValidationDialog(const MaterialCsvImport &checked, MaterialCsvRules rules, ScreenTheme theme, QWidget *parent)
    : CsvDialogCard(QStringLiteral("csvValidationDialog"), kWidth, std::move(theme), parent)
    , m_continue(new RoleButton(QStringLiteral("continueButton"), QStringLiteral("Continue"), ButtonRole::primary, m_theme))
{
    m_continue->setButtonSize(ButtonSize::medium);
    m_continue->setFullWidth(true);
    // The card does not close itself here; done() is the signal that its opener acts on.
    connect(m_continue, &QAbstractButton::clicked, this, [this] { emit done(); });

    const QString countLine = csvValidationCountLine(checked, rules);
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
    // The rows left out first, then those taken with a warning.
    const qsizetype count = checked.errors.size() + checked.warnings.size();
    // The type is spelled out because count is a qsizetype and kListed an int, which std::min
    // could not deduce as one type.
    for (qsizetype at = 0; at < std::min<qsizetype>(count, kListed); ++at) {
        // One index runs over both lists. With 3 errors and 4 warnings, positions 0 to 2 are
        // errors, positions 3 and 4 are warnings[0] and warnings[1], and the closing line says 2
        // more.
        const bool refused = at < checked.errors.size();
        auto *row = new QHBoxLayout;
        row->setSpacing(space::k8);
        auto *mark = new TintedTile({.fill = colours::kPage,
                                     .radius = 0,
                                     .icon = refused ? materialIcons::kErrorCircle : materialIcons::kWarning,
                                     .iconColour = refused ? colours::kDanger : colours::kWarning,
                                     .iconSide = 14},
                                    m_theme);
        // The tile is held to the size of its icon, so the row's spare width goes to the text,
        // which has the stretch factor 1.
        mark->setFixedSize(14, 14);
        row->addWidget(mark, 0, Qt::AlignVCenter);
        const QString &text = refused ? checked.errors[at] : checked.warnings[at - checked.errors.size()];
        row->addWidget(plainParagraph(refused ? QStringLiteral("errorText") : QStringLiteral("warningText"), text, type::caption(), m_theme,
                                      colours::kInkSoft),
                       1);
        list->addLayout(row);
    }
    auto *scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("errorBox"));
    scroll->setFrameShape(QFrame::NoFrame);
    // The box follows the width of the viewport, so the texts have to fit it; with the horizontal
    // bar off, nothing wider could be scrolled to.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The scroll area takes ownership of the box, whose layout is already filled at this point.
    scroll->setWidget(box);
    // This is an upper limit only; a short list may leave the area lower than that.
    scroll->setMaximumHeight(kBoxMaxHeight);
    keepSlimScrollBar(scroll, m_theme);
    column->addWidget(scroll);
    // Exactly five texts are all listed and need no closing line; from six on it appears.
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
