/*
 * Shows one printer in a side panel that is built once and then refilled by render(). The
 * constructor creates the header, top block, sections and footer and wires the buttons to the
 * caller's actions; render() pushes a printer, its task and the busy flag down into those parts.
 * The panel keeps no printer of its own, so each change needs another render() call. The top block
 * and the stat tiles paint part of their content themselves and repaint when given new values.
 */
#include "screens/printers/printer_details_panel.h"

#include "components/app_icon.h"
#include "components/elided_label.h"
#include "components/keep_toned.h"
#include "components/plain_label.h"
#include "components/progress_ring.h"
#include "components/role_button.h"
#include "core/theme/theme_tokens.h"
#include "extensions/fmt_num.h"
#include "screens/printers/painted_text.h"
#include "screens/printers/printer_icons.h"
#include "screens/printers/printer_look.h"
#include "screens/printers/printer_panel_frame.h"
#include "screens/printers/printer_panel_header.h"
#include "screens/printers/printer_pill.h"
#include "screens/printers/printer_spec_grid.h"
#include "screens/printers/printer_state_summary.h"
#include "screens/printers/printer_status_switcher.h"
#include "screens/printers/printer_time_texts.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QLocale>
#include <QPainter>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace oz {
namespace {

constexpr int kMargin = space::k20;
// Side of the painted badge. The names' row height and left margin are derived from it too, so the
// text stays clear of the badge and centred beside it.
constexpr int kDetailsBadge = 52;

// A location of nothing but spaces counts as none. The chip and the specifications both ask here,
// so they agree.
bool hasLocation(const Printer &printer)
{
    return printer.location && !printer.location->trimmed().isEmpty();
}

// Tests whether a value is present, not its size: a stored 0 is still shown with its unit.
QString measureText(std::optional<double> value, const QString &unit)
{
    return value ? fmtNum(*value) + QLatin1Char(' ') + unit : PrinterSpecGrid::kMissing;
}

// Children in rows of their size hints, 8 apart, wrapping at the width.
class ChipFlow final : public QWidget
{
public:
    // Fixed height together with height-for-width makes the parent layout ask heightForWidth() for
    // the height instead of stretching the flow.
    ChipFlow()
    {
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }

    void relayout() { place(width(), true); }
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    // The cast only lets the const query share place(); with `move` false no child is touched.
    [[nodiscard]] int heightForWidth(int width) const override { return const_cast<ChipFlow *>(this)->place(width, false); }
    [[nodiscard]] QSize sizeHint() const override { return {360, heightForWidth(360)}; }

protected:
    void resizeEvent(QResizeEvent *) override { relayout(); }

private:
    // Walks the chips once, for measuring and for moving alike, so the height reported always fits
    // the positions given. In a width of 200 with chips 90, 80 and 60 wide and 24 high, the first
    // stands at x 0 and the second at 98. The third would end at 186 + 60 = 246, so it wraps to y
    // 32, and the result is 56.
    int place(int width, bool move)
    {
        int x = 0;
        int y = 0;
        int rowHeight = 0;
        // Direct children only, so widgets inside a chip are not laid out as chips. They come in
        // the order they were given this parent, which makes that order the display order.
        for (QWidget *chip : findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            // isHidden() rather than !isVisible(): before the panel is on screen no chip is
            // visible, yet those not hidden themselves must still be measured.
            if (chip->isHidden())
                continue;
            const QSize size = chip->sizeHint();
            // The x > 0 test keeps a chip wider than the whole row from wrapping off an empty row
            // and leaving a gap above it; such a chip is narrowed to the width below.
            if (x > 0 && x + size.width() > width) {
                x = 0;
                y += rowHeight + space::k8;
                rowHeight = 0;
            }
            if (move)
                chip->setGeometry(x, y, std::min(size.width(), width), size.height());
            x += size.width() + space::k8;
            rowHeight = std::max(rowHeight, size.height());
        }
        // The last row has not been added to y yet. With no chip to show the result is 0.
        return y + rowHeight;
    }
};

// A section's small grey capitals, an optional item at the end of that row, the content under it.
QWidget *viewSection(const QString &title, QWidget *content, QWidget *trailing, const ScreenTheme &theme)
{
    auto *section = new QWidget;
    QFont caps = AppFonts::ui(11, 700);
    caps.setLetterSpacing(QFont::AbsoluteSpacing, 0.6);
    auto *titleRow = new QHBoxLayout;
    titleRow->setSpacing(space::k8);
    titleRow->addWidget(plainLabel(QStringLiteral("sectionTitle"), title.toUpper(), caps, theme, colours::kInkMuted), 0, Qt::AlignLeft);
    titleRow->addStretch(1);
    // Sections without a trailing item pass nullptr.
    if (trailing)
        titleRow->addWidget(trailing);
    auto *column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(space::k10);
    column->addLayout(titleRow);
    column->addWidget(content);
    return section;
}

} // namespace

