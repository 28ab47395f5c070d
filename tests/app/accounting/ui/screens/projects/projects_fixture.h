/*
 * Gives the project tests a working set of replies and the means to change it. SetUp answers each
 * request the pages make about projects with a small or empty default, and a test replaces single
 * replies through the serve helpers before the page asks for them. The free functions build the
 * records that go into those replies, and the remaining helpers find a KPI by its label and repeat
 * a block in each look.
 */
#pragma once
// The project costing pages over books on loopback: customers, a contact of both kinds and a
// supplier, projects with their customer links, figures, costs by account and postings as the
// books send them, and every look the pictures are taken in.
#include "accounting/src/data/schema/project.h"
#include "accounting/src/ui/kit/ac_kpi_strip.h"
#include "tests/app/accounting/ui/kit/catalog_pricing_fixture.h"
#include "tests/app/accounting/ui/screens/reports/derived_reports_data.h"


namespace oz::accounting::projects_test {

// Amounts are in minor units, and a budget of 0 stands for no budget. The creation date is fixed
// so that runs don't differ, and the start date stays unset unless a test sets it.
inline Project project(const QString &id, const QString &code, ProjectStatus status = ProjectStatus::active, qint64 budgetRevenue = 0,
                       qint64 budgetCost = 0)
{
    Project made;
    made.id = id;
    made.code = code;
    made.name = QStringLiteral("Shopfront ") + code;
    made.status = status;
    made.budgetRevenueMinor = budgetRevenue;
    made.budgetCostMinor = budgetCost;
    made.createdAt = QDateTime(QDate(2025, 1, 1), QTime());
    return made;
}

inline Contact projectContact(const QString &id, const QString &name, ContactKind kind)
{
    Contact made = documents_test::contact(id, name);
    made.kind = kind;
    return made;
}

// One project's figures as "reports.projectFinancials" sends them.
struct ProjectNumbers {
    Project project;
    qint64 revenue = 0;
    qint64 costOfSales = 0;
    qint64 expenses = 0;
};

class ProjectsFixture : public catalog_test::CatalogPricingFixture
{
protected:
    void SetUp() override
    {
        // The base is set up first, so that none of its replies can replace the ones given here.
        CatalogPricingFixture::SetUp();
        // One contact of each kind, so a test can tell that customers and contacts of both kinds
        // are offered while a plain supplier is not.
        books.answer(QStringLiteral("directory.contacts"),
                     documents_test::rowsJson(std::vector{projectContact("c1", "Gulf Print Co", ContactKind::customer),
                                                          projectContact("c2", "Dune Retail", ContactKind::both),
                                                          projectContact("s1", "Vinyl Supplies", ContactKind::supplier)}));
        serveProjects({});
        serveLinks(R"({})");
        serveFigures({});
        books.answer(QStringLiteral("reports.projectCostBreakdown"), "[]");
        books.answer(QStringLiteral("reports.projectLedger"), "[]");
        // A save is answered with an id and a delete with null. Both succeed unless a test has
        // them refused.
        books.answer(QStringLiteral("directory.saveProject"), R"("p9")");
        books.answer(QStringLiteral("directory.deleteProject"), "null");
    }

    void serveProjects(const std::vector<Project> &projects)
    {
        books.answer(QStringLiteral("directory.projects"), documents_test::rowsJson(projects));
    }

    // The text maps project ids to lists of contact ids, as in {"p1":["c1","c2"]}. A project
    // without an entry has no customers.
    void serveLinks(const char *json) { books.answer(QStringLiteral("directory.projectContacts"), json); }

    void serveFigures(const std::vector<ProjectNumbers> &numbers)
    {
        // The figures are keyed by project id. A project left out of the numbers gets no entry at
        // all, which is not the same as an entry of zeros.
        KeyedValues<ProjectFinancials> figures;
        for (const ProjectNumbers &each : numbers)
            figures.emplace_back(each.project.id, ProjectFinancials{.project = each.project,
                                                                    .revenue = each.revenue,
                                                                    .costOfSales = each.costOfSales,
                                                                    .expenses = each.expenses});
        books.answer(QStringLiteral("reports.projectFinancials"), reports_test::projectsReply(figures));
    }

    // Points into the strip's own cell instead of copying it, so callers look it up anew for each
    // check. The label must match exactly, and null means that no cell has it.
    [[nodiscard]] static const AcKpi *kpi(const AcKpiStrip *strip, const QString &label)
    {
        for (const AcKpiStrip::Cell *cell : strip->cells())
            if (cell->kpi().label == label)
                return &cell->kpi();
        return nullptr;
    }

    // `shoot` pictures what it opens in each look: light and dark, wide and phone-narrow.
    template<typename Shoot>
    void inEveryProjectLook(Shoot shoot)
    {
        for (const auto &[width, dark] : {std::pair{1280, false}, std::pair{1280, true}, std::pair{390, false}, std::pair{390, true}}) {
            SCOPED_TRACE(width);
            // Sets the platform's look for this round and must outlive the pictures taken in it.
            oz::test::PlatformLookScope look(dark);
            // The width and the look make up the picture's name, for example 1280_dark or
            // 390_light, so the four rounds don't overwrite each other.
            shoot(width, QStringLiteral("%1_%2").arg(width).arg(dark ? "dark" : "light"));
            // Lets work left over from closing the pages finish while this round's look is still
            // in force.
            settle();
        }
    }
};

} // namespace oz::accounting::projects_test
