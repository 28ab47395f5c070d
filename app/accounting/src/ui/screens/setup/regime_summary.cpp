/*
 * Composes short sentences from a tax regime's data and shows them as a panel of icon rows. The
 * texts are made apart from the widgets, so RegimeSummary only wraps each finished line in a row.
 * Its constructor and later changes of jurisdiction both go through setRegime(), which replaces
 * the whole panel and leaves no label to be updated in place.
 */
#include "accounting/src/ui/screens/setup/regime_summary.h"

#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_icon_view.h"
#include "accounting/src/ui/kit/ac_label.h"
#include "accounting/src/ui/kit/ac_panel.h"
#include "accounting/src/ui/screens/setup/setup_answers.h"
#include "accounting/src/ui/screens/setup/setup_layout.h"
#include "core/theme/theme_tokens.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStringList>
#include <QVBoxLayout>

#include <cmath>

namespace oz::accounting {
namespace {

// The code with its rate as a whole percent: code "SR" and rate 5.0 give "SR 5%", while a rate of
// 0 gives the code alone. The last % of the pattern has no digit after it, so arg() leaves it as a
// literal sign.
QString regimePresetText(const TaxCodePreset &preset)
{
    if (preset.rate == 0)
        return preset.code.trimmed();
    return QStringLiteral("%1 %2%").arg(preset.code).arg(std::lround(preset.rate)).trimmed();
}

QWidget *regimeSummaryLineView(const RegimeSummaryLine &line)
{
    auto *row = new QWidget;
    row->setObjectName(QStringLiteral("regimeSummaryLine"));
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(space::k10);
    // Aligned to the top, so the icon stays beside the first line when the text wraps.
    layout->addWidget(new AcIconView(line.icon, 16, &AcColors::blue), 0, Qt::AlignTop);
    QLabel *text = acParagraph(QStringLiteral("regimeSummaryText"), line.text, [] { return AcTextStyle{acFont(12.5), AcColors::ink2()}; });
    layout->addWidget(text, 1);
    return row;
}

} // namespace

QString regimeChoiceLabel(const TaxRegime &regime)
{
    return regime.id == kGenericRegimeId ? QStringLiteral("Other / not listed") : regime.country;
}

QString regimeSummaryTitle(const TaxRegime &regime)
{
    return QStringLiteral("What will be created – ") + regime.country;
}

std::vector<RegimeSummaryLine> regimeSummaryLines(const TaxRegime &regime)
{
    QStringList presets;
    for (const TaxCodePreset &preset : regime.taxCodePresets)
        presets.append(regimePresetText(preset));
    QString invoices = QStringLiteral("Sales invoices titled \"%1\"").arg(regime.invoiceTitle);
    if (regime.zatcaQr)
        invoices += QStringLiteral(" with a ZATCA QR code");
    // The order here is the order of the rows on screen.
    return {
        {AcIcon::grid, QStringLiteral("42 nominal accounts, including VAT control accounts")},
        {AcIcon::tag, QStringLiteral("Tax codes: ") + presets.join(QStringLiteral(" · "))},
        {AcIcon::calendar, QStringLiteral("%1 returns to %2, due %3").arg(regime.taxName, regime.authority, regime.filingDeadline)},
        {AcIcon::receipt, invoices},
        {AcIcon::package, QStringLiteral("A main warehouse for stock")},
    };
}

RegimeSummary::RegimeSummary(const TaxRegime &regime, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("regimeSummary"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // The column layout must be in place by now, as setRegime() adds the panel through layout().
    setRegime(regime);
}

void RegimeSummary::setRegime(const TaxRegime &regime)
{
    // Picking the same regime again keeps the panel. The test of m_panel lets the first call
    // through, whatever the id, since nothing has been built then.
    if (m_panel && regime.id == m_regimeId)
        return;
    m_regimeId = regime.id;
    auto *lines = new QWidget;
    auto *list = new QVBoxLayout(lines);
    list->setContentsMargins(0, 0, 0, 0);
    list->setSpacing(9);
    for (const RegimeSummaryLine &line : regimeSummaryLines(regime))
        list->addWidget(regimeSummaryLineView(line));
    auto *panel = new AcPanel({.title = regimeSummaryTitle(regime), .subtitle = regime.authority, .child = lines});
    setupFollowWrappedHeight(panel);
    // Deleting the old panel also takes it out of the layout, so the new one does not end up below
    // it. On the first call m_panel is null and the delete does nothing.
    delete m_panel;
    m_panel = panel;
    layout()->addWidget(m_panel);
}

} // namespace oz::accounting
