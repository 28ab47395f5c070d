/*
 * Shows one batch as a clickable row that unfolds into its detail. The tile does not change its
 * own selection: a tap calls the callback, and a later render with other inputs starts the
 * animation. Row paints straight from the tile's inputs, while the section with the detail panel
 * and the write-off button is built on opening and destroyed once the closing animation has ended.
 * m_section, m_detail and m_writeOff are therefore set together and cleared together, and code
 * that uses them has to check for null first.
 */
#include "screens/materials/batch_tile.h"

#include "components/app_icon.h"
#include "components/form_kit/hover_flag.h"
#include "components/role_button.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "screens/materials/batch_detail_panel.h"
#include "screens/materials/batch_rules.h"
#include "screens/materials/material_icons.h"
#include "screens/materials/material_stock.h"
#include "screens/materials/stock_dates.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace oz {
namespace {

constexpr int kBatchRowHeight = 60;
constexpr int kFigureColumn = 132;
constexpr QRgb kHoveredBatch = 0xFFFAFAFB;
constexpr qreal kDepletedOpacity = 0.6;

// What the row shows of what is left: "12.50 / 50 m", or "Depleted".
QString figureText(const StockTransaction &batch, const QString &unit)
{
    // This is the spoken form of what paintDepletedPill and paintFigure draw piece by piece, so a
    // change to the wording belongs in both places.
    if (isDepleted(batch))
        return QStringLiteral("Depleted");
    return fmtStock(batch.remaining()) + QStringLiteral(" / ") + fmtStock(batch.quantity) + QLatin1Char(' ') + unit;
}

QFont barcodeFont()
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPixelSize(13);
    font.setBold(true);
    return font;
}

} // namespace

// The tile's click target: everything the tile shows of the batch before it opens.
class BatchTile::Row final : public QWidget
{
public:
    // Runs while the tile is still being constructed, so it may store the reference but must not
    // read the tile's members yet.
    Row(BatchTile &tile, std::function<void()> onTap) : m_tile(tile), m_onTap(std::move(onTap)), m_hover(this)
    {
        setObjectName(QStringLiteral("batchRow"));
        setCursor(Qt::PointingHandCursor);
        setFixedHeight(kBatchRowHeight);
    }

    [[nodiscard]] bool hovered() const { return m_hover.isOn(); }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // Qt sends the release to the widget that was pressed, even if the pointer has left it,
        // hence the check of the position: sliding off the row before letting go cancels the tap.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && m_onTap)
            m_onTap();
    }

    void paintEvent(QPaintEvent *) override
    {
        const Inputs &in = m_tile.m_inputs;
        const ScreenTheme &theme = m_tile.m_theme;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Filled before the opacity is lowered, so that dimming fades the content and not the
        // background.
        painter.fillRect(rect(), theme(in.selected ? colours::kPrimarySoft : hovered() ? kHoveredBatch : colours::kSurface));
        if (m_tile.isDimmed())
            painter.setOpacity(kDepletedOpacity);

        const qreal left = space::k14;
        // The columns are measured from the right edge: first the 16-pixel chevron, then the
        // figures at their fixed width. The title and subtitle get what is left and are elided to
        // it.
        const qreal chevronLeft = width() - space::k14 - 16;
        const QRectF figures(chevronLeft - space::k10 - kFigureColumn, 0, kFigureColumn, height());
        const qreal textWidth = figures.left() - space::k10 - left;
        painter.setFont(in.batch.barcode ? barcodeFont() : AppFonts::ui(13, 700));
        painter.setPen(theme(in.selected ? colours::kPrimary : colours::kInk));
        painter.drawText(QRectF(left, 11, textWidth, 20), Qt::AlignLeft | Qt::AlignVCenter,
                         painter.fontMetrics().elidedText(m_tile.title(), Qt::ElideRight, int(textWidth)));
        painter.setFont(type::caption());
        painter.setPen(theme(colours::kInkMuted));
        painter.drawText(QRectF(left, 31, textWidth, 18), Qt::AlignLeft | Qt::AlignVCenter,
                         painter.fontMetrics().elidedText(m_tile.subtitle(), Qt::ElideRight, int(textWidth)));

        if (isDepleted(in.batch)) {
            paintDepletedPill(painter, figures);
        } else {
            paintFigure(painter, figures);
        }

        painter.save();
        const QPointF centre(chevronLeft + 8, height() / 2.0);
        // The origin moves to the chevron's centre so that it turns about its own middle. m_turn
        // runs from 0 to 1, which makes 0 to 90 degrees: pointing right when closed and down when
        // open, at 45 halfway.
        painter.translate(centre);
        painter.rotate(90 * m_tile.m_turn->currentValue().toReal());
        paintLineDrawing(painter, materialIcons::kChevronRight, QRectF(-8, -8, 16, 16),
                         theme(in.selected ? colours::kPrimary : colours::kInkFaint));
        painter.restore();
    }

