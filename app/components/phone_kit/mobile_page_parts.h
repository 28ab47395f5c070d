#pragma once
// The values phone pages are described with: the options of a choice sheet, the actions of a
// page's bar, the rows of a grouped list, the labelled values of an info group and the tabs of
// the tab shell. Callers build them; the phone kit draws them. Icons are glyphs: the Apple-style one is used on macOS, the other one
// elsewhere.
#include "components/app_icon.h"

#include <QColor>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

namespace oz {

template<typename T>
struct SheetOption {
    T value;
    QString label;
    // A round dot before the label; when given, the icon is not shown.
    std::optional<QColor> colour;
    QString icon;
    bool selected = false;
};

struct MobileBarIcon {
    QString appleIcon;
    QString materialIcon;
    std::function<void()> onPressed;
    QString tooltip;
    // The primary action of its bar.
    bool prominent = false;
};

struct MobileListItem {
    AppIcon icon;
    std::optional<QColor> tint; // blue when absent
    QString label;
    std::function<void()> onTap;
    bool destructive = false;
    bool chevron = true;
};

struct MobileListSection {
    std::optional<QString> title;
    std::vector<MobileListItem> items;
};

// One labelled value of a detail page ("Email", "Phone", "Joined"). A missing or empty value
// shows as "Not provided"; a copyable row with a value copies it when tapped.
struct MobileInfoRow {
    AppIcon icon;
    std::optional<QColor> iconColor; // the look's grey when absent
    QString label;
    std::optional<QString> value;
    bool copyable = false;

    [[nodiscard]] bool hasValue() const { return value && !value->isEmpty(); }
};

struct MobileInfoSection {
    QString title;
    std::optional<QString> footer;
    std::vector<MobileInfoRow> rows;
};

struct MobileTab {
    QString label;
    AppIcon appleIcon;
    AppIcon appleActiveIcon;
    AppIcon materialIcon;
    AppIcon materialSelectedIcon;
    // Builds the tab's page the first time the tab is shown; the shell owns it.
    std::function<QWidget *()> buildPage;
};

} // namespace oz
