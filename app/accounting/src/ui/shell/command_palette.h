#pragma once
// The module's one search: a card in the upper part of the window with a search field over the
// entries it finds (palette_entry.h), grouped under their kinds, and a line of key hints. The
// arrow keys move the selection within the results, Enter closes the palette with the selected
// entry, a click with the clicked one; Escape or a click beside the card closes it with none.
// The entries are made once as it opens: records added while it is open are not offered.
//
//   showCommandPalette(this, m_ref);   // Ctrl+K, the search box, the phone hub's search button
#include "accounting/src/ui/shell/palette_entry.h"
#include "accounting/src/ui/shell/palette_result_list.h"

#include <toolkit/state/ref.h>

#include <QWidget>

#include <vector>

class QLineEdit;
class QStackedWidget;

namespace oz::accounting {

class CommandPalette final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kMaxWidth = 640;
    static constexpr int kMaxHeight = 480;

    explicit CommandPalette(std::vector<PaletteEntry> entries, QWidget *parent = nullptr);

    [[nodiscard]] QLineEdit *searchInput() const { return m_search; }
    [[nodiscard]] PaletteResultList *results() const { return m_list; }
    [[nodiscard]] QWidget *card() const { return m_card; }
    [[nodiscard]] bool showsNoMatches() const;
    [[nodiscard]] const std::vector<PaletteEntry> &entries() const { return m_entries; }

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void search(const QString &text);
    void choose(int entry);
    void placeCard();

    std::vector<PaletteEntry> m_entries;
    QWidget *m_card;
    QLineEdit *m_search;
    QStackedWidget *m_results;
    PaletteResultList *m_list;
};

// Reads the module's lists, shows the palette over `context` and, when an entry was chosen, goes
// where it leads.
void showCommandPalette(QWidget *context, tk::Ref ref);

// The lists the palette searches, as they stand; a list still loading is empty.
[[nodiscard]] PaletteSources paletteSources(const tk::Ref &ref);

// Moves to the entry's section and opens its record's page on top of the section's root.
void openPaletteTarget(const tk::Ref &ref, const PaletteTarget &target);

} // namespace oz::accounting