// The block over the sections: the badge and names on a fall from the look's tint to white,
// the chips under them.
class PrinterDetailsPanel::TopBlock final : public QWidget
{
public:
    explicit TopBlock(ScreenTheme theme)
        : m_theme(std::move(theme))
        , m_name(new ElidedLabel(QString()))
        , m_model(new ElidedLabel(QString()))
        , m_chips(new ChipFlow)
        , m_status(PrinterPill::status(QString(), colours::kPrimary, m_theme))
        , m_location(PrinterPill::info(printerIcons::kPin, QString(), m_theme))
        , m_floor(PrinterPill::info(printerIcons::kGrid, QString(), m_theme))
    {
        setObjectName(QStringLiteral("detailsTop"));
        m_name->setObjectName(QStringLiteral("displayName"));
        m_name->setFont(AppFonts::ui(19, 700));
        // The colour is looked up inside the callback, so each run takes it from the theme at that
        // moment.
        keepToned(m_name, [this] { m_name->setStyleSheet(plainTextStyle(m_theme(colours::kInk))); });
        m_model->setObjectName(QStringLiteral("modelName"));
        m_model->setFont(AppFonts::ui(13, 400));
        keepToned(m_model, [this] { m_model->setStyleSheet(plainTextStyle(m_theme(colours::kInkMuted))); });
        m_location->setObjectName(QStringLiteral("locationChip"));
        m_floor->setObjectName(QStringLiteral("floorChip"));
        // Sets the flow's order: state, location, floor plan. chips() lists them in the same
        // order.
        for (PrinterPill *chip : {m_status, m_location, m_floor})
            chip->setParent(m_chips);
        // The names stand right of the painted badge, centred on its height.
        auto *identity = new QWidget;
        identity->setFixedHeight(kDetailsBadge);
        auto *names = new QVBoxLayout(identity);
        names->setContentsMargins(kDetailsBadge + space::k14, 0, 0, 0);
        names->setSpacing(2);
        names->addStretch(1);
        names->addWidget(m_name);
        names->addWidget(m_model);
        names->addStretch(1);
        auto *column = new QVBoxLayout(this);
        column->setContentsMargins(kMargin, kMargin, kMargin, space::k16);
        column->setSpacing(space::k14);
        column->addWidget(identity);
        column->addWidget(m_chips);
    }

    // The look is stored first because the status chip below and the later paintEvent both read
    // it.
    void render(const Printer &printer)
    {
        m_look = lookOf(printer);
        m_name->setText(displayName(printer));
        m_model->setText(printer.name);
        m_status->setText(m_look.label);
        m_status->setLook({.ink = m_look.color, .fill = 0, .border = 0, .bold = true});
        // Hiding the chip takes it out of the flow, so the floor chip moves up into its place.
        m_location->setVisible(hasLocation(printer));
        m_location->setText(printer.location.value_or(QString()));
        // Both coordinates are needed; with just one the printer counts as not placed.
        const bool placed = printer.floorX && printer.floorY;
        m_floor->setText(placed ? QStringLiteral("On floor plan") : QStringLiteral("Not on floor plan"));
        m_floor->setLook({.ink = colours::kInkMuted, .fill = colours::kSurface, .border = colours::kBorder,
                          .icon = placed ? printerIcons::kGrid : printerIcons::kGridOff});
        // New texts change the chips' sizes but not necessarily the flow's own, so no resize event
        // can be relied on to place them. updateGeometry() has the parent layout ask for the
        // height again, and relayout() moves the chips at once.
        m_chips->updateGeometry();
        m_chips->relayout();
        // The tint and badge are painted from m_look, not held by child widgets, so they need a
        // repaint.
        update();
    }

    [[nodiscard]] std::vector<PrinterPill *> chips() const
    {
        std::vector<PrinterPill *> shown;
        for (PrinterPill *chip : {m_status, m_location, m_floor}) {
            if (!chip->isHidden())
                shown.push_back(chip);
        }
        return shown;
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QLinearGradient fall(0, 0, 0, height());
        fall.setColorAt(0, m_theme(m_look.tint));
        fall.setColorAt(1, m_theme(colours::kSurface));
        painter.fillRect(rect(), fall);
        // Painted at the same margins the layout gives the names' row, which puts it in the space
        // left free there.
        paintPrinterBadge(painter, m_look, QRectF(kMargin, kMargin, kDetailsBadge, kDetailsBadge), m_theme);
    }

private:
    ScreenTheme m_theme;
    // A starting look, so that a paint before the first render() has something to draw; render()
    // replaces it.
    PrinterLook m_look = printingLook();
    ElidedLabel *m_name;
    ElidedLabel *m_model;
    ChipFlow *m_chips;
    PrinterPill *m_status;
    PrinterPill *m_location;
    PrinterPill *m_floor;
};

