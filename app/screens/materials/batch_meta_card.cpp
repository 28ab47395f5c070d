/*
 * Turns the values of a batch tag into rows and shows them as a bordered card. rowsOf does the
 * choosing without touching any widget: it takes the tag, the unit and the current time and
 * returns finished texts and colours. The constructor calls it once, keeps the result, and makes
 * one painted MetaRow per entry, or hides the card when there is none. Nothing is updated
 * afterwards, so different values or a later time need a new card.
 */
#include "screens/materials/batch_meta_card.h"

#include "components/app_icon.h"
#include "components/plain_label.h"
#include "components/tinted_tile.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "screens/materials/bordered_box.h"
#include "screens/materials/material_icons.h"
#include "screens/materials/section_label.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

namespace oz {
namespace {

// Labels share this width so that the values line up: they start at 22 + 76 = 98 pixels from the
// left, whatever the label says.
constexpr int kMetaLabelWidth = 76;

// One painted line of the card: icon and label in grey, the label in a column of its own, then
// the value and its suffix.
class MetaRow final : public QWidget
{
public:
    MetaRow(BatchMetaCard::Row row, ScreenTheme theme) : m_row(std::move(row)), m_theme(std::move(theme))
    {
        setObjectName(QStringLiteral("metaRow"));
        setFixedHeight(24);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor grey = m_theme(colours::kInkFaint);
        paintLineDrawing(painter, m_row.icon, QRectF(0, (height() - 14) / 2.0, 14, 14), grey);
        painter.setFont(AppFonts::ui(12, 500));
        painter.setPen(grey);
        painter.drawText(QRectF(22, 0, kMetaLabelWidth, height()), Qt::AlignLeft | Qt::AlignVCenter, m_row.label);
        QFont valueFont = AppFonts::ui(12, 600);
        // The system's fixed font comes with its own size and weight, so both are set here to
        // match the 12-pixel semi-bold of the other values.
        if (m_row.monospaced) {
            valueFont = QFontDatabase::systemFont(QFontDatabase::FixedFont);
            valueFont.setPixelSize(12);
            valueFont.setWeight(QFont::DemiBold);
        }
        const qreal left = 22 + kMetaLabelWidth;
        // Elided with the same font it is drawn in, since another font's widths would cut it at
        // the wrong place. The value may use the whole rest of the line; the suffix gets what
        // remains.
        const QString value = QFontMetricsF(valueFont).elidedText(m_row.value, Qt::ElideRight, width() - left);
        painter.setFont(valueFont);
        painter.setPen(m_theme(m_row.colour ? m_row.colour : colours::kInkSlate));
        painter.drawText(QRectF(left, 0, width() - left, height()), Qt::AlignLeft | Qt::AlignVCenter, value);
        if (m_row.suffix.isEmpty())
            return;
        // Measured on the elided text, so the suffix follows what is really painted. The width
        // below is held at zero or more, as a long value can leave no room.
        const qreal after = left + QFontMetricsF(valueFont).horizontalAdvance(value);
        painter.setFont(AppFonts::ui(11, 500));
        painter.setPen(m_theme(m_row.colour ? m_row.colour : colours::kInkFaint));
        painter.drawText(QRectF(after, 0, std::max(0.0, width() - after), height()), Qt::AlignLeft | Qt::AlignVCenter, m_row.suffix);
    }

private:
    BatchMetaCard::Row m_row;
    ScreenTheme m_theme;
};

} // namespace

// Each value that is absent is skipped, so the result has between zero and four rows. The time is
// a parameter, which lets the expiry state be worked out for a given moment.
std::vector<BatchMetaCard::Row> BatchMetaCard::rowsOf(const BatchMeta &meta, const QString &unit, const DateTime &now)
{
    std::vector<Row> rows;
    if (meta.supplier)
        rows.push_back({.icon = materialIcons::kBuilding, .label = QStringLiteral("Supplier"), .value = *meta.supplier});
    if (meta.po)
        rows.push_back({.icon = materialIcons::kHash, .label = QStringLiteral("PO / Ref"), .value = *meta.po, .monospaced = true});
    // The unit is joined to the value: a cost of "4.20" for the unit "m" reads "4.20 / m".
    if (meta.cost)
        rows.push_back({.icon = materialIcons::kPayments, .label = QStringLiteral("Cost"), .value = *meta.cost + QStringLiteral(" / ") + unit});
    if (meta.expiry) {
        Row expiry{.icon = materialIcons::kCalendar, .label = QStringLiteral("Expiry"), .value = expiryText(*meta.expiry)};
        // The state sets the colour of the whole expiry text, and of the suffix where there is
        // one; a fresh date gets a colour but no suffix. There is no default branch, so a new
        // state needs its own case here or the row keeps the neutral colours.
        switch (expiryStateOf(*meta.expiry, now)) {
        case ExpiryState::expired:
            expiry.colour = colours::kDanger;
            expiry.suffix = QStringLiteral(" · Expired");
            break;
        case ExpiryState::expiringSoon:
            expiry.colour = colours::kWarning;
            expiry.suffix = QStringLiteral(" · Expiring soon");
            break;
        case ExpiryState::fresh:
            expiry.colour = colours::kSuccess;
            break;
        }
        rows.push_back(std::move(expiry));
    }
    return rows;
}

// The clock is read once, here, so the expiry state stays as it was when the card was made.
BatchMetaCard::BatchMetaCard(const BatchMeta &meta, const QString &unit, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_rows(rowsOf(meta, unit, DateTime::now()))
{
    setObjectName(QStringLiteral("batchMetaCard"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    if (m_rows.empty()) {
        // An explicit hide keeps the card hidden when a parent layout takes it in and shows its
        // children, and a hidden widget takes no space there. rows() is then empty.
        hide();
        return;
    }
    auto *card = new BorderedBox(QStringLiteral("batchInfo"), {.fill = colours::kSurface, .border = colours::kBorder, .radius = radius::k10}, theme);
    outer->addWidget(card);
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(space::k12, space::k10, space::k12, space::k10);
    column->setSpacing(space::k4);
    auto *head = new QHBoxLayout;
    head->setSpacing(space::k8);
    auto *tile = new TintedTile({.fill = colours::kSurfaceMuted, .radius = radius::k6, .icon = materialIcons::kBuilding, .iconColour = colours::kInkMuted, .iconSide = 12},
                                theme);
    tile->setFixedSize(22, 22);
    head->addWidget(tile);
    head->addWidget(sectionLabel(QStringLiteral("batchInfoCaption"), QStringLiteral("Batch info"), theme), 1);
    column->addLayout(head);
    for (const Row &row : m_rows)
        column->addWidget(new MetaRow(row, theme));
}

} // namespace oz
