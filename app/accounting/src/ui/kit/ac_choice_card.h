#pragma once
// A small selectable card: a title over a one-line body, blue while selected. Cards stand side
// by side in acChoiceStrip, a band 60 high that scrolls sideways.
#include "accounting/src/ui/kit/ac_tap_target.h"

#include <functional>
#include <vector>

namespace oz::accounting {

class AcChoiceCard final : public AcTapTarget
{
public:
    // Takes ownership of `body`, shown on one line under the title.
    AcChoiceCard(const QString &title, QWidget *body, bool selected, std::function<void()> onTap, QWidget *parent = nullptr);
    // A body of text, cut with an ellipsis.
    AcChoiceCard(const QString &title, const QString &body, bool selected, std::function<void()> onTap, QWidget *parent = nullptr);

    void setSelected(bool selected);
    [[nodiscard]] bool isSelected() const { return m_selected; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_title;
    bool m_selected;
    class TitleView;
    QWidget *m_titleView;
};

// Takes ownership of the cards.
[[nodiscard]] QWidget *acChoiceStrip(std::vector<QWidget *> cards);

} // namespace oz::accounting
