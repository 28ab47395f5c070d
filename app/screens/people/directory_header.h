#pragma once
// The head of a people directory. Wide (56 high, white, a line below): a tile with the
// directory's icon, its title, a count pill of the records when there are any, and at the
// right edge the "List" and "Grid" toggles and the compact main action. Narrow (52 high): the
// count in words ("1 member", "0 members") and the action's short label; no toggles.
#include "components/app_icon.h"
#include "components/form_kit/hover_flag.h"
#include "components/screen_theme.h"
#include "enums/table_view_mode.h"

#include <QAbstractButton>
#include <QWidget>

#include <functional>

namespace oz::people {

class ToggleTab final : public QAbstractButton
{
    Q_OBJECT
public:
    ToggleTab(const char *glyph, const QString &label, bool selected, std::function<void()> onTap, ScreenTheme theme,
              QWidget *parent = nullptr);
    [[nodiscard]] bool selected() const { return m_selected; }
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const char *m_glyph;
    bool m_selected;
    ScreenTheme m_theme;
    HoverFlag m_hover;
};

struct DirectoryHeaderParams {
    AppIcon icon;
    QString title;
    int total = 0;
    QString singular; // "member": "1 member", "3 members"
    TableViewMode mode = TableViewMode::table;
    bool narrow = false;
    QString actionLabel;      // wide
    QString shortActionLabel; // narrow
    friend bool operator==(const DirectoryHeaderParams &, const DirectoryHeaderParams &) = default;
};

class DirectoryHeader final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kWideHeight = 56;
    static constexpr int kNarrowHeight = 52;

    struct Actions {
        std::function<void(TableViewMode)> setMode;
        std::function<void()> act;
    };

    DirectoryHeader(DirectoryHeaderParams params, Actions actions, ScreenTheme theme = ScreenTheme::current(),
                    QWidget *parent = nullptr);

    [[nodiscard]] const DirectoryHeaderParams &params() const { return m_params; }
    // "1 member", "0 members": what the narrow header reads.
    [[nodiscard]] static QString countInWords(int total, const QString &singular);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    DirectoryHeaderParams m_params;
    ScreenTheme m_theme;
};

} // namespace oz::people
