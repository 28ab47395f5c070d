#pragma once
// The open documents of a contact with one amount field each, as the contact payment and
// allocate dialogs match money to them: a header strip, the rows (at most 250 high, then
// scrolling) and "Fill oldest first" and "Clear" under them; without documents, a line saying
// the whole amount stays on account. The owner keeps the texts; the table shows them and
// reports every edit. Rows are built again only when other documents are listed, so a field
// being typed in stays.
#include "accounting/src/data/schema/trade_document.h"
#include "accounting/src/domain/money.h"
#include "accounting/src/ui/screens/documents/allocating.h"
#include "components/fit_scroll.h"
#include "components/role_button.h"

#include <QStringList>
#include <QWidget>

#include <functional>
#include <vector>

class QLabel;
class QVBoxLayout;

namespace oz::accounting {

class AcMoneyField;
class AcPhoneWatch;

struct AllocationTableSteps {
    std::function<void(const QString &documentId, const QString &text)> onChanged;
    std::function<void()> onFill;
    std::function<void()> onClear;
};

class AllocationTable final : public QWidget
{
    Q_OBJECT
public:
    inline static const QString kNothingOpen =
        QStringLiteral("Nothing open to match. The whole amount will be held on account.");

    AllocationTable(Money money, AllocationTableSteps steps, QWidget *parent = nullptr);

    // `texts` holds a text for every document.
    void showDocuments(const std::vector<TradeDocument> &documents, const AllocationTexts &texts);
    void setMoney(const Money &money);

    // The field of a listed document; null otherwise.
    [[nodiscard]] AcMoneyField *amountField(const QString &documentId) const;
    [[nodiscard]] QLabel *emptyText() const { return m_empty; }
    [[nodiscard]] RoleButton *fillButton() const { return m_fill; }
    [[nodiscard]] RoleButton *clearButton() const { return m_clear; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void showDays(bool shown);
    void buildRows(const std::vector<TradeDocument> &documents, const AllocationTexts &texts);
    [[nodiscard]] QWidget *rowOf(const TradeDocument &document, const QString &text);

    Money m_money;
    AllocationTableSteps m_steps;
    QStringList m_shownIds;
    bool m_built = false;
    QWidget *m_rows;
    QVBoxLayout *m_rowsColumn;
    FitScroll *m_scroll;
    QLabel *m_empty;
    QWidget *m_footer;
    RoleButton *m_fill;
    RoleButton *m_clear;
    std::vector<std::pair<QString, AcMoneyField *>> m_fields;
    std::vector<QWidget *> m_dayCells; // the date and due headings, then each row's
    AcPhoneWatch *m_phoneWatch = nullptr;
};

} // namespace oz::accounting