// A light grey tile: a small icon, the value large and bold, the label under it.
class PrinterDetailsPanel::BigStat final : public QWidget
{
public:
    // Only the icon's pointer is kept, so the text behind it must outlive the tile; the panel
    // passes constants.
    BigStat(const char *icon, QString label, ScreenTheme theme)
        : m_icon(icon)
        , m_label(std::move(label))
        , m_theme(std::move(theme))
    {
        setObjectName(QStringLiteral("bigStat"));
        setFixedHeight(86);
        // Ignoring the hint in width, along with the equal stretch in the row, gives the tiles
        // equal widths however long their texts are.
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    }

    void setValue(const QString &value)
    {
        // render() sets the values every time, so unchanged ones are dropped here to save a
        // repaint.
        if (value != m_value) {
            m_value = value;
            update();
        }
    }
    [[nodiscard]] Stat stat() const { return {m_value, m_label}; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_theme(colours::kPage));
        painter.drawRoundedRect(QRectF(rect()), radius::k12, radius::k12);
        // The width left between the side paddings; both texts are confined to it. Down the fixed
        // height of 86, the icon takes 12 to 28, the value 34 to 58 and the label 58 to 76.
        const qreal inner = width() - 2 * space::k12;
        paintLineDrawing(painter, m_icon, QRectF(space::k12, space::k12, 16, 16), m_theme(colours::kInkMuted));
        painter.setFont(AppFonts::ui(17, 700));
        painter.setPen(m_theme(colours::kInk));
        drawOneLine(painter, QRectF(space::k12, 34, inner, 24), m_value);
        painter.setFont(AppFonts::ui(11.5, 500));
        painter.setPen(m_theme(colours::kInkMuted));
        drawOneLine(painter, QRectF(space::k12, 58, inner, 18), m_label);
    }

private:
    const char *m_icon;
    QString m_label;
    QString m_value;
    ScreenTheme m_theme;
};

