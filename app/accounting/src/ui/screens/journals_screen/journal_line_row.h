#pragma once
// One line of the manual journal grid and what the user has made of it: the chosen account,
// contact and project, the tax carried over from the line it was copied from (never shown),
// whether the account text matches nothing, the description and the two amounts, and which
// amount automatic balancing filled last. The page owns the rows; a row tells it of every edit
// (`changed`), of an amount cell taking the focus (`amountFocused`) and of its remove button.
// Each row is known by a random key that stays with it while rows before it come and go.
#include "accounting/src/data/enums.h"
#include "accounting/src/data/schema/account.h"
#include "accounting/src/data/schema/contact.h"
#include "accounting/src/data/schema/journal_line.h"
#include "accounting/src/data/schema/project.h"
#include "accounting/src/domain/journal_draft_check.h"
#include "accounting/src/domain/money.h"
#include "accounting/src/ui/screens/journals_screen/journal_grid.h"
#include "components/role_button.h"

#include <QHash>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QLineEdit;

namespace oz::accounting {

class AcInputBox;
template<class T>
class AcAutocompleteField;
template<class T>
class AcPickerField;

class JournalLineRow;

// The books' lists a line chooses from.
struct JournalLineChoices {
    std::vector<Account> activeAccounts;
    QHash<QString, Account> accountMap;
    std::vector<Contact> contacts;
    QHash<QString, Contact> contactMap;
    std::vector<Project> projects;
    QHash<QString, Project> projectMap;
};

struct JournalLineHooks {
    std::function<void()> changed;
    std::function<void(JournalLineRow *row, bool credit)> amountFocused;
    std::function<void(JournalLineRow *row)> remove;
};

class JournalLineRow final : public JournalGridRow
{
    Q_OBJECT
public:
    // A blank line, or one copied from `source`.
    JournalLineRow(const Money &money, const JournalLineChoices &choices, JournalLineHooks hooks,
                   const std::optional<JournalLine> &source = std::nullopt, QWidget *parent = nullptr);

    [[nodiscard]] const QString &key() const { return m_key; }
    [[nodiscard]] const std::optional<QString> &accountId() const { return m_accountId; }
    [[nodiscard]] const std::optional<QString> &contactId() const { return m_contactId; }
    [[nodiscard]] const std::optional<QString> &projectId() const { return m_projectId; }
    [[nodiscard]] const std::optional<QString> &taxCodeId() const { return m_taxCodeId; }
    [[nodiscard]] qint64 tax() const { return m_tax; }
    [[nodiscard]] const std::optional<TaxDirection> &taxDirection() const { return m_taxDirection; }

    [[nodiscard]] QLineEdit *debit() const { return m_debit; }
    [[nodiscard]] QLineEdit *credit() const { return m_credit; }
    [[nodiscard]] QLineEdit *description() const { return m_description; }
    [[nodiscard]] AcAutocompleteField<Account> *accountField() const { return m_account; }
    [[nodiscard]] AcPickerField<Contact> *contactField() const { return m_contact; }
    [[nodiscard]] AcPickerField<Project> *projectField() const { return m_project; }
    [[nodiscard]] RoleButton *removeButton() const { return m_remove; }

    // The amount cell automatic balancing filled last, until it is typed in.
    [[nodiscard]] QLineEdit *autoFilled() const { return m_autoFilled; }
    void setAutoFilled(QLineEdit *cell) { m_autoFilled = cell; }

    [[nodiscard]] JournalDraftLine draft() const;
    [[nodiscard]] bool isBlank() const;

    // Writes both amounts (0 as an empty cell) and forgets the auto-filled cell.
    void setAmounts(const QString &debit, const QString &credit);

    void setNumber(int number);
    void setChoices(const JournalLineChoices &choices);
    void setMoney(const Money &money);
    void showErrors(const JournalLineErrors &errors);
    void setRemovable(bool removable);

    // Selects the whole of `cell` once the current events are through.
    static void selectAllLater(QLineEdit *cell);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    [[nodiscard]] AcInputBox *amountCell(QLineEdit *&cell);
    void amountEdited(QLineEdit *cell);
    void paintAmountErrors();

    QString m_key;
    JournalLineHooks m_hooks;
    std::optional<QString> m_accountId;
    std::optional<QString> m_contactId;
    std::optional<QString> m_projectId;
    std::optional<QString> m_taxCodeId;
    qint64 m_tax = 0;
    std::optional<TaxDirection> m_taxDirection;
    bool m_unmatched = false;
    QLineEdit *m_autoFilled = nullptr;
    JournalLineErrors m_errors;

    QLabel *m_number;
    AcAutocompleteField<Account> *m_account;
    QLineEdit *m_description = nullptr;
    AcPickerField<Contact> *m_contact;
    AcPickerField<Project> *m_project;
    QLineEdit *m_debit = nullptr;
    QLineEdit *m_credit = nullptr;
    AcInputBox *m_debitBox = nullptr;
    AcInputBox *m_creditBox = nullptr;
    RoleButton *m_remove;
};

} // namespace oz::accounting
