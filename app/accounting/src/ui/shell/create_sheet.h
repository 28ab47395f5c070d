#pragma once
// The phone's create menu: a bottom sheet over the phone stack with a drag handle, at most 80 % of
// the window high and scrolling beyond, listing every create entry under its group's title.
// Choosing an entry closes the sheet with its position; a drag down, Escape or a tap beside the
// sheet close it with none. The chosen entry starts only once the sheet has gone, so what it opens
// is pushed from the hub and not from inside the sheet.
//
//   showCreateSheet(hub, m_ref);
#include "accounting/src/ui/shell/create_groups.h"

#include <QWidget>

#include <optional>
#include <vector>

namespace oz::accounting {

class CreateSheet final : public QWidget
{
    Q_OBJECT
public:
    explicit CreateSheet(const std::vector<AcCreateGroup> &groups, QWidget *parent = nullptr);

    // The rows, in the order of the groups' entries.
    [[nodiscard]] const std::vector<QWidget *> &entryRows() const { return m_rows; }
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void dismiss();

    QWidget *m_content;
    std::vector<QWidget *> m_rows;
    std::optional<int> m_dragFrom;
};

// Gives a selection click, shows the sheet over the navigator of `context` and, once it has
// closed with a choice, runs that entry with `context` as the context.
void showCreateSheet(QWidget *context, tk::Ref ref);

} // namespace oz::accounting
