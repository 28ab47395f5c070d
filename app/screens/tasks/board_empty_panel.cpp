/*
 * Builds the panel's column once in the constructor and refills it from a BoardEmptyState on each
 * render: tile, chips and buttons are made anew, the two texts changed in place. WrapRow positions
 * the chips and buttons itself from their size hints, so a refill has to be followed by relayout.
 * Whether the entry plays is settled first, against the identity and title left by the previous
 * render; the animation then drives the content's opacity and the top margin together.
 */
#include "screens/tasks/board_empty_panel.h"

#include "components/plain_label.h"
#include "components/role_button.h"
#include "components/slim_scroll_area.h"
#include "components/tinted_tile.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "screens/tasks/board_icons.h"

#include <QEasingCurve>
#include <QFontMetricsF>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QVariantAnimation>
#include <QVBoxLayout>

namespace oz {
namespace {

constexpr int kMaxWidth = 420;

// Children placed in centred lines, `gap` apart both ways, wrapping at the row's width.
class WrapRow final : public QWidget
{
public:
    explicit WrapRow(int gap) : m_gap(gap) { setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred); }

    // Children are deleted at once, not later: place counts every direct child as part of the row,
    // so one still awaiting deletion would keep its room beside the new ones.
    void clear()
    {
        for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            delete child;
    }
    // New children stand in their places at once: no resize may follow them.
    void relayout()
    {
        place(width(), true);
        updateGeometry();
    }
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override { return place(width, false); }
    [[nodiscard]] QSize sizeHint() const override { return {kMaxWidth, place(kMaxWidth, false)}; }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QWidget::resizeEvent(event);
        place(width(), true);
    }

private:
    // Fills lines from the children's size hints and returns the height used; with `move` it also
    // sets their geometry. At width 420 and gap 6, chips 200, 150 and 100 wide and 24 high give a
    // first line of 200 + 6 + 150 = 356, starting at x = (420 - 356) / 2 = 32; the third would
    // make it 462, so it goes to y = 30 at x = 160, and the result is 54.
    int place(int width, bool move) const
    {
        const QList<QWidget *> children = findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        int y = 0, lineHeight = 0;
        std::vector<QWidget *> line;
        int lineWidth = 0;
        const auto flush = [&] {
            int x = (width - lineWidth) / 2;
            for (QWidget *child : line) {
                if (move)
                    child->setGeometry(x, y, child->sizeHint().width(), child->sizeHint().height());
                x += child->sizeHint().width() + m_gap;
            }
            y += lineHeight + m_gap;
            line.clear();
            lineWidth = lineHeight = 0;
        };
        for (QWidget *child : children) {
            const QSize size = child->sizeHint();
            // An empty line takes its first child however wide, so a child wider than the row gets
            // a line to itself with no blank line before it.
            if (!line.empty() && lineWidth + m_gap + size.width() > width)
                flush();
            lineWidth += (line.empty() ? 0 : m_gap) + size.width();
            lineHeight = std::max(lineHeight, size.height());
            line.push_back(child);
        }
        if (!line.empty())
            flush();
        // Every flush adds a gap after its line, so the last one comes off; with no children the
        // max turns -gap into 0.
        return std::max(0, y - m_gap);
    }

    int m_gap;
};

// A small white pill with a thin grey outline: a filter mark and the label.
class FilterChip final : public QWidget
{
public:
    FilterChip(QString label, const ScreenTheme &theme) : m_label(std::move(label)), m_theme(theme)
    {
        setObjectName(QStringLiteral("boardEmptyChip"));
    }
    [[nodiscard]] QSize sizeHint() const override
    {
        // 10 of margin, 11 of mark and 5 of gap put the text at 26, where paintEvent draws it. The
        // final 1 makes up for the fraction int cuts off: a label 50.6 wide needs 86.6 and gets
        // 87.
        return {int(10 + 11 + 5 + QFontMetricsF(AppFonts::ui(11.5, 500)).horizontalAdvance(m_label) + 10 + 1), 24};
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(m_theme(colours::kBorder), 1));
        painter.setBrush(m_theme(colours::kSurface));
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), height() / 2.0, height() / 2.0);
        paintLineDrawing(painter, boardIcons::kFilter, QRectF(10, height() / 2.0 - 5.5, 11, 11), m_theme(0xFF94A3B8));
        painter.setFont(AppFonts::ui(11.5, 500));
        painter.setPen(m_theme(0xFF475569));
        painter.drawText(QRectF(26, 0, width() - 26, height()), Qt::AlignVCenter | Qt::AlignLeft, m_label);
    }

private:
    QString m_label;
    ScreenTheme m_theme;
};

} // namespace

