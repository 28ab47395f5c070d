/*
 * Shows the tax codes that the lookups hold and keeps the table in step with them. The lookups'
 * change callback sets the rows anew, and a tap on a row opens the dialog for that code. Nothing
 * is handed back from the dialog to this list: a saved change shows once the lookups report it.
 */
#include "accounting/src/ui/screens/tax/tax_code_list.h"

#include "accounting/src/domain/number_format.h"
#include "accounting/src/ui/kit/ac_table.h"
#include "accounting/src/ui/screens/tax/tax_category_label.h"
#include "accounting/src/ui/screens/tax/tax_code_dialog.h"

#include <QVBoxLayout>

namespace oz::accounting {
namespace {

// The treatment uses the same label function as the dialog's dropdown, so both show the same
// words. No column here carries a sort key.
std::vector<AcColumn<TaxCode>> taxCodeColumns()
{
    return {
        {.label = QStringLiteral("Code"), .flex = 1, .cell = [](const TaxCode &code) { return AcCell::text(code.code).bolder(); }},
        {.label = QStringLiteral("Name"), .flex = 4, .cell = [](const TaxCode &code) { return AcCell::text(code.name); }},
        {.label = QStringLiteral("Treatment"), .flex = 3, .cell = [](const TaxCode &code) { return AcCell::muted(label(code.category)); }},
        {.label = QStringLiteral("Rate"),
         .flex = 1,
         .numeric = true,
         // In the figures' type, as the amounts beside it in other tables.
         .cell = [](const TaxCode &code) { return AcCell{.kind = AcCellKind::amount, .content = formatPercent(code.rate)}; }},
        {.label = QStringLiteral("Status"),
         .flex = 1,
         .cell = [](const TaxCode &code) {
             return AcCell::badge(code.isActive ? AcBadgeLook{QStringLiteral("Active"), AcTone::positive}
                                                : AcBadgeLook{QStringLiteral("Archived"), AcTone::neutral});
         }},
    };
}

} // namespace

// The callback uses m_table, which is assigned only in the body below, so it must not run while
// m_lookups is still being constructed.
TaxCodeList::TaxCodeList(tk::Ref ref, QWidget *parent)
    : QWidget(parent), m_lookups(std::move(ref), this, [this] { m_table->setRows(m_lookups.taxCodes()); })
{
    setObjectName(QStringLiteral("taxCodeList"));
    // Rows are keyed by id, which stays the same when the code's text or name is edited.
    m_table = new AcTable<TaxCode>(taxCodeColumns(), {.onTap = [this](const TaxCode &code) { showTaxCodeDialog(this, code); },
                                                      .dimmed = [](const TaxCode &code) { return !code.isActive; },
                                                      .noun = QStringLiteral("record"),
                                                      .key = [](const TaxCode &code) { return code.id; }});
    m_table->setObjectName(QStringLiteral("taxCodeTable"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_table);
    // The first fill is done by hand; later ones come through the callback.
    m_table->setRows(m_lookups.taxCodes());
}

} // namespace oz::accounting
