#pragma once
// The row under a people directory's header: its chips in a row that scrolls sideways when
// short of room and a search field (a search icon before the text, a clear button after it
// while it holds text). Wide: 48 high, the chips at the left and the field (240 wide unless the
// directory says otherwise) at the right; narrow: the field above the chips. It keeps the field (and its focus) through every
// render; the chips are built again when what they show changes.
#include "components/screen_theme.h"
#include "screens/people/directory_chip.h"

#include <QWidget>

#include <functional>
#include <vector>

class QAction;
class QBoxLayout;
class QHBoxLayout;
class QLineEdit;
class QScrollArea;

namespace oz::people {

class DirectoryToolbar final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kWideHeight = 48;
    static constexpr int kSearchWidth = 240;

    struct Actions {
        std::function<void(const QString &text)> search; // every change of the text, as typed
        std::function<void(const QString &key)> choose;   // a chip's key
    };

    DirectoryToolbar(const QString &searchHint, Actions actions, ScreenTheme theme = ScreenTheme::current(),
                     QWidget *parent = nullptr);

    void render(std::vector<DirectoryChipEntry> chips, const QString &selectedKey, bool narrow);
    // Empties the field (which reports the empty search).
    void clearSearch();
    // The field's width on a wide window.
    void setSearchWidth(int width);
    // A control after the search field (a wide window) or beside it (a narrow one); the toolbar
    // owns it.
    void setTrailing(QWidget *trailing);

    [[nodiscard]] QLineEdit *searchField() const { return m_search; }
    [[nodiscard]] QAction *clearAction() const { return m_clear; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void arrange(bool narrow);

    Actions m_actions;
    ScreenTheme m_theme;
    QLineEdit *m_search;
    QAction *m_clear;
    QScrollArea *m_chipScroll;
    QWidget *m_trailing = nullptr;
    QBoxLayout *m_layout;
    std::vector<DirectoryChipEntry> m_chips;
    QString m_selectedKey;
    int m_searchWidth = kSearchWidth;
    bool m_narrow = false;
    bool m_rendered = false;
};

} // namespace oz::people