BoardEmptyPanel::BoardEmptyPanel(ScreenTheme theme, QWidget *parent)
    : QWidget(parent), m_theme(std::move(theme)), m_content(new QWidget), m_fade(new QGraphicsOpacityEffect(this)), m_entry(new QVariantAnimation(this)),
      m_title(plainLabel(QStringLiteral("boardEmptyTitle"), {}, AppFonts::ui(15, 600), m_theme, 0xFF1E293B)),
      m_message(plainParagraph(QStringLiteral("boardEmptyMessage"), {}, AppFonts::ui(13, 400), m_theme, 0xFF64748B)), m_chips(new WrapRow(6)),
      m_buttons(new WrapRow(8))
{
    setObjectName(QStringLiteral("boardEmptyPanel"));
    m_title->setAlignment(Qt::AlignHCenter);
    m_title->setWordWrap(true);
    m_message->setAlignment(Qt::AlignHCenter);
    m_content->setMaximumWidth(kMaxWidth);
    m_content->setGraphicsEffect(m_fade);
    auto *column = new QVBoxLayout(m_content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_tile = new QWidget;
    m_tile->setFixedSize(52, 52);
    column->addWidget(m_tile, 0, Qt::AlignHCenter);
    column->addSpacing(16);
    column->addWidget(m_title);
    column->addSpacing(6);
    column->addWidget(m_message);
    column->addSpacing(14);
    column->addWidget(m_chips);
    column->addSpacing(18);
    column->addWidget(m_buttons);

    auto *centred = new QWidget;
    auto *middle = new QVBoxLayout(centred);
    middle->setContentsMargins(24, 24, 24, 24);
    middle->addStretch(1);
    // Centred by stretches rather than by an alignment: an aligned item is asked its height for
    // the whole width, so the wrapped message would get the height of one line at 420 points.
    auto *across = new QHBoxLayout;
    across->setContentsMargins(0, 0, 0, 0);
    across->addStretch(1);
    across->addWidget(m_content, 1);
    across->addStretch(1);
    middle->addLayout(across);
    middle->addStretch(1);
    auto *scroll = new QScrollArea;
    scroll->setWidget(centred);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    seeThroughScrollArea(scroll);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);

    m_entry->setDuration(kEntryMs);
    m_entry->setEasingCurve(QEasingCurve::OutCubic);
    m_entry->setStartValue(0.0);
    m_entry->setEndValue(1.0);
    // The content is centred between equal stretches, so extra top margin moves it by only half as
    // much, hence the factor 2: at 0 the margin is 40 and the content 8 lower, at 0.5 it is 32 and
    // 4 lower, at 1 the plain 24.
    connect(m_entry, &QVariantAnimation::valueChanged, this, [this, middle](const QVariant &value) {
        const qreal shown = value.toReal();
        m_fade->setOpacity(shown);
        // Rising from 8 points lower.
        middle->setContentsMargins(24, 24 + int(8 * (1 - shown) * 2), 24, 24);
    });
}

// Has to run before the host shows a hidden panel: once it is visible, an unchanged identity and
// title no longer count as a new case. The title is compared as well because one identity covers
// several titles, such as those naming different projects.
void BoardEmptyPanel::render(const BoardEmptyState &state, const std::function<void(BoardEmptyAction::Kind)> &run)
{
    // Coming back in place of the lanes is a new case too, even the one shown before.
    const bool another = isHidden() || state.identity != m_identity || state.title != m_title->text();
    m_identity = state.identity;
    auto *layout = static_cast<QVBoxLayout *>(m_content->layout());
    auto *tile = new TintedTile({.fill = state.tint, .radius = 14, .icon = state.icon, .iconColour = state.accent, .iconSide = 24}, m_theme);
    tile->setFixedSize(52, 52);
    layout->replaceWidget(m_tile, tile);
    delete m_tile;
    m_tile = tile;
    m_title->setText(state.title);
    setSpacedText(m_message, state.message, 1.45);
    auto *chips = static_cast<WrapRow *>(m_chips);
    chips->clear();
    for (const QString &label : state.chips)
        (new FilterChip(label, m_theme))->setParent(chips);
    chips->setVisible(!state.chips.isEmpty());
    auto *buttons = static_cast<WrapRow *>(m_buttons);
    buttons->clear();
    for (const BoardEmptyAction &action : state.actions) {
        auto *button = new RoleButton(QStringLiteral("boardEmptyAction"), action.label, action.primary ? ButtonRole::primary : ButtonRole::outlined, m_theme);
        button->setKitIcon(action.icon);
        button->setParent(buttons);
        // `run` is copied into the connection because the caller's reference may be gone by the
        // time of a click. The connection ends with its button, so renders don't pile them up.
        connect(button, &QAbstractButton::clicked, this, [run, kind = action.kind] {
            if (run)
                run(kind);
        });
    }
    buttons->setVisible(!state.actions.empty());
    // A child given to a parent already on show stays hidden until it is shown itself, so each is
    // shown here, once it has its place.
    for (QWidget *row : {m_chips, m_buttons}) {
        static_cast<WrapRow *>(row)->relayout();
        for (QWidget *child : row->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            child->show();
    }
    if (another) {
        ++m_entries;
        // Starting a running animation does nothing, so it is stopped first to play from the
        // beginning.
        m_entry->stop();
        m_entry->start();
    }
}

} // namespace oz
