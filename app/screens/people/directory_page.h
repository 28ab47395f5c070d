#pragma once
// What every people directory page (members, clients) does the same way around its own list:
// the directory frame with its toolbar, the phone form at a window 700 wide or less, a render
// after each resize of the window (and after the shown event), the list asked for once, a turn
// after the page is made (the loading rows show meanwhile), keyboard focus then, and a header
// or body built again only when what it shows has changed. The page renders its list's values into those parts.
#include "components/screen_theme.h"
#include "screens/people/directory_header.h"
#include "screens/people/directory_toolbar.h"

#include <QPointer>
#include <QWidget>

#include <optional>

namespace oz::people {

class DirectoryFrame;

enum class DirectoryBodyKind { loading, error, table, grid, empty };

// Which body a directory shows; a body is built again only when this changes.
struct DirectoryBodyChoice {
    DirectoryBodyKind kind = DirectoryBodyKind::loading;
    QString error;         // with `error`
    bool filtered = false; // with `empty`: records exist but none is visible
    friend bool operator==(const DirectoryBodyChoice &, const DirectoryBodyChoice &) = default;
};

struct DirectoryListLook {
    bool loading = false;
    bool hasRecords = false;
    std::optional<QString> error;
    bool anyVisible = false;
    bool grid = false; // the grid mode on a wide window
};

// Loading rows only while nothing is held yet, then the error over any list, then the list,
// then the empty state.
[[nodiscard]] DirectoryBodyChoice chooseDirectoryBody(const DirectoryListLook &look);

class DirectoryPage : public QWidget
{
    Q_OBJECT
public:
    // At this window width and below the page takes its phone form.
    static constexpr int kNarrowWidth = 700;

    [[nodiscard]] DirectoryFrame *frame() const { return m_frame; }
    [[nodiscard]] DirectoryToolbar *toolbar() const { return m_toolbar; }
    [[nodiscard]] bool narrow() const;

protected:
    DirectoryPage(const QString &searchHint, DirectoryToolbar::Actions toolbarActions, ScreenTheme theme, QWidget *parent);

    virtual void render() = 0;
    // Asks the live list for its records.
    virtual void loadList() = 0;

    // Renders once the current event is done: what a part's own tap replaces.
    void renderSoon();
    void showHeader(const DirectoryHeaderParams &params, DirectoryHeader::Actions actions);
    // Takes `choice` as the body shown; answers whether the body has to be built again.
    [[nodiscard]] bool takeBody(const DirectoryBodyChoice &choice);

    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    ScreenTheme m_theme;

private:
    DirectoryFrame *m_frame;
    DirectoryToolbar *m_toolbar;
    DirectoryBodyChoice m_body;
    QPointer<QWidget> m_watchedWindow;
    bool m_renderQueued = false;
};

} // namespace oz::people
