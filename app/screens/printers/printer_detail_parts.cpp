/*
 * Builds the widgets that phone printer screens are put together from, as free functions that each
 * make one piece and fill it once from the values passed in. Larger pieces are made of smaller
 * ones: the info sections go through printerDetailSection, the action pair through
 * printerActionButton, and the top bar combines surfaceBand with backControl. Returned widgets
 * have no parent yet, so the caller must place them in a layout or under a parent, which then owns
 * them. Nothing here follows later changes to the Printer; showing new values means building the
 * piece again.
 */
#include "screens/printers/printer_detail_parts.h"

#include "components/plain_label.h"
#include "components/role_button.h"
#include "components/surface_card.h"
#include "components/tinted_tile.h"
#include "core/models/printer.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "screens/printers/phone_printer_look.h"
#include "screens/printers/printer_icons.h"
#include "screens/printers/printer_pill.h"

#include <toolkit/navigation/navigator.h>

#include <QHBoxLayout>
#include <QScrollArea>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace oz {
namespace {

constexpr QRgb kMaintenanceAmber = 0xFFF59E0B;
constexpr QRgb kBlockRed = 0xFFEF4444;

class SurfaceBand final : public QWidget
{
public:
    explicit SurfaceBand(ScreenTheme theme) : m_theme(theme) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), m_theme(colours::kSurface));
        // The line takes the bottom pixel row inside the widget: at a height of 60 it is painted
        // at y 59, over the fill just drawn.
        painter.fillRect(QRect(0, height() - 1, width(), 1), m_theme(colours::kBorder));
    }

private:
    ScreenTheme m_theme;
};

class HandleBar final : public QWidget
{
public:
    explicit HandleBar(ScreenTheme theme) : m_theme(theme) { setFixedHeight(20); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_theme(colours::kBorderStrong));
        // Centred by taking half the handle's 40 px from the middle: at a width of 390 it runs
        // from x 175 to 215. With y from 8 to 12 in the fixed height of 20, it has 8 px free above
        // and below.
        painter.drawRoundedRect(QRectF(width() / 2.0 - 20, 8, 40, 4), 2, 2);
    }

private:
    ScreenTheme m_theme;
};

} // namespace

QWidget *printerIdentity(const Printer &printer, ScreenTheme theme)
{
    // One look supplies the colours of both the tile and the chip, so the two always agree on the
    // status.
    const PhonePrinterLook look = phoneLookOf(printer);
    auto *identity = new QWidget;
    identity->setObjectName(QStringLiteral("printerIdentity"));
    auto *row = new QHBoxLayout(identity);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(space::k12);
    auto *tile = new TintedTile({.fill = look.background, .radius = radius::k12, .icon = printerIcons::kPrinter,
                                 .iconColour = look.colour, .iconSide = 26},
                                theme);
    tile->setFixedSize(52, 52);
    row->addWidget(tile, 0, Qt::AlignTop);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(space::k6);
    QLabel *name = plainLabel(QStringLiteral("printerNickname"), printer.nickname, AppFonts::ui(22, 700), theme, colours::kInk);
    // A long nickname wraps and makes the row taller instead of wider; the tile is aligned to the
    // top so that it stays beside the first line.
    name->setWordWrap(true);
    name->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    texts->addWidget(name);
    PrinterPill *chip = new PrinterPill(printer.statusLabel().toUpper(),
                                        {.ink = look.colour, .fill = look.background, .border = look.background, .icon = look.icon, .bold = true},
                                        theme);
    chip->setObjectName(QStringLiteral("printerStatusChip"));
    texts->addWidget(chip, 0, Qt::AlignLeft);
    row->addLayout(texts, 1);
    return identity;
}

// Each pair becomes its own horizontal layout inside the card, in the order given. The card is
// added even when `rows` is empty, and then shows just its padding.
QWidget *printerDetailSection(const QString &title, const std::vector<std::pair<QString, QString>> &rows, ScreenTheme theme)
{
    auto *section = new QWidget;
    auto *column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(space::k8);
    column->addWidget(plainLineLabel(QStringLiteral("sectionTitle"), title, AppFonts::ui(15, 700), theme, colours::kInk));
    auto *box = new SurfaceCard(radius::k12, theme);
    auto *lines = new QVBoxLayout(box);
    lines->setContentsMargins(space::k16, space::k6, space::k16, space::k6);
    lines->setSpacing(0);
    for (const auto &[label, value] : rows) {
        auto *line = new QHBoxLayout;
        line->setContentsMargins(0, space::k10, 0, space::k10);
        line->addWidget(plainLineLabel(QStringLiteral("detailLabel"), label, type::body(), theme, colours::kInkMuted));
        line->addStretch(1);
        QLabel *shown = plainLabel(QStringLiteral("detailValue"), value, AppFonts::ui(14, 600), theme, colours::kInk);
        shown->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        line->addWidget(shown);
        lines->addLayout(line);
    }
    column->addWidget(box);
    return section;
}

