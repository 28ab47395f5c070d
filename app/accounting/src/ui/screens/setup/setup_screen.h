#pragma once
// The page the accounting module shows until the books are set up: the form that creates the
// books for a jurisdiction, and the two ways around it, a sample company and the upload of
// books an earlier version kept on this computer. It runs one of the three at a time and
// navigates nowhere: once setup succeeds, the module puts the shell in its place.
#include "accounting/src/providers/settings_providers.h"
#include "accounting/src/ui/screens/setup/setup_activity.h"
#include "accounting/src/ui/screens/setup/setup_answers.h"
#include "components/role_button.h"

#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>
#include <QWidget>

#include <optional>

class QBoxLayout;

namespace oz::accounting {

class AcBanner;
class AcPhoneWatch;
class RegimeSummary;
class SetupLegend;
class SetupProfileForm;

class SetupScreen final : public QWidget
{
    Q_OBJECT
public:
    explicit SetupScreen(tk::Ref ref, QWidget *parent = nullptr);

    [[nodiscard]] const SetupAnswers &answers() const { return m_answers; }
    [[nodiscard]] const SetupActivity &activity() const { return m_activity; }

private:
    void showLocalBooks(const tk::AsyncValue<std::optional<LocalBooks>> &found);
    void edited(const SetupAnswers &answers);
    void pickRegime(const QString &id);
    void setActivity(SetupActivity activity);
    // The buttons and banners for the answers and the action running.
    void render();
    void arrange(bool phone);
    void leave();

    QCoro::Task<> submit();
    QCoro::Task<> createSample();
    QCoro::Task<> upload(LocalBooks books);

    tk::Ref m_ref;
    SetupAnswers m_answers;
    SetupActivity m_activity;
    std::optional<LocalBooks> m_localBooks;
    SetupLegend *m_legend;
    RoleButton *m_upload;
    AcBanner *m_localBanner;
    RoleButton *m_sample;
    SetupProfileForm *m_form;
    RegimeSummary *m_summary;
    RoleButton *m_create;
    QBoxLayout *m_columns;
    AcPhoneWatch *m_watch;
};

} // namespace oz::accounting
