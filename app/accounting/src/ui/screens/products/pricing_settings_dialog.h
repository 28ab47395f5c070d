#pragma once
// The books' quotation pricing settings: the small-area multiplier table, how the server reads
// between its rows, and the step unit prices are rounded to. It renders the settings holder's
// answer: a spinner while it loads, its message with "Try again" when it failed. The inputs are
// filled once, from the first settings that arrive, so a change from elsewhere never overwrites
// what is typed; Save stays off until then.
//
//   showPricingSettingsDialog(this);
#include "accounting/src/domain/money.h"
#include "accounting/src/intents/catalog_intents.h"
#include "components/form_kit/modal_shell.h"
#include "components/role_button.h"

#include <toolkit/state/async_value.h>
#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>
#include <QObject>

#include <vector>

class QVBoxLayout;
class QWidget;

namespace oz::accounting {

class AcBanner;
class AcTextField;
template<class T>
class AcDropdown;

class PricingSettingsDialog final : public QObject
{
    Q_OBJECT
public:
    struct Row {
        QWidget *line = nullptr; // owns both inputs
        AcTextField *area = nullptr;
        AcTextField *multiplier = nullptr;
    };

    explicit PricingSettingsDialog(tk::Ref ref);

    [[nodiscard]] ModalShell *dialog() const { return m_dialog; }
    // The inputs were filled from the settings.
    [[nodiscard]] bool isLoaded() const { return m_formShown; }
    [[nodiscard]] const std::vector<Row> &rows() const { return m_rows; }
    [[nodiscard]] AcTextField *roundingField() const { return m_rounding; }
    [[nodiscard]] AcDropdown<QString> *modeField() const { return m_modeField; }
    [[nodiscard]] AcBanner *failureBanner() const { return m_failure; }
    [[nodiscard]] RoleButton *saveButton() const { return m_save; }

    void addRow(const QString &area = {}, const QString &multiplier = {});
    void removeRow(const QWidget *line);

private:
    void show(const tk::AsyncValue<PricingSettings> &settings);
    void fill(const PricingSettings &settings);
    [[nodiscard]] QWidget *form();
    QCoro::Task<> save();

    tk::Ref m_ref;
    Money m_money;
    QString m_mode = QStringLiteral("interpolate");
    bool m_formShown = false; // once filled, the inputs are the user's
    bool m_saving = false;
    std::vector<Row> m_rows;
    QWidget *m_spinner = nullptr;
    AcBanner *m_failure = nullptr;
    QWidget *m_form = nullptr;
    QVBoxLayout *m_rowLines = nullptr;
    AcTextField *m_rounding = nullptr;
    AcDropdown<QString> *m_modeField = nullptr;
    RoleButton *m_save = nullptr;
    ModalShell *m_dialog = nullptr;
};

void showPricingSettingsDialog(const QWidget *context);

} // namespace oz::accounting
