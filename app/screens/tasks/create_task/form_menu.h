#pragma once
// The drop-down menu of the task creation form's pickers: it floats in the navigator's overlay
// 4 points below its anchor, exactly as wide, at most 320 points high (it scrolls beyond), with
// entries 38 points high painted by the picker; a chosen entry carries a check mark. Choosing
// an entry closes it and reports the entry; a press outside it and its anchor, or Escape,
// closes it. The entries are painted rows of one list view, so thousands cost one widget.
#include "components/row_list_model.h"
#include "components/screen_theme.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

class QListView;

namespace oz {

struct FormMenuEntry {
    QString text; // what the entry reads, for screen readers and tests
    bool checked = false;
    // Paints the entry's label into the room left of the check mark.
    std::function<void(QPainter &, const QRectF &)> paint;
};

class FormMenu final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kEntryHeight = 38;
    static constexpr int kMaxHeight = 320;
    static constexpr int kGap = 4;

    struct Row {
        int position;
        FormMenuEntry entry;
    };
    // Entries hold painters, which do not compare: a new list repaints every row.
    struct NeverSame {
        bool operator()(const Row &, const Row &) const { return false; }
    };
    using Model = RowListModel<Row, int, NeverSame>;

    // `chosen` gets the entry's position once the menu has closed; `closed` runs whenever it
    // closes, chosen or not.
    FormMenu(QWidget *anchor, std::vector<FormMenuEntry> entries, std::function<void(int)> chosen,
             std::function<void()> closed, ScreenTheme theme = ScreenTheme::current());
    ~FormMenu() override;

    // Opens a menu under `anchor` in its navigator's overlay.
    static FormMenu *open(QWidget *anchor, std::vector<FormMenuEntry> entries, std::function<void(int)> chosen,
                          std::function<void()> closed, ScreenTheme theme = ScreenTheme::current());

    void dismiss();
    void choose(int position);
    // Closed, chosen or dismissed: it goes on the next turn.
    [[nodiscard]] bool isFinished() const { return m_finished; }
    [[nodiscard]] QStringList texts() const;
    [[nodiscard]] std::vector<bool> checks() const;
    [[nodiscard]] QListView *list() const { return m_list; }

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void finish(std::optional<int> position);

    QPointer<QWidget> m_anchor;
    std::function<void(int)> m_chosen;
    std::function<void()> m_closed;
    ScreenTheme m_theme;
    Model *m_model;
    QListView *m_list;
    bool m_finished = false;
};

// The open-or-closed menu of one picker: a tap on its anchor opens it when closed and closes it
// when open.
class FormMenuToggle final
{
public:
    // `entries` builds the entries when the menu opens; `changed` runs as it opens and closes.
    void toggle(QWidget *anchor, const std::function<std::vector<FormMenuEntry>()> &entries, std::function<void(int)> chosen,
                std::function<void()> changed, const ScreenTheme &theme);
    [[nodiscard]] bool isOpen() const { return m_menu && !m_menu->isFinished(); }
    [[nodiscard]] FormMenu *menu() const { return isOpen() ? m_menu.data() : nullptr; }
    void close();

private:
    QPointer<FormMenu> m_menu;
};

} // namespace oz
