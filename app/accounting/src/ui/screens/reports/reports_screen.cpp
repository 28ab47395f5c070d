/*
 * Builds the hub page from which reports and registers are opened. The constructor sets up a
 * lasting scroll area and column, and a watch on the settings calls the render step, which throws
 * away the previous content widget and builds a new one inside that column. Report links push a
 * new page over the hub, while register links switch the application's current section through its
 * provider.
 */
#include "accounting/src/ui/screens/reports/reports_screen.h"

#include "accounting/src/domain/tax_regime.h"
#include "accounting/src/providers/settings_providers.h"
#include "accounting/src/providers/shell_providers.h"
#include "accounting/src/ui/kit/ac_page_header.h"
#include "accounting/src/ui/kit/ac_panel.h"
#include "accounting/src/ui/kit/ac_phone.h"
#include "accounting/src/ui/kit/ac_routes.h"
#include "accounting/src/ui/screens/reports/financial_report.h"
#include "accounting/src/ui/screens/reports/report_link.h"
#include "accounting/src/ui/screens/reports/report_page.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

namespace oz::accounting {
namespace {

constexpr int kReportsHubGap = 16;

// Stacks the links in a titled panel. The layout makes the links children of the body, and the
// panel comes back without a parent, so the caller must put it in a layout that gives it one.
QWidget *reportsPanel(const QString &title, const std::vector<ReportLink *> &links)
{
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    for (ReportLink *link : links)
        column->addWidget(link);
    return new AcPanel({.title = title, .child = body, .insets = {12, 4, 12, 8}});
}

} // namespace

ReportsScreen::ReportsScreen(tk::Ref ref, QWidget *parent) : QWidget(parent), m_ref(std::move(ref))
{
    setObjectName(QStringLiteral("reportsScreen"));
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("reportsHubPage"));
    m_column = new QVBoxLayout(page);
    m_column->setSpacing(0);
    // The padding is asked for afresh in the callback, so the flag passed to it is not needed. The
    // callback writes to m_column, which therefore has to exist before the watch is made.
    new AcPhoneWatch(this, [this](bool) { m_column->setContentsMargins(acPagePaddingOf(this)); });
    scroll->setWidget(page);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
    // Rendering is reached only through this watch. It comes last because render adds its content
    // to m_column.
    m_ref.watch(settingsProvider, this, [this](const auto &) { render(); });
}

void ReportsScreen::render()
{
    const tk::AsyncValue<BookSettings> &settings = m_ref.read(settingsProvider);
    // While the settings load, or when they failed, the tax link falls back to the general word,
    // so the rest of the hub does not wait for them.
    const QString taxName = settings.value() && !settings.hasError() ? settings.value()->regime().taxName : QStringLiteral("Tax");
    // deleteLater keeps the old content alive until control is back in the event loop. It is
    // hidden and detached first, or it would stand in the column beside its replacement for that
    // time.
    if (m_content) {
        m_content->hide();
        m_content->setParent(nullptr);
        m_content->deleteLater();
    }
    m_content = new QWidget;
    auto *column = new QVBoxLayout(m_content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new AcPageHeader({.title = QStringLiteral("Financial reports"),
                                        .subtitle = QStringLiteral("Every report is produced from the general ledger, so the figures always agree")}));

    // Picks the reports of one group, in the order financialReports() lists them. The match is on
    // the exact group text, so a report whose group is not one of the four named below appears in
    // no panel.
    auto linksOf = [this](const QString &group) {
        std::vector<ReportLink *> links;
        // The report is copied into the handler, which runs long after this loop and its info
        // reference are gone.
        for (const FinancialReportInfo &info : financialReports())
            if (info.group == group)
                links.push_back(new ReportLink({.icon = info.icon, .title = info.title, .subtitle = info.description, .onPressed = [this, report = info.report] {
                                                    (void)pushAcPage(this, new ReportPage(m_ref, report));
                                                }}));
        return links;
    };
    auto *halves = new QHBoxLayout;
    halves->setSpacing(kReportsHubGap);
    auto *left = new QVBoxLayout;
    left->addWidget(reportsPanel(QStringLiteral("Financial statements"), linksOf(QStringLiteral("Financial statements"))));
    // The stretch takes the spare height, so the panel stays at the top when the other half is
    // taller.
    left->addStretch(1);
    auto *right = new QVBoxLayout;
    right->setSpacing(0);
    for (const QString &group : {QStringLiteral("Project sales"), QStringLiteral("Receivables & payables"), QStringLiteral("Inventory & projects")}) {
        right->addWidget(reportsPanel(group, linksOf(group)));
        right->addSpacing(kReportsHubGap);
    }
    right->addStretch(1);
    halves->addLayout(left, 1);
    halves->addLayout(right, 1);
    // Until this call the two halves have no parent widget. Joining the column, which belongs to
    // m_content, is what gives their panels m_content as parent.
    column->addLayout(halves);
    column->addSpacing(kReportsHubGap);

    struct RegisterLink {
        AcIcon icon;
        QString title;
        QString subtitle;
        AcSection section;
    };
    const std::vector<RegisterLink> registers{
        {AcIcon::checkCircle, taxName + QStringLiteral(" return"), QStringLiteral("Return boxes and supporting transactions by tax period"),
         AcSection::tax},
        {AcIcon::grid, QStringLiteral("General ledger"), QStringLiteral("Transactions and running balance for any account"), AcSection::accounts},
        {AcIcon::sliders, QStringLiteral("Budget vs actual"), QStringLiteral("Variance by account for any budget and period"), AcSection::budgets},
        {AcIcon::document, QStringLiteral("Journal register"), QStringLiteral("Every posted entry, filterable by source"), AcSection::journals},
    };
    std::vector<ReportLink *> registerLinks;
    // The section is captured by value because the registers list is gone by the time a link is
    // pressed.
    for (const RegisterLink &link : registers)
        registerLinks.push_back(new ReportLink({.icon = link.icon, .title = link.title, .subtitle = link.subtitle, .onPressed = [this, section = link.section] {
                                                    m_ref.notifier(sectionProvider).set(section);
                                                }}));
    column->addWidget(reportsPanel(QStringLiteral("Registers & analysis"), registerLinks));
    column->addStretch(1);
    m_column->addWidget(m_content);
}

} // namespace oz::accounting
