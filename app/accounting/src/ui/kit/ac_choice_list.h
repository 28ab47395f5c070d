#pragma once
// The list of the choosing fields: the entries of the picker's search dialog and the suggestions
// under the account input. A view over a model with one painted delegate, so a list of
// thousands of contacts costs no widget per entry. Entries name the item they stand for by its
// position in the field's items; a click reports that position.
//
// Picker entries stack the label over the subtitle, mark the field's current item (blue ground,
// a blue bar on the left edge, the label in bold, a check at the right end) and tint under the
// pointer. Suggestion entries put the subtitle beside the label and mark the highlighted entry,
// which the arrow keys of the input move. Checklist entries stack the label over the subtitle
// behind a dense checkbox in the accent colour, ticked for a checked row; a click reports the
// entry, and the page says whether it is ticked. Navigation entries (a page's list of what its
// right side shows) are picker entries without the check, a thin line under each.
#include "components/row_list_model.h"

#include <QListView>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace oz::accounting {

struct AcChoiceRow {
    int item = 0; // the position in the field's items
    QString label;
    QString subtitle; // none when empty
    bool checked = false; // a checklist entry's tick

    friend bool operator==(const AcChoiceRow &, const AcChoiceRow &) = default;
};

enum class AcChoiceStyle { picker, suggestions, checklist, navigation };

// The height of all rows of `view` together, or `limit` when they pass it: a list as tall as it
// needs up to its limit.
[[nodiscard]] int acListContentHeight(const QAbstractItemView &view, int limit);

class AcChoiceList final : public QListView
{
public:
    AcChoiceList(AcChoiceStyle style, std::function<void(int item)> onChosen, QWidget *parent = nullptr);

    void setRows(std::vector<AcChoiceRow> rows);
    [[nodiscard]] const std::vector<AcChoiceRow> &rows() const { return m_model.rows(); }
    // The picker's current item, drawn as chosen.
    void setCurrentItem(std::optional<int> item);
    [[nodiscard]] std::optional<int> currentItem() const { return m_currentItem; }

    // The highlighted entry of the suggestions, by position in the list.
    void setHighlight(int row);
    [[nodiscard]] int highlight() const;

    // The height of every entry together, or `limit` when they pass it: a list as tall as it
    // needs up to its limit.
    [[nodiscard]] int contentHeight(int limit) const;
    [[nodiscard]] QRect entryRect(int row) const { return visualRect(m_model.index(row)); }

private:
    AcChoiceStyle m_style;
    RowListModel<AcChoiceRow, int> m_model;
    std::optional<int> m_currentItem;
};

} // namespace oz::accounting
