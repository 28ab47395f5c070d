#pragma once
// The "Company & controls" tab of the book settings: the organization's settings edited in a
// working copy and saved together, then the quotation logo, the backup actions and, for
// administrators, the links that clear customers and suppliers or erase the books. Dropdowns,
// the lock date and the switch change the working copy at once; typed texts are read only on
// saving. A newly loaded record starts the form again from its values, unless it holds exactly
// the values the form began with (a reconnection reloads the settings unchanged, and that must
// not wipe what is being typed).
#include "accounting/src/domain/book_settings.h"
#include "accounting/src/ui/screens/settings/book_settings_rules.h"
#include "components/role_button.h"

#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>
#include <QWidget>

#include <utility>
#include <vector>

class QLabel;
class QVBoxLayout;

namespace oz::accounting {

class AcDateField;
class AcNumberField;
class AcSwitchRow;
class AcTextField;
template<class T>
class AcDropdown;

class BookSettingsForm final : public QWidget
{
    Q_OBJECT
public:
    BookSettingsForm(tk::Ref ref, const BookSettings &loaded, QWidget *parent = nullptr);

    // A record loaded since: the form shows it, dropping unsaved edits, when its values differ
    // from those the form was built from.
    void load(const BookSettings &loaded);

    [[nodiscard]] const BookSettings &loaded() const { return m_loaded; }
    [[nodiscard]] const BookSettings &working() const { return m_working; }
    [[nodiscard]] bool isSaving() const { return m_saving; }
    [[nodiscard]] RoleButton *saveButton() const { return m_save; }

    // What "Save settings" does.
    void save();
    // Whether the form differs from the record it shows.
    [[nodiscard]] bool isDirty() const;

private:
    void buildNumbering();
    void change(BookSettingsChanges changes);
    // The lines that follow the working copy: the tax number's label, hint and help, the day
    // format's example.
    void refresh();
    void setSaving(bool saving);
    QCoro::Task<> saveTyped();
    // Saves the form, true once saved: "Save" on the way out as well.
    [[nodiscard]] QCoro::Task<bool> store();
    // The typed texts as saving would read them.
    [[nodiscard]] TypedBookSettings typed() const;
    // What the form shows now is what it began with.
    void keepAsOpened();

    tk::Ref m_ref;
    BookSettings m_loaded;
    BookSettings m_working;
    bool m_saving = false;
    TypedBookSettings m_openedTyped;
    QString m_openedTerms;
    AcTextField *m_company;
    AcTextField *m_taxNumber;
    AcTextField *m_address;
    AcTextField *m_email;
    AcTextField *m_phone;
    AcDropdown<QString> *m_regime;
    AcDropdown<FilingFrequency> *m_frequency;
    AcDropdown<int> *m_taxStart;
    AcTextField *m_currency;
    AcDropdown<DayFormat> *m_dayFormat;
    QLabel *m_dayExample;
    AcDropdown<int> *m_fiscalStart;
    AcNumberField *m_terms;
    AcDateField *m_lockDate;
    AcSwitchRow *m_negativeStock;
    AcTextField *m_invoiceTerms;
    AcTextField *m_footer;
    QVBoxLayout *m_numbering;
    QWidget *m_numberingGrid = nullptr;
    // Each shown prefix's field by kind; kinds without a field keep the loaded text.
    std::vector<std::pair<QString, AcTextField *>> m_prefixFields;
    RoleButton *m_save;
};

} // namespace oz::accounting