private:
    void paintDepletedPill(QPainter &painter, const QRectF &column) const
    {
        const ScreenTheme &theme = m_tile.m_theme;
        const QString label = QStringLiteral("Depleted");
        painter.setFont(type::badge());
        // The pill is as wide as its text plus 8 on either side, measured in the badge font set
        // just before, and keeps to the right edge of the column.
        const qreal width = painter.fontMetrics().horizontalAdvance(label) + 16;
        const QRectF pill(column.right() - width, column.center().y() - 10, width, 20);
        painter.setPen(Qt::NoPen);
        painter.setBrush(theme(colours::kSurfaceMuted));
        painter.drawRoundedRect(pill, 10, 10);
        painter.setPen(theme(colours::kInkMuted));
        painter.drawText(pill, Qt::AlignCenter, label);
    }

    // "12.50" bold, then " / 50 m", right-aligned over the bar of what is left.
    void paintFigure(QPainter &painter, const QRectF &column) const
    {
        const Inputs &in = m_tile.m_inputs;
        const ScreenTheme &theme = m_tile.m_theme;
        const QString remaining = fmtStock(in.batch.remaining());
        const QString of = QStringLiteral(" / ") + fmtStock(in.batch.quantity) + QLatin1Char(' ') + in.unit;
        const QFont bold = AppFonts::ui(13, 700);
        const QFont plain = type::caption();
        // The two parts have different fonts and so are drawn separately; the width of the plain
        // part tells where the bold one has to end.
        const qreal ofWidth = QFontMetricsF(plain).horizontalAdvance(of);
        const qreal remainingWidth = QFontMetricsF(bold).horizontalAdvance(remaining);
        const QRectF line(column.left(), 14, column.width(), 20);
        painter.setFont(plain);
        painter.setPen(theme(colours::kInkMuted));
        painter.drawText(line, Qt::AlignRight | Qt::AlignVCenter, of);
        painter.setFont(bold);
        painter.setPen(theme(colours::kInk));
        // With the line's right edge at 300, a plain part of 40 and a bold part of 32, this box
        // runs from 227 to 260, where the plain text starts. The extra pixel gives the bold text a
        // little slack.
        painter.drawText(QRectF(line.right() - ofWidth - remainingWidth - 1, line.top(), remainingWidth + 1, line.height()),
                         Qt::AlignRight | Qt::AlignVCenter, remaining);
        // The bar covers the right three quarters of the column: 99 of 132 pixels, starting 33 in.
        // A quarter left fills 24.75 of them.
        const QRectF track(column.left() + column.width() * 0.25, 39, column.width() * 0.75, 4);
        painter.setPen(Qt::NoPen);
        painter.setBrush(theme(colours::kSurfaceMuted));
        painter.drawRoundedRect(track, 2, 2);
        if (const double share = remainingShare(in.batch); share > 0) {
            painter.setBrush(theme(remainingColour(in.batch)));
            painter.drawRoundedRect(QRectF(track.topLeft(), QSizeF(track.width() * share, track.height())), 2, 2);
        }
    }

    BatchTile &m_tile;
    std::function<void()> m_onTap;
    HoverFlag m_hover;
};

// The row is handed *this before the animations exist. That works because it only keeps the
// reference and first paints after construction.
BatchTile::BatchTile(ConsumptionLookups lookups, std::function<void()> onTap, std::function<void()> onWriteOff, ScreenTheme theme,
                     QWidget *parent)
    : QWidget(parent)
    , m_lookups(std::move(lookups))
    , m_onWriteOff(std::move(onWriteOff))
    , m_theme(std::move(theme))
    , m_row(new Row(*this, std::move(onTap)))
    , m_reveal(new QVariantAnimation(this))
    , m_turn(new QVariantAnimation(this))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_row);
    m_reveal->setDuration(kExpandMs);
    m_reveal->setEasingCurve(QEasingCurve::OutCubic);
    m_reveal->setStartValue(0.0);
    m_reveal->setEndValue(1.0);
    connect(m_reveal, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) { applyReveal(value.toReal()); });
    // The last valueChanged arrives while the animation still counts as running, and applyReveal
    // does not remove the section in that state. The call on finished comes after it has stopped,
    // and that is the one that removes it.
    connect(m_reveal, &QVariantAnimation::finished, this, [this] { applyReveal(m_reveal->currentValue().toReal()); });
    m_turn->setDuration(kTurnMs);
    m_turn->setStartValue(0.0);
    m_turn->setEndValue(1.0);
    connect(m_turn, &QVariantAnimation::valueChanged, m_row, qOverload<>(&QWidget::update));
}

BatchTile::~BatchTile() = default;

