#pragma once
// The "Company profile" panel of the setup page: the company, its currency and year, and its
// tax filing, in three sections. It shows the answers it is rendered with and reports each
// edit as the answers with that edit made; picking a jurisdiction is reported on its own, as
// the page decides what else that changes. Fields check what they hold only when validate()
// asks, as "Create books" does.
#include "accounting/src/ui/screens/setup/setup_answers.h"

#include <QWidget>

#include <functional>

namespace oz::accounting {

class AcNumberField;
class AcTextField;
template<class T>
class AcDropdown;

struct SetupFormCallbacks {
    std::function<void(const SetupAnswers &)> onEdited;
    std::function<void(const QString &regimeId)> onRegimePicked;
};

class SetupProfileForm final : public QWidget
{
public:
    SetupProfileForm(const SetupAnswers &answers, SetupFormCallbacks callbacks, QWidget *parent = nullptr);

    void render(const SetupAnswers &answers);

    // Shows each shown field's message; true when all of them pass.
    [[nodiscard]] bool validate();

private:
    void edit(const std::function<void(SetupAnswers &)> &change);

    SetupAnswers m_answers;
    SetupFormCallbacks m_callbacks;
    AcTextField *m_name;
    AcTextField *m_address;
    AcTextField *m_taxNumber;
    AcTextField *m_currency;
    AcNumberField *m_rate;
    AcDropdown<QString> *m_regime;
    AcDropdown<QString> *m_decimals;
    AcDropdown<int> *m_fiscalStart;
    AcDropdown<FilingFrequency> *m_frequency;
    AcDropdown<int> *m_taxStart;
};

} // namespace oz::accounting
