#pragma once
// The first page of the phone layout: a bar with the way back to the workspace, the search and
// the "New" button; the title "Finance" over the company and its chips (currency, fiscal year,
// lock date) once the settings have loaded; the button that scans a purchase invoice; and every
// section as a row, grouped and coloured by area, with the navigation pane's counters. It
// rebuilds in place when the settings or a counter change.
#include "accounting/src/providers/ac_section.h"
#include "accounting/src/domain/book_settings.h"

#include <toolkit/state/async_value.h>
#include <toolkit/state/ref.h>

#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QVBoxLayout;

namespace oz::accounting {

class AcClampedLabel;
class PhoneSectionGroup;

struct PhoneHubActions {
    std::function<void()> leave;                     // "Workspace"
    std::function<void(QWidget *context)> search;    // the command palette
};

class PhoneHub final : public QWidget
{
    Q_OBJECT
public:
    PhoneHub(tk::Ref ref, PhoneHubActions actions, QWidget *parent = nullptr);

    // What the chips under the title say now; empty before the settings load.
    [[nodiscard]] std::vector<QString> chips() const { return m_chipTexts; }
    [[nodiscard]] const std::vector<PhoneSectionGroup *> &groups() const { return m_groups; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    [[nodiscard]] QWidget *bar();
    void renderSettings(const tk::AsyncValue<BookSettings> &settings);
    void renderBadges();

    tk::Ref m_ref;
    PhoneHubActions m_actions;
    AcClampedLabel *m_company;
    QVBoxLayout *m_facts;
    QWidget *m_chipRow = nullptr;
    std::vector<QString> m_chipTexts;
    std::vector<PhoneSectionGroup *> m_groups;
};

} // namespace oz::accounting
