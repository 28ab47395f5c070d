#pragma once
// The raised list that floats under a typed input with what the text could mean: at most 380
// wide and 280 high (it scrolls past that), on the surface colour with corners of 8, in the
// overlay of the input's navigator, below the input (above it when there is no room below).
// It never takes the focus: the input keeps it and moves the highlight.
#include "accounting/src/ui/kit/ac_choice_list.h"

#include <QWidget>

namespace oz::accounting {

class AcSuggestionPanel final : public QWidget
{
public:
    static constexpr int kMaxWidth = 380;
    static constexpr int kMaxHeight = 280;

    // Floats itself under `anchor`; a click on an entry reports its item.
    AcSuggestionPanel(QWidget *anchor, std::function<void(int item)> onChosen);

    [[nodiscard]] AcChoiceList *list() const { return m_list; }
    void setRows(std::vector<AcChoiceRow> rows);
    // Takes it out of the overlay; it is deleted on the next turn.
    void close();

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *m_anchor;
    AcChoiceList *m_list;
};

} // namespace oz::accounting
