#pragma once
// The pieces the phone printer pages are built of. The printer page and the details sheet
// share the printer's tile, nickname and status chip, the titled boxes of label and value rows
// with its basic information and statistics, and the full-width action buttons; every page
// takes its back control, top bar, bands, drag handle and scrolling body from here.
#include "components/app_icon.h"
#include "components/screen_theme.h"

#include <QString>

#include <functional>
#include <utility>
#include <vector>

class QHBoxLayout;
class QLabel;
class QScrollArea;
class QVBoxLayout;
class QWidget;

namespace oz {

class Printer;
class RoleButton;

// The tile in the status background with the printer icon in the status colour, then the
// nickname in large bold type over the status chip (status icon and label in capitals).
[[nodiscard]] QWidget *printerIdentity(const Printer &printer, ScreenTheme theme);
// `title` above a white box with a thin grey border holding one row per label and value: the
// label at the start in grey, the value at the end in dark semibold.
[[nodiscard]] QWidget *printerDetailSection(const QString &title, const std::vector<std::pair<QString, QString>> &rows,
                                            ScreenTheme theme);
// "Basic Information" (model, section) and "Statistics" (total jobs), added to `column`.
void addPrinterInfoSections(QVBoxLayout *column, const Printer &printer, ScreenTheme theme);
// A full-width button filled in `colour` with a white icon and label; without an action it is
// shown disabled.
[[nodiscard]] RoleButton *printerActionButton(const QString &objectName, QRgb colour, AppIcon icon, const QString &label,
                                              std::function<void()> action, ScreenTheme theme);
// "Start Maintenance" (amber) over "Block Printer" (red), each with its action or disabled,
// added to `column`.
std::pair<RoleButton *, RoleButton *> addPrinterActionButtons(QVBoxLayout *column, std::function<void()> startMaintenance,
                                                              std::function<void()> block, ScreenTheme theme);
// The round back control that closes `page`.
[[nodiscard]] RoleButton *backControl(QWidget *page, ScreenTheme theme);
// A page's top bar: the back control, the title and a line under it, on a white band; the
// caller may add more to `row`.
struct PhoneTopbar {
    QWidget *band;
    QHBoxLayout *row;
    QLabel *line;
};
[[nodiscard]] PhoneTopbar phoneTopbar(QWidget *page, const QString &title, const QString &line, ScreenTheme theme);
// `content` in a frameless area that scrolls it up and down on the page's own ground.
[[nodiscard]] QScrollArea *phoneScroll(QWidget *content);
// A white band over a thin grey line, for a header laid into it.
[[nodiscard]] QWidget *surfaceBand(ScreenTheme theme);
// The small grey handle centred at the top of a sheet or page body.
[[nodiscard]] QWidget *dragHandle(ScreenTheme theme);

} // namespace oz
