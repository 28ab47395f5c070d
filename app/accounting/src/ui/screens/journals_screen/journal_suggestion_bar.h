#pragma once
// The strip over the manual journal grid that offers the balancing suggestions as pills: the
// title of each on its pill, its detail as the pill's tooltip, a tap applies it; a close
// button hides the strip. The page keeps the suggestions and gives new ones with
// setSuggestions; the bar keeps no state of its own.
#include "accounting/src/domain/journal_suggestions.h"
#include "components/role_button.h"

#include <QWidget>

#include <functional>
#include <vector>

namespace oz::accounting {

class AcTapTarget;

class JournalSuggestionBar final : public QWidget
{
    Q_OBJECT
public:
    // `apply` gets the position of the tapped suggestion in the list last given.
    JournalSuggestionBar(std::function<void(int)> apply, std::function<void()> hide, QWidget *parent = nullptr);

    void setSuggestions(const std::vector<JournalSuggestion> &suggestions);
    [[nodiscard]] const std::vector<AcTapTarget *> &chips() const { return m_chips; }
    [[nodiscard]] RoleButton *hideButton() const { return m_hide; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::function<void(int)> m_apply;
    QWidget *m_flow;
    std::vector<AcTapTarget *> m_chips;
    RoleButton *m_hide;
};

} // namespace oz::accounting