void addPrinterInfoSections(QVBoxLayout *column, const Printer &printer, ScreenTheme theme)
{
    // The fallback text stands in only for a location that is not set; one that is set is shown as
    // it is.
    column->addWidget(printerDetailSection(QStringLiteral("Basic Information"),
                                           {{QStringLiteral("Model"), printer.name},
                                            {QStringLiteral("Section"), printer.location.value_or(QStringLiteral("No section"))}},
                                           theme));
    column->addSpacing(space::k20);
    column->addWidget(printerDetailSection(QStringLiteral("Statistics"),
                                           {{QStringLiteral("Total Jobs Completed"), QString::number(printer.completedJobs)}}, theme));
}

RoleButton *printerActionButton(const QString &objectName, QRgb colour, AppIcon icon, const QString &label,
                                std::function<void()> action, ScreenTheme theme)
{
    auto *button = new RoleButton(objectName, label, ButtonRole::primary, theme);
    button->setAccent(colour);
    button->setButtonSize(ButtonSize::large);
    button->setFullWidth(true);
    button->setKitIcon(icon);
    // Read before the move below, which would leave `action` unspecified.
    button->setEnabled(bool(action));
    // An empty function is never connected, since calling one throws std::bad_function_call. The
    // button is also the connection's context, so the action lives as long as the button does.
    if (action)
        QObject::connect(button, &QAbstractButton::clicked, button, std::move(action));
    return button;
}

// The functions are moved on into the buttons. The pair is returned in the order shown,
// maintenance first, so a caller can keep the buttons after `column` has taken them in.
std::pair<RoleButton *, RoleButton *> addPrinterActionButtons(QVBoxLayout *column, std::function<void()> startMaintenance,
                                                              std::function<void()> block, ScreenTheme theme)
{
    RoleButton *maintenance = printerActionButton(QStringLiteral("startMaintenance"), kMaintenanceAmber, AppIcon::Wrench,
                                                  QStringLiteral("Start Maintenance"), std::move(startMaintenance), theme);
    RoleButton *blocking =
        printerActionButton(QStringLiteral("blockPrinter"), kBlockRed, AppIcon::Block, QStringLiteral("Block Printer"), std::move(block), theme);
    column->addWidget(maintenance);
    column->addSpacing(space::k12);
    column->addWidget(blocking);
    return {maintenance, blocking};
}

RoleButton *backControl(QWidget *page, ScreenTheme theme)
{
    auto *back = new RoleButton(QStringLiteral("back"), QStringLiteral("Back"), ButtonRole::ghost, theme);
    back->setKitIcon(AppIcon::ArrowBack);
    back->setRound(true);
    // The navigator is looked up at the click, not here, because the page may not be under one yet
    // while it is being built; with none found the click does nothing. `page` is the context
    // object, so the captured pointer is not used once the page is gone.
    QObject::connect(back, &QAbstractButton::clicked, page, [page] {
        if (tk::Navigator *navigator = tk::Navigator::of(page))
            navigator->popIfTop(page);
    });
    return back;
}

PhoneTopbar phoneTopbar(QWidget *page, const QString &title, const QString &line, ScreenTheme theme)
{
    QWidget *band = surfaceBand(theme);
    auto *row = new QHBoxLayout(band);
    row->setContentsMargins(space::k8, space::k12, space::k16, space::k12);
    row->setSpacing(space::k8);
    row->addWidget(backControl(page, theme));
    auto *titles = new QVBoxLayout;
    titles->setSpacing(space::k2);
    titles->addWidget(plainLineLabel(QStringLiteral("pageTitle"), title, AppFonts::ui(20, 700), theme, colours::kInk));
    QLabel *shownLine = plainLineLabel(QStringLiteral("pageLine"), line, type::caption(), theme, colours::kInkMuted);
    titles->addWidget(shownLine);
    // The titles take all the spare width, so whatever a caller adds to the returned row lands at
    // its far end.
    row->addLayout(titles, 1);
    return {band, row, shownLine};
}

QScrollArea *phoneScroll(QWidget *content)
{
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    // The content follows the viewport's width, which is why the horizontal bar can be off: only
    // extra height is left to scroll.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(content);
    scroll->viewport()->setAutoFillBackground(false);
    // Must come after setWidget(), which turns automatic background filling on for the widget it
    // is given. Set earlier, it would be undone and the content would cover the page's own ground.
    content->setAutoFillBackground(false);
    return scroll;
}

QWidget *surfaceBand(ScreenTheme theme)
{
    return new SurfaceBand(theme);
}

QWidget *dragHandle(ScreenTheme theme)
{
    return new HandleBar(theme);
}

} // namespace oz
