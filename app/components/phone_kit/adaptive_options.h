#pragma once
// The phone kit's choice sheet and confirmation. On macOS, where the product runs, the sheet is
// an action sheet rising from the bottom: the title, one action per option in order and, apart,
// "Cancel". Choosing an action answers its value; "Cancel", Escape or a click beside the sheet
// answer nothing.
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

// The background of phone detail pages (the Apple-style grouped grey).
[[nodiscard]] QColor mobileDetailBackground(const ScreenTheme &theme);

} // namespace oz
