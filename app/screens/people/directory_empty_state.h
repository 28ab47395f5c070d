#pragma once
// What a people directory shows when no record is visible, centred. Filtered (records exist
// but none match): a filter-off icon, the directory's "No matching …" title and line and
// "Clear filters". Otherwise: the directory's icon, its "No … yet" title and line and its main
// action as the compact primary button.
#include "components/app_icon.h"
#include "components/screen_theme.h"

#include <QWidget>

#include <functional>

namespace oz::people {

struct DirectoryEmptyTexts {
    AppIcon icon;
    QString emptyTitle;
    QString emptyLine;
    QString filteredTitle;
    QString filteredLine;
    QString actionLabel;
};

class DirectoryEmptyState final : public QWidget
{
    Q_OBJECT
public:
    DirectoryEmptyState(bool filtered, const DirectoryEmptyTexts &texts, std::function<void()> clearFilters, std::function<void()> act,
                        ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    [[nodiscard]] bool filtered() const { return m_filtered; }

private:
    bool m_filtered;
};

} // namespace oz::people
