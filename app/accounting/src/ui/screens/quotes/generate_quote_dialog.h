#pragma once
// Generates a draft quote from the tasks of one workspace project that are on no quote yet: the
// user picks the project (its client is the customer), the tasks (the ready ones start
// ticked), a transport preset, a discount and the customer's reference; the server prices each
// task as its product. It closes with the new quote's id.
//
//   const std::optional<QString> id = co_await tk::guarded(this, showGenerateQuoteDialog(this));
#include "accounting/src/domain/money.h"
#include "accounting/src/intents/quote_intents.h"
#include "components/form_kit/modal_shell.h"
#include "components/role_button.h"

#include <toolkit/async/future.h>
#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>
#include <QObject>

#include <optional>
#include <vector>

class QVBoxLayout;
class QWidget;

namespace oz::accounting {

class AcBanner;
class AcNumberField;
class AcTextField;
class QuoteTaskRow;
template<class T>
class AcDropdown;
template<class T>
class AcPickerField;

class GenerateQuoteDialog final : public QObject
{
    Q_OBJECT
public:
    explicit GenerateQuoteDialog(tk::Ref ref);

    [[nodiscard]] ModalShell *dialog() const { return m_dialog; }
    [[nodiscard]] bool loaded() const { return m_projects.has_value(); }
    [[nodiscard]] AcPickerField<QuotableProject> *projectField() const { return m_projectField; }
    [[nodiscard]] AcBanner *noClientBanner() const { return m_noClient; }
    [[nodiscard]] AcDropdown<QString> *transportField() const { return m_transport; }
    [[nodiscard]] AcNumberField *discountField() const { return m_discount; }
    [[nodiscard]] AcTextField *referenceField() const { return m_reference; }
    [[nodiscard]] RoleButton *generateButton() const { return m_generate; }
    [[nodiscard]] const std::vector<qint64> &selection() const { return m_selection; }
    [[nodiscard]] const std::optional<std::vector<UncoveredTask>> &tasks() const { return m_tasks; }

    void pickProject(const QuotableProject &project);
    void toggleTask(qint64 taskId);
    void generate();

private:
    void startLoad();
    QCoro::Task<> load();
    QCoro::Task<> fetchTasks(QString projectId);
    QCoro::Task<> send(GenerateRequest request);
    void showLoadFailure(const QString &message);
    [[nodiscard]] QWidget *form();
    void showState(QWidget *state);
    void showTasks();
    void refresh();

    tk::Ref m_ref;
    Money m_money;
    std::optional<std::vector<QuotableProject>> m_projects;
    std::vector<TransportPreset> m_presets;
    std::optional<QuotableProject> m_project;
    std::optional<std::vector<UncoveredTask>> m_tasks;
    std::vector<qint64> m_selection; // in the order chosen
    std::optional<QString> m_preset;
    bool m_busy = false;

    QVBoxLayout *m_body;
    QWidget *m_state = nullptr;
    AcPickerField<QuotableProject> *m_projectField = nullptr;
    AcBanner *m_noClient = nullptr;
    QWidget *m_taskSection = nullptr;
    QVBoxLayout *m_taskArea = nullptr;
    QWidget *m_taskView = nullptr;
    AcDropdown<QString> *m_transport = nullptr;
    AcNumberField *m_discount = nullptr;
    AcTextField *m_reference = nullptr;
    RoleButton *m_generate;
    ModalShell *m_dialog;
};

// Shows the dialog; completes with the generated quote's id, or none when it was closed.
[[nodiscard]] tk::Future<std::optional<QString>> showGenerateQuoteDialog(const QWidget *context);

} // namespace oz::accounting