// The parts are built from m_theme rather than `theme`, which has been moved from by then. This
// works because m_theme is declared before them and so is initialised first; keep it so when
// adding members.
PrinterDetailsPanel::PrinterDetailsPanel(const QString &key, bool compact, Actions actions, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_theme(std::move(theme))
    , m_header(new PrinterPanelHeader({.buttonIcon = compact ? KitIcon(AppIcon::ArrowBack) : KitIcon(FormIcon::Close),
                                       .buttonTip = compact ? QStringLiteral("Back") : QStringLiteral("Close"),
                                       .onButton = actions.onClose,
                                       .title = QStringLiteral("Printer details"),
                                       .subtitle = QStringLiteral("Live status and specifications")},
                                      m_theme))
    , m_top(new TopBlock(m_theme))
    , m_summary(new PrinterStateSummaryView(m_theme))
    , m_statusNote(new QStackedWidget)
    , m_switcher(new PrinterStatusSwitcher(actions.onStatusChange, m_theme))
    , m_specs(new PrinterSpecGrid(m_theme))
    , m_delete(new RoleButton(QStringLiteral("deleteButton"), QStringLiteral("Delete"), ButtonRole::text, m_theme))
    , m_edit(new RoleButton(QStringLiteral("editButton"), QStringLiteral("Edit details"), ButtonRole::primary, m_theme))
{
    setObjectName(key);
    m_statusNote->setObjectName(QStringLiteral("statusNote"));
    // Page 0 of the stack is this text and page 1 the ring; render() picks them by index, so the
    // order matters.
    m_statusNote->addWidget(plainLabel(QStringLiteral("savesInstantly"), QStringLiteral("Saves instantly"), AppFonts::ui(11.5, 400),
                                       m_theme, colours::kInkFaint));
    m_statusNote->addWidget(new ProgressRing(colours::kPrimary, 2, 14, m_theme));
    // One height for both pages, with room for the 14 px ring, so the title row does not jump when
    // they swap.
    m_statusNote->setFixedHeight(16);

    auto *activity = new QWidget;
    auto *stats = new QHBoxLayout(activity);
    stats->setContentsMargins(0, 0, 0, 0);
    stats->setSpacing(space::k10);
    // render() fills the tiles by position, so a change of order here needs the same change there.
    const struct {
        const char *icon;
        const char *label;
    } tiles[] = {{printerIcons::kCheckCircle, "Jobs completed"}, {printerIcons::kStopwatch, "Run time"}, {printerIcons::kCalendar, "Added"}};
    for (const auto &tile : tiles) {
        m_stats.push_back(new BigStat(tile.icon, QString::fromUtf8(tile.label), m_theme));
        stats->addWidget(m_stats.back(), 1);
    }

    auto *sections = new QVBoxLayout;
    sections->setContentsMargins(kMargin, space::k4, kMargin, kMargin);
    sections->setSpacing(space::k20);
    sections->addWidget(viewSection(QStringLiteral("Right now"), m_summary, nullptr, m_theme));
    // The status note sits at the end of this section's title row, next to the choices whose
    // saving it reports.
    sections->addWidget(viewSection(QStringLiteral("Status"), m_switcher, m_statusNote, m_theme));
    sections->addWidget(viewSection(QStringLiteral("Specifications"), m_specs, nullptr, m_theme));
    sections->addWidget(viewSection(QStringLiteral("Activity"), activity, nullptr, m_theme));
    sections->addStretch(1);
    auto *body = new QWidget;
    body->setObjectName(QStringLiteral("detailsBody"));
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(space::k16);
    column->addWidget(m_top);
    // The sections take the spare height, and the stretch at their end keeps them packed at the
    // top.
    column->addLayout(sections, 1);
    m_delete->setAccent(colours::kDanger);
    m_edit->setButtonSize(ButtonSize::medium);
    m_delete->setButtonSize(ButtonSize::medium);
    // The action is copied into the lambda, as `actions` ends with the constructor. It may be
    // empty, and calling an empty function would throw, hence the check.
    connect(m_delete, &QAbstractButton::clicked, this, [onDelete = actions.onDelete] {
        if (onDelete)
            onDelete();
    });
    connect(m_edit, &QAbstractButton::clicked, this, [onEdit = actions.onEdit] {
        if (onEdit)
            onEdit();
    });
    auto *footer = new QHBoxLayout;
    footer->setContentsMargins(kMargin, space::k12, kMargin, kMargin);
    footer->addWidget(m_delete);
    footer->addStretch(1);
    footer->addWidget(m_edit);

    layOutPanel(this, m_header, body, footer, m_theme);
}

// Two kinds of busy meet here. `busy` says a status change is being saved: it brings up the ring
// and is passed inverted to the switcher. printer.isBusy() is the printer's own state: it goes to
// the switcher as well and locks Delete.
void PrinterDetailsPanel::render(const Printer &printer, const TaskRow &task, bool busy)
{
    m_top->render(printer);
    m_summary->setState(printer, task);
    m_statusNote->setCurrentIndex(busy ? 1 : 0);
    m_switcher->render(printer.status, printer.isBusy(), !busy);
    // The whole list is replaced each time. Missing values keep their row and show the
    // placeholder, and the location is dereferenced only after hasLocation() has found it set.
    m_specs->setPairs({{QStringLiteral("Model"), printer.name},
                       {QStringLiteral("Nickname"), printer.nickname.isEmpty() ? PrinterSpecGrid::kMissing : printer.nickname},
                       {QStringLiteral("Location"), hasLocation(printer) ? *printer.location : PrinterSpecGrid::kMissing},
                       {QStringLiteral("Max print width"), measureText(printer.maxWidth, QStringLiteral("cm"))},
                       {QStringLiteral("Print speed"), measureText(printer.printSpeed, QStringLiteral("m²/h"))}});
    m_stats[0]->setValue(QString::number(printer.completedJobs));
    m_stats[1]->setValue(fmtMinutes(printer.workMinutes));
    // Converted to local time before formatting, so the day is the viewer's own: an instant at
    // 23:30 UTC shows the next day's date at UTC+2. Month names follow the default locale.
    m_stats[2]->setValue(QLocale().toString(printer.createdAt.toLocal().toQDateTime(), QStringLiteral("d MMM yyyy")));
    // Button and tooltip are both set on every call, so the lock and its explanation also go away
    // once the printer is free.
    m_delete->setEnabled(!printer.isBusy());
    m_delete->setToolTip(printer.isBusy() ? kDeleteLocked : QString());
}

std::vector<PrinterPill *> PrinterDetailsPanel::chips() const
{
    return m_top->chips();
}

// Gives the tiles in display order with the values of the last render(); before the first one the
// values are empty.
std::vector<PrinterDetailsPanel::Stat> PrinterDetailsPanel::activity() const
{
    std::vector<Stat> stats;
    for (const BigStat *tile : m_stats)
        stats.push_back(tile->stat());
    return stats;
}

void PrinterDetailsPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Fills the whole panel first, since child widgets are painted over it.
    painter.fillRect(rect(), m_theme(colours::kSurface));
}

} // namespace oz
