#pragma once
// The phone kit's choice sheet and confirmation. The sheet gives a selection click and then
// shows the options in the look of the moment. Apple: an action sheet rising from the bottom,
// the title, one centred action per option in order and, apart, "Cancel". Material: a white
// bottom sheet with a drag handle, at most 70 % of the window high, the title and one row per
// option, the current one checked at its end. Choosing an option answers its value; "Cancel",
// Escape, a click beside the sheet or (Material) dragging it down answer nothing. The options
// are painted rows of one list view, so thousands of them (every project of a large
// organization) make one widget and scroll within the sheet; labels are shown as written.
#include "components/phone_kit/mobile_page_parts.h"
#include "components/screen_theme.h"

#include <toolkit/async/future.h>
#include <toolkit/async/map_future.h>

#include <optional>
#include <vector>

namespace oz {

struct OptionsSheetRow {
    QString label;
    std::optional<QColor> colour;
    QString icon;
    bool selected = false;
    friend bool operator==(const OptionsSheetRow &, const OptionsSheetRow &) = default;
};

// The index of the chosen row. Throws std::logic_error when `context` is in no navigator.
[[nodiscard]] tk::Future<std::optional<int>> showOptionsSheet(const QWidget *context, const QString &title,
                                                              const std::vector<OptionsSheetRow> &rows,
                                                              ScreenTheme theme = ScreenTheme::current());

template<typename T>
[[nodiscard]] tk::Future<std::optional<T>> showAdaptiveOptions(const QWidget *context, std::vector<SheetOption<T>> options,
                                                               const QString &title)
{
    std::vector<OptionsSheetRow> rows;
    rows.reserve(options.size());
    for (const SheetOption<T> &option : options)
        rows.push_back({option.label, option.colour, option.icon, option.selected});
    return tk::mapFuture(showOptionsSheet(context, title, rows),
                         [options = std::move(options)](const std::optional<int> &index) -> std::optional<T> {
                             if (!index)
                                 return std::nullopt;
                             return options.at(static_cast<std::size_t>(*index)).value;
                         });
}

// An alert with "Cancel" and the destructive confirm label; true only for the confirm action.
[[nodiscard]] tk::Future<bool> showAdaptiveConfirm(const QWidget *context, const QString &title, const QString &message,
                                                   const QString &confirmLabel);

// The background of phone detail pages: the grouped grey in the Apple look, the page's slate
// in the Material look.
[[nodiscard]] QColor mobileDetailBackground(const ScreenTheme &theme);

} // namespace oz
