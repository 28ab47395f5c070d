#pragma once
// The board's toolbar: the filter chips in a row that scrolls sideways and the search field
// ("Search printers…", a "×" that clears it while it holds text). Wide, the search stands right
// of the chips, 260 wide; compact, above them at full width. Every edit of the text is reported.
#include "components/screen_theme.h"
#include "screens/printers/printer_board_rules.h"

#include <QWidget>

#include <functional>
#include <optional>

class QGridLayout;
class QLineEdit;
class QScrollArea;

namespace oz {

class PrinterFilterChips;
class RoleButton;

class PrinterBoardToolbar final : public QWidget
{
    Q_OBJECT
public:
    struct Actions {
        std::function<void(std::optional<PrinterGroup>)> chipTapped;
        std::function<void(const QString &)> searchEdited;
    };

    PrinterBoardToolbar(Actions actions, ScreenTheme theme, QWidget *parent = nullptr);

    void render(const PrinterBoard &board, std::optional<PrinterGroup> filter, bool compact);
    // Empties the search field, which reports the empty text.
    void clearSearch();
    [[nodiscard]] QLineEdit *search() const { return m_search; }
    [[nodiscard]] PrinterFilterChips *chips() const { return m_chips; }
    [[nodiscard]] RoleButton *clearButton() const { return m_clear; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ScreenTheme m_theme;
    PrinterFilterChips *m_chips;
    QScrollArea *m_chipScroll;
    QWidget *m_searchBar;
    QLineEdit *m_search;
    RoleButton *m_clear;
    QGridLayout *m_grid;
    std::optional<bool> m_compact;
};

} // namespace oz
