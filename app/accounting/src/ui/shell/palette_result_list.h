#pragma once
// The command palette's results: a view over a model with one painted delegate. A row whose kind
// differs from the row above carries the kind as a heading; the selected row is tinted and ends
// in a return-key mark. The selection is the palette's to move (the arrow keys of its search
// field); hovering moves nothing, and a click reports the row's entry.
#include "accounting/src/ui/kit/ac_icon.h"
#include "components/row_list_model.h"

#include <QListView>
#include <QString>

#include <functional>
#include <vector>

namespace oz::accounting {

struct PaletteRow {
    int entry = 0; // the position among the palette's entries
    QString kind;
    AcIcon icon{};
    QString title;
    QString subtitle;
    bool headed = false; // the first row of its kind

    friend bool operator==(const PaletteRow &, const PaletteRow &) = default;
};

class PaletteResultList final : public QListView
{
    Q_OBJECT
public:
    explicit PaletteResultList(std::function<void(int entry)> onClicked, QWidget *parent = nullptr);

    void setRows(std::vector<PaletteRow> rows);
    [[nodiscard]] const std::vector<PaletteRow> &rows() const { return m_model.rows(); }

    // By position in the list; kept inside it.
    void select(int row);
    [[nodiscard]] int selected() const { return m_selected; }

    // The height of every row together, or `limit` when they pass it.
    [[nodiscard]] int contentHeight(int limit) const;
    [[nodiscard]] QRect rowRect(int row) const { return visualRect(m_model.index(row)); }

private:
    RowListModel<PaletteRow, int> m_model;
    int m_selected = 0;
};

} // namespace oz::accounting
