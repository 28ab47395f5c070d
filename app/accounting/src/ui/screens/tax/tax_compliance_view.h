#pragma once
// The compliance tab of the tax screen: the health check (the organization's and its invoiced
// customers' tax numbers, returns on time, a lock date, the audit trail and the numbering),
// each with a way to the section that puts it right, beside the rules of the chosen tax
// regime. It reads the sales documents, the contacts and the tax periods itself and is rebuilt
// whenever one of them or the settings change.
//
//   auto *compliance = new TaxComplianceView(ref, settings);
//   compliance->setSettings(newSettings);
#include "accounting/src/data/schema/trade_document.h"
#include "accounting/src/providers/lookups.h"
#include "accounting/src/domain/book_settings.h"
#include "accounting/src/ui/screens/tax/tax_compliance_checks.h"

#include <toolkit/state/ref.h>

#include <QPointer>
#include <QWidget>

#include <vector>

class QVBoxLayout;

namespace oz::accounting {

class TaxComplianceView final : public QWidget
{
    Q_OBJECT
public:
    TaxComplianceView(tk::Ref ref, BookSettings settings, QWidget *parent = nullptr);

    void setSettings(BookSettings settings);

    [[nodiscard]] const std::vector<TaxComplianceCheck> &checks() const { return m_checks; }

private:
    void render();
    [[nodiscard]] QWidget *checksPanel();
    [[nodiscard]] QWidget *checkRow(int place, const TaxComplianceCheck &check);
    [[nodiscard]] QWidget *rulesPanel() const;

    tk::Ref m_ref;
    BookSettings m_settings;
    Lookups m_lookups;
    std::vector<TaxComplianceCheck> m_checks;
    QVBoxLayout *m_column;
    QPointer<QWidget> m_shown;
};

} // namespace oz::accounting