void BatchTile::render(Inputs inputs)
{
    // Before the first render there is no earlier state, so a tile that starts out selected counts
    // as newly opened and unfolds.
    const bool wasSelected = m_rendered && m_inputs.selected;
    m_rendered = true;
    m_inputs = std::move(inputs);
    setObjectName(QStringLiteral("batch_") + m_inputs.batch.id);
    // The free pixel at the bottom is where paintEvent draws the separator; the last tile has
    // neither.
    layout()->setContentsMargins(0, 0, 0, m_inputs.last ? 0 : 1);
    // A screen reader hears the row as it is painted: its title, then what is left.
    m_row->setAccessibleName(title());
    m_row->setAccessibleDescription(figureText(m_inputs.batch, m_inputs.unit));
    // Other renders leave the animations alone. The section has to exist before they start, as
    // applyReveal does nothing without one.
    if (m_inputs.selected != wasSelected) {
        const QAbstractAnimation::Direction direction = m_inputs.selected ? QAbstractAnimation::Forward : QAbstractAnimation::Backward;
        if (m_inputs.selected)
            open();
        for (QVariantAnimation *motion : {m_reveal, m_turn}) {
            // A running animation turns round where it is, so a quick second tap folds the tile
            // back from its current height. A stopped one starts from the end that fits its
            // direction.
            motion->setDirection(direction);
            if (motion->state() != QAbstractAnimation::Running)
                motion->start();
        }
    }
    // Also true while the tile is closing, so the detail stays current until it is gone. Write-off
    // is offered for a batch that has something left and a barcode.
    if (m_detail) {
        m_detail->render(m_inputs.batch, m_inputs.consumptions, m_inputs.unit);
        m_writeOff->setVisible(!isDepleted(m_inputs.batch) && m_inputs.batch.barcode.has_value());
    }
    m_row->update();
    update();
}

void BatchTile::open()
{
    // Still there if the tile is selected again before it has finished closing; the same section
    // is then used again.
    if (m_section)
        return;
    m_section = new QWidget;
    m_section->setObjectName(QStringLiteral("batchSection"));
    m_detail = new BatchDetailPanel(m_lookups, m_theme);
    m_writeOff = new RoleButton(QStringLiteral("writeOff"), QStringLiteral("Write off"), ButtonRole::tonal, m_theme);
    m_writeOff->setButtonSize(ButtonSize::small);
    m_writeOff->setKitIcon(AppIcon::RemoveCircle);
    m_writeOff->setAccent(colours::kDanger);
    connect(m_writeOff, &QAbstractButton::clicked, this, [this] {
        if (m_onWriteOff)
            m_onWriteOff();
    });
    auto *actions = new QHBoxLayout;
    actions->addStretch(1);
    actions->addWidget(m_writeOff);
    auto *column = new QVBoxLayout(m_section);
    column->setContentsMargins(space::k14, space::k4, space::k14, space::k14);
    column->setSpacing(space::k12);
    column->addWidget(m_detail);
    column->addLayout(actions);
    // Starts with no height, so that showing the section below does not flash its full content
    // before the first animation step.
    m_section->setMaximumHeight(0);
    layout()->addWidget(m_section);
    // Shown now rather than on the layout's deferred show, so that the write-off button's
    // state is set on a section that is already there.
    m_section->show();
}

// Applies one step of the animation to the section's height limit, with separate endings for fully
// open and fully closed. Both check the selection as well as the value, because the same value can
// be passed in either direction.
void BatchTile::applyReveal(qreal reveal)
{
    if (!m_section)
        return;
    if (reveal >= 1.0 && m_inputs.selected) {
        // Open, the section takes what it needs as its rows learn their tasks.
        m_section->setMaximumHeight(QWIDGETSIZE_MAX);
        return;
    }
    if (reveal <= 0.0 && !m_inputs.selected && m_reveal->state() != QAbstractAnimation::Running) {
        // Deleting the section deletes the panel and the button inside it, so all three pointers
        // are cleared; render and open rely on that.
        delete m_section;
        m_section = nullptr;
        m_detail = nullptr;
        m_writeOff = nullptr;
        return;
    }
    // The size hint is read at each step, so content that changes on the way is followed: at 0.25,
    // a hint of 320 allows 80 pixels. On closing, this also replaces the open section's unlimited
    // height.
    m_section->setMaximumHeight(int(reveal * m_section->sizeHint().height()));
}

QString BatchTile::title() const
{
    return m_inputs.batch.barcode ? *m_inputs.batch.barcode : QStringLiteral("Batch #") + QString::number(m_inputs.number);
}

QString BatchTile::subtitle() const
{
    return QLatin1Char('#') + QString::number(m_inputs.number) + QStringLiteral(" · Received ") + dayMonthYear(m_inputs.batch.createdAt);
}

// A depleted batch returns to full strength while it is hovered or open.
bool BatchTile::isDimmed() const
{
    return isDepleted(m_inputs.batch) && !m_inputs.selected && !m_row->hovered();
}

void BatchTile::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The tile paints the background of the unfolded part, below the row. The separator comes
    // second, because this fill reaches to the bottom edge and would cover it.
    if (m_section)
        painter.fillRect(QRect(0, m_row->height(), width(), height() - m_row->height()), m_theme(colours::kPrimarySoft));
    if (!m_inputs.last)
        painter.fillRect(QRect(0, height() - 1, width(), 1), m_theme(colours::kSurfaceMuted));
}

} // namespace oz
