#pragma once
// The totals beside the editor's notes: the subtotal, one row per tax rate, the self-assessed
// reverse charge apart (never added), the total, and, for a scanned bill, whether the total
// agrees with the one printed on it. The editor hands it fresh figures on every edit.
#include "accounting/src/data/schema/tax_code.h"
#include "accounting/src/domain/computed_document.h"
#include "accounting/src/domain/document_line_input.h"
#include "accounting/src/domain/money.h"

#include <QHash>
#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

class QLabel;
class QVBoxLayout;

namespace oz::accounting {

struct DocumentTotalsFigures {
    ComputedDocument computed;
    std::vector<DocumentLineInput> lines;
    QHash<QString, TaxCode> taxCodes;
    Money money;
    QString taxName;
    std::optional<qint64> scannedTotal;
};

class DocumentTotalsPanel final : public QWidget
{
    Q_OBJECT
public:
    explicit DocumentTotalsPanel(QWidget *parent = nullptr);

    void setFigures(const DocumentTotalsFigures &figures);

private:
    QVBoxLayout *m_rows;
};

// The scanned-total check under the totals: "Matches the invoice total", or the printed total
// and how far off ours is.
class InvoiceTotalCheckView final : public QWidget
{
    Q_OBJECT
public:
    InvoiceTotalCheckView(qint64 computedTotal, qint64 scannedTotal, int lineCount, const Money &money, QWidget *parent = nullptr);

    [[nodiscard]] bool matches() const { return m_matches; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_matches;
    QLabel *m_text;
};

} // namespace oz::accounting
