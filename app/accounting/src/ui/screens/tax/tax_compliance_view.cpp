/*
 * Turns the settings, contacts, sales documents and tax periods into two panels: the health checks
 * and the rules of the tax regime. A change in the watched data or the settings leads to render(),
 * which works out the checks afresh, builds both panels from m_checks and m_settings, and swaps
 * them for the ones on show. The outer column and its scroll area are made once, in the
 * constructor, and outlive these swaps. Nothing in the panels is updated in place, so code that
 * holds on to a row or button must expect it to go with the next render.
 */
#include "accounting/src/ui/screens/tax/tax_compliance_view.h"

#include "accounting/src/domain/tax_regime.h"
#include "accounting/src/providers/ledger_providers.h"
#include "accounting/src/providers/trade_providers.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_columns.h"
#include "accounting/src/ui/kit/ac_icon_view.h"
#include "accounting/src/ui/kit/ac_label.h"
#include "accounting/src/ui/kit/ac_panel.h"
#include "accounting/src/ui/kit/ac_text.h"
#include "accounting/src/ui/kit/go_to_section.h"
#include "accounting/src/ui/screens/tax/tax_screen_rules.h"
#include "components/fit_scroll.h"
#include "core/theme/theme_tokens.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace oz::accounting {
namespace {

// Fixed so that the values of all the facts start at the same left edge, although each row is a
// layout of its own.
constexpr int kComplianceFactLabelWidth = 100;

// A list still loading or failed without a value counts as empty, so the view can be drawn before
// everything has arrived. The result is a reference and may point into `loaded`; with a temporary,
// use it within the same expression, as render() does.
template <typename T>
const std::vector<T> &complianceListOf(const tk::AsyncValue<std::vector<T>> &loaded)
{
    // Static because the reference returned has to outlive this call.
    static const std::vector<T> none;
    return loaded.value() ? *loaded.value() : none;
}

// `place` goes into the object names, so the labels of different facts can be told apart.
QWidget *regimeFact(int place, const QString &label, const QString &value)
{
    auto *row = new QWidget;
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(space::k12);
    QLabel *caption = acLabel(QStringLiteral("regimeFactLabel_%1").arg(place), label, &AcText::muted);
    caption->setFixedWidth(kComplianceFactLabelWidth);
    caption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    line->addWidget(caption, 0, Qt::AlignTop);
    // The value takes the width left over and wraps in it, while the caption stays level with its
    // first line.
    line->addWidget(acParagraph(QStringLiteral("regimeFactValue_%1").arg(place), value, &AcText::amount), 1);
    return row;
}

// The bullet is a label of its own, aligned to the top, so a wrapped rule hangs clear of it
// instead of running under it.
QWidget *regimeRule(const QString &rule)
{
    auto *row = new QWidget;
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(space::k8);
    line->addWidget(acLabel(QStringLiteral("regimeRuleBullet"), QStringLiteral("•"), &AcText::muted), 0, Qt::AlignTop);
    line->addWidget(acParagraph(QStringLiteral("regimeRule"), rule, &AcText::amount), 1);
    return row;
}

// A panel caps its height at its hint, which counts each paragraph on one line; here it takes
// the height its width asks for, so wrapped details and rules never scroll inside it: the tab
// scrolls as a whole.
void takeComplianceHeight(QWidget *panel)
{
    panel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

} // namespace

// m_lookups is built from m_ref, not from the moved-from parameter, so m_ref has to stay declared
// before it in the class.
TaxComplianceView::TaxComplianceView(tk::Ref ref, BookSettings settings, QWidget *parent)
    : QWidget(parent), m_ref(std::move(ref)), m_settings(std::move(settings)), m_lookups(m_ref, this, [this] { render(); })
{
    setObjectName(QStringLiteral("taxCompliance"));
    auto *content = new QWidget;
    m_column = new QVBoxLayout(content);
    m_column->setContentsMargins(0, 0, 0, 0);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(new FitScroll(content));
    // The key `true` must match the one render() reads with, or the view would watch one list and
    // show another.
    m_ref.watch(documentsProvider(true), this, [this](const auto &) { render(); });
    m_ref.watch(taxPeriodsProvider, this, [this](const auto &) { render(); });
    // Fills the view at once with whatever is already loaded, without waiting for a first change.
    render();
}

void TaxComplianceView::setSettings(BookSettings settings)
{
    // The tax screen passes its settings on each render of its own while this tab is open; without
    // this test every one of them would rebuild both panels.
    if (settings == m_settings)
        return;
    m_settings = std::move(settings);
    render();
}

// The checks are stored before the panels are built, because checksPanel() reads them from
// m_checks, which checks() also exposes.
void TaxComplianceView::render()
{
    const std::vector<Contact> lacking =
        invoicedCustomersWithoutTaxNumber(m_lookups.contacts(), complianceListOf(m_ref.read(documentsProvider(true))));
    m_checks = taxComplianceChecks(m_settings, lacking, overdueReturnCount(complianceListOf(m_ref.read(taxPeriodsProvider))));
    if (m_shown) {
        // A pressed button may be among the old views: they go on the next turn.
        m_shown->hide();
        // Until the deletion runs, the hidden old view still has its place in m_column, which
        // matters for the count below.
        m_shown->deleteLater();
    }
    m_shown = new AcColumns({{.view = checksPanel()}, {.view = rulesPanel()}});
    // Index 0 puts the new view above both the outgoing one and the stretch.
    m_column->insertWidget(0, m_shown);
    // True on the first render alone: the column then holds just the new view and gains the
    // stretch, making two. The next render counts three (new view, hidden old one, stretch), so no
    // second stretch is added.
    if (m_column->count() == 1)
        m_column->addStretch(1);
}

QWidget *TaxComplianceView::checksPanel()
{
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(space::k14);
    // The position in m_checks becomes the number in the row's object names, so the fixed order of
    // the checks also keeps those names stable.
    for (int place = 0; place < int(m_checks.size()); ++place)
        column->addWidget(checkRow(place, m_checks[std::size_t(place)]));
    auto *panel = new AcPanel({.title = QStringLiteral("Compliance health check"),
                               .subtitle = QStringLiteral("Controls that keep the books audit-ready"),
                               .child = body});
    panel->setObjectName(QStringLiteral("complianceChecks"));
    takeComplianceHeight(panel);
    return panel;
}

QWidget *TaxComplianceView::checkRow(int place, const TaxComplianceCheck &check)
{
    auto *row = new QWidget;
    row->setObjectName(QStringLiteral("complianceCheck_%1").arg(place));
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(space::k10);
    // A control that does not pass is amber, not red, and its icon stays level with the title
    // however long the detail runs.
    line->addWidget(new AcIconView(check.passes ? AcIcon::checkCircle : AcIcon::errorCircle, 18,
                                   check.passes ? &AcColors::green : &AcColors::amber),
                    0, Qt::AlignTop);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(space::k2);
    texts->addWidget(acLabel(QStringLiteral("complianceTitle_%1").arg(place), check.title,
                             [] { return AcTextStyle{acFont(13, QFont::DemiBold), AcColors::ink()}; }));
    texts->addWidget(acParagraph(QStringLiteral("complianceDetail_%1").arg(place), check.detail, &AcText::muted));
    line->addLayout(texts, 1);
    // A check without an action gets no button, and its `target` is then just the default and goes
    // unused.
    if (check.action) {
        // Copied because `check` refers to an element of m_checks, which the next render replaces
        // while the button's callback may still be alive.
        const AcSection target = check.target;
        auto *button = acButton(*check.action, ButtonRole::ghost, [this, target] { goToSection(m_ref, target); });
        button->setObjectName(QStringLiteral("complianceAction_%1").arg(place));
        button->setButtonSize(ButtonSize::small);
        line->addWidget(button, 0, Qt::AlignVCenter);
    }
    return row;
}

// Depends on m_settings alone, so new documents or contacts rebuild this panel without changing
// what it says.
QWidget *TaxComplianceView::rulesPanel() const
{
    const TaxRegime &regime = m_settings.regime();
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(space::k8);
    // The order here is the order on screen and also gives the number in each row's object names;
    // a fact put in between renumbers those after it.
    const std::vector<std::pair<QString, QString>> facts{
        {QStringLiteral("Authority"), regime.authority},
        {QStringLiteral("Registration"), regime.registrationRule},
        {QStringLiteral("Filing"), QString(label(m_settings.filingFrequency)) + QStringLiteral(", due ") + regime.filingDeadline},
        {QStringLiteral("Invoice title"), QLatin1Char('"') + regime.invoiceTitle + QLatin1Char('"')},
        {QStringLiteral("Imports"), regime.importsReverseCharge
                                        ? QStringLiteral("Self-assessed on the return (reverse charge / postponed accounting)")
                                        : QStringLiteral("VAT paid at the border and reclaimed as input tax")},
    };
    for (int place = 0; place < int(facts.size()); ++place)
        column->addWidget(regimeFact(place, facts[std::size_t(place)].first, facts[std::size_t(place)].second));
    column->addSpacing(space::k8);
    column->addWidget(acLabel(QStringLiteral("regimeRequirements"), QStringLiteral("REQUIREMENTS"), &AcText::eyebrow));
    // The rules vary in number with the regime, and unlike the facts their labels all share one
    // object name.
    for (const QString &rule : regime.rules)
        column->addWidget(regimeRule(rule));
    auto *panel = new AcPanel({.title = regime.country + QStringLiteral(" – ") + regime.taxName + QStringLiteral(" rules"),
                               .subtitle = regime.authority,
                               .child = body});
    panel->setObjectName(QStringLiteral("complianceRules"));
    takeComplianceHeight(panel);
    return panel;
}

} // namespace oz::accounting
