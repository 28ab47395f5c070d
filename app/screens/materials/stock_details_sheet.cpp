/*
 * Builds the sheet once, from top to bottom, in the constructor; afterwards only the row values
 * change. addRow gives each row both a value label and a loading bar, shows one of them and keeps
 * the pair under the row's key, so that setValue can swap them when a looked-up value arrives. The
 * sheet takes its width from its parent and works out its height from the layout, and it closes
 * through the navigator it is shown in.
 */
#include "screens/materials/stock_details_sheet.h"

#include "components/plain_label.h"
#include "components/product_barcode.h"
#include "components/role_button.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "screens/materials/inline_skeleton_bar.h"

#include <toolkit/navigation/navigator.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace oz {

namespace {

constexpr int kDetailLabelWidth = 100;

} // namespace

StockDetailsSheet::StockDetailsSheet(Params params, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_theme(std::move(theme))
{
    setObjectName(QStringLiteral("stockDetailsSheet"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(space::k24, space::k12, space::k24, space::k24);
    column->setSpacing(0);
    auto *handle = new QWidget;
    handle->setFixedSize(40, 4);
    handle->setObjectName(QStringLiteral("dragHandle"));
    handle->setAttribute(Qt::WA_StyledBackground);
    handle->setStyleSheet(QStringLiteral("#dragHandle { background: %1; border-radius: 2px; }").arg(m_theme(colours::kBorderStrong).name()));
    column->addWidget(handle, 0, Qt::AlignHCenter);
    column->addSpacing(space::k16);
    column->addWidget(plainLineLabel(QStringLiteral("sheetTitle"), params.title, AppFonts::ui(18, 700), m_theme, colours::kInk));
    column->addSpacing(space::k16);
    // Without a barcode m_label stays null, and the export callback below is then handed a null
    // pointer.
    if (params.barcode) {
        m_label = new ProductBarcode(*params.barcode);
        m_label->setFont(type::body());
        column->addWidget(m_label);
        column->addSpacing(space::k16);
    }
    for (const Row &row : params.rows)
        addRow(column, row);
    if (params.onExport) {
        m_export = new RoleButton(QStringLiteral("exportBarcodeButton"), QStringLiteral("Barcode"), ButtonRole::outlined, m_theme);
        // The callback is copied because params ends with the constructor. It receives the label
        // as a QPointer, which turns null if the label is destroyed while an export is still going
        // on.
        connect(m_export, &QAbstractButton::clicked, this, [this, onExport = params.onExport] { onExport(this, m_label); });
        column->addWidget(m_export, 0, Qt::AlignRight);
        column->addSpacing(space::k16);
    }
    for (const Row &row : params.rowsAfterExport)
        addRow(column, row);
    auto *close = new RoleButton(QStringLiteral("closeButton"), QStringLiteral("Close"), ButtonRole::primary, m_theme);
    close->setButtonSize(ButtonSize::large);
    connect(close, &QAbstractButton::clicked, this, [this] {
        // Outside a navigator the button does nothing.
        if (tk::Navigator *navigator = tk::Navigator::of(this))
            navigator->popIfTop(this);
    });
    column->addSpacing(space::k8);
    column->addWidget(close);
}

// Adds one line to the column and records it in m_rows. The record only points at the widgets; the
// sheet owns them through its layout.
void StockDetailsSheet::addRow(QVBoxLayout *column, const Row &row)
{
    auto *line = new QHBoxLayout;
    line->setSpacing(space::k12);
    QLabel *caption = plainLineLabel(QStringLiteral("caption_") + row.key, row.label, type::bodySmall(), m_theme, colours::kInkMuted);
    caption->setFixedWidth(kDetailLabelWidth);
    line->addWidget(caption, 0, Qt::AlignTop);
    QLabel *value = plainParagraph(QStringLiteral("value_") + row.key, row.value.value_or(QString()), AppFonts::ui(14, 500),
                                   m_theme, colours::kInk);
    line->addWidget(value, 1);
    auto *loading = new InlineSkeletonBar(70, 15, 4, PulseBox::kHalfPeriod, m_theme);
    line->addWidget(loading, 0, Qt::AlignTop);
    // Decided by whether there is a value, not by its text: an empty string counts as loaded and
    // shows a blank label, not the bar.
    value->setVisible(row.value.has_value());
    loading->setVisible(!row.value);
    column->addLayout(line);
    column->addSpacing(space::k16);
    m_rows.push_back({row.key, value, loading});
}

void StockDetailsSheet::setValue(const QString &key, const QString &value)
{
    for (Shown &row : m_rows) {
        // The loop goes on after a match, so rows sharing a key are all filled. An unknown key
        // changes no row.
        if (row.key != key)
            continue;
        row.value->setText(value);
        row.value->show();
        row.loading->hide();
    }
    // A longer text may wrap onto more lines, so whatever lays out the sheet has to ask for its
    // height again.
    updateGeometry();
}

QSize StockDetailsSheet::sizeHint() const
{
    // The height depends on the width because the values can wrap, so the width is settled first;
    // 390 stands in while there is no parent.
    const int width = parentWidget() ? parentWidget()->width() : 390;
    return {width, layout()->hasHeightForWidth() ? layout()->heightForWidth(width) : layout()->sizeHint().height()};
}

void StockDetailsSheet::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal corner = radius::k20;
    QPainterPath sheet;
    // The shape reaches one corner radius below the widget, where its lower rounded corners are
    // clipped away. With a radius of 20, a sheet 300 tall gets a shape 320 tall, whose lower
    // curves begin just at the visible edge, so the bottom stays square.
    sheet.addRoundedRect(QRectF(rect()).adjusted(0, 0, 0, corner), corner, corner);
    painter.fillPath(sheet, m_theme(colours::kSurface));
}

} // namespace oz
