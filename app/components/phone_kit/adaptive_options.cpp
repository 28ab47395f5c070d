#include "components/phone_kit/adaptive_options.h"

#include "components/confirm_dialog.h"
#include "components/form_kit/hover_flag.h"
#include "components/haptics.h"
#include "components/phone_kit/mobile_tokens.h"
#include "components/phone_kit/phone_icons.h"
#include "components/phone_kit/phone_look.h"
#include "components/plain_label.h"
#include "core/theme/app_fonts.h"

#include <toolkit/layout/layout.h>
#include <toolkit/navigation/navigator.h>
#include <toolkit/navigation/typed_routes.h>

#include <QAbstractButton>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include <stdexcept>

namespace oz {
namespace {

constexpr int kDotSide = 10;
constexpr int kOptionIconSide = 20;
constexpr int kCheckSide = 20;
constexpr int kAppleRowHeight = 56;
constexpr int kMaterialRowHeight = 48;
constexpr int kMaterialRowPadding = 24;
constexpr qreal kMaterialMaxShare = 0.7;
// A Material sheet dragged down by this share of its height closes.
constexpr qreal kDragCloseShare = 0.25;

// One option of the sheet, or the Apple look's "Cancel": the dot or icon, the label (semi-bold
// for the current choice) and its check mark; centred in the Apple look, from the start in the
// Material look.
class OptionRow final : public QAbstractButton
{
public:
    OptionRow(const OptionsSheetRow &row, PhoneLook look, ScreenTheme theme, bool cancel = false)
        : m_row(row), m_look(look), m_theme(std::move(theme)), m_cancel(cancel), m_hover(this)
    {
        setObjectName(cancel ? QStringLiteral("optionsCancel") : QStringLiteral("optionAction"));
        setProperty("optionLabel", row.label);
        setProperty("optionLead", showsDot() ? QStringLiteral("dot") : showsIcon() ? QStringLiteral("icon") : QString());
        setProperty("optionSelected", row.selected);
        setAccessibleName(row.label);
        setCursor(Qt::PointingHandCursor);
        setFixedHeight(look == PhoneLook::apple ? kAppleRowHeight : kMaterialRowHeight);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

    [[nodiscard]] bool showsDot() const { return m_row.colour.has_value(); }
    [[nodiscard]] bool showsIcon() const { return !showsDot() && !m_row.icon.isEmpty(); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const bool apple = m_look == PhoneLook::apple;
        if (isDown() || m_hover.isOn())
            painter.fillRect(rect(), m_theme(apple ? MobileTokens::groupedBg : colours::kSurfaceMuted));
        if (apple && !m_cancel)
            painter.fillRect(QRectF(0, 0, width(), 0.5), m_theme(colours::phone::kSeparator));
        const QFont font = apple ? AppFonts::ui(17, m_row.selected || m_cancel ? 600 : 400) : AppFonts::ui(16, m_row.selected ? 600 : 400);
        const QFontMetrics metrics(font);
        const int lead = showsDot() ? kDotSide + space::k10 : showsIcon() ? kOptionIconSide + space::k10 : 0;
        const int check = apple && m_row.selected ? space::k8 + kCheckSide : 0;
        const int room = width() - 2 * (apple ? space::k16 : kMaterialRowPadding) - lead - check - (apple ? 0 : kCheckSide + space::k8);
        const QString label = metrics.elidedText(m_row.label, Qt::ElideRight, std::max(0, room));
        const int content = lead + metrics.horizontalAdvance(label) + check;
        qreal left = apple ? (width() - content) / 2.0 : kMaterialRowPadding;
        const qreal mid = height() / 2.0;
        const QColor ink = m_theme(apple ? MobileTokens::accent : MobileTokens::ink);
        if (showsDot()) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(m_theme.tone(*m_row.colour));
            painter.drawEllipse(QRectF(left, mid - kDotSide / 2.0, kDotSide, kDotSide));
        } else if (showsIcon()) {
            painter.setPen(ink);
            painter.setFont(AppFonts::ui(kOptionIconSide - 4, 400));
            painter.drawText(QRectF(left, mid - kOptionIconSide / 2.0, kOptionIconSide, kOptionIconSide), Qt::AlignCenter, m_row.icon);
        }
        left += lead;
        painter.setPen(ink);
        painter.setFont(font);
        painter.drawText(QRectF(left, 0, metrics.horizontalAdvance(label) + 1, height()), Qt::AlignLeft | Qt::AlignVCenter, label);
        if (!m_row.selected)
            return;
        const qreal checkLeft = apple ? left + metrics.horizontalAdvance(label) + space::k8 : width() - kMaterialRowPadding - kCheckSide;
        paintLineDrawing(painter, phoneIcons::kCheck, QRectF(checkLeft, mid - kCheckSide / 2.0, kCheckSide, kCheckSide),
                         m_theme(MobileTokens::accent));
    }

private:
    OptionsSheetRow m_row;
    PhoneLook m_look;
    ScreenTheme m_theme;
    bool m_cancel;
    HoverFlag m_hover;
};

// The sheet in either look; it closes its popup route with the chosen row's index.
class OptionsSheet final : public QWidget
{
public:
    OptionsSheet(const QString &title, const std::vector<OptionsSheetRow> &rows, int windowHeight, ScreenTheme theme)
        : m_theme(std::move(theme)), m_look(phoneLook())
    {
        setObjectName(QStringLiteral("optionsSheet"));
        setFocusPolicy(Qt::StrongFocus);
        if (m_look == PhoneLook::apple)
            buildApple(title, rows);
        else
            buildMaterial(title, rows, windowHeight);
    }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() == Qt::Key_Escape)
            finish({});
        else
            QWidget::keyPressEvent(event);
    }

    void paintEvent(QPaintEvent *) override
    {
        if (m_look == PhoneLook::apple)
            return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_theme(colours::kSurface));
        const QRectF sheet = QRectF(rect()).translated(0, m_drag);
        painter.drawRoundedRect(sheet.adjusted(0, 0, 0, radius::k20), radius::k20, radius::k20);
        painter.setBrush(m_theme(colours::kBorderStrong));
        painter.drawRoundedRect(QRectF(width() / 2.0 - 16, sheet.top() + 10, 32, 4), 2, 2);
    }

    void mousePressEvent(QMouseEvent *event) override { m_dragStart = event->position().y(); }
    void mouseMoveEvent(QMouseEvent *event) override
    {
        if (m_look == PhoneLook::material && m_dragStart) {
            m_drag = std::max(0.0, event->position().y() - *m_dragStart);
            update();
        }
    }
    void mouseReleaseEvent(QMouseEvent *) override
    {
        const bool close = m_drag > height() * kDragCloseShare;
        m_dragStart.reset();
        m_drag = 0;
        update();
        if (close)
            finish({});
    }

private:
    OptionRow *row(const OptionsSheetRow &option, int index)
    {
        auto *button = new OptionRow(option, m_look, m_theme);
        connect(button, &QAbstractButton::clicked, this, [this, index] { finish(index); });
        return button;
    }

    void buildApple(const QString &title, const std::vector<OptionsSheetRow> &rows)
    {
        auto *group = new GroupGround(m_theme);
        auto *column = new QVBoxLayout(group);
        column->setContentsMargins(0, space::k12, 0, 0);
        column->setSpacing(0);
        QLabel *caption = plainLabel(QStringLiteral("optionsTitle"), title, AppFonts::ui(13, 600), m_theme, MobileTokens::systemGrey);
        caption->setWordWrap(true);
        caption->setContentsMargins(space::k16, 0, space::k16, space::k10);
        column->addWidget(caption);
        for (std::size_t i = 0; i < rows.size(); ++i)
            column->addWidget(row(rows[i], static_cast<int>(i)));
        auto *cancelGround = new GroupGround(m_theme);
        auto *cancel = new OptionRow({.label = QStringLiteral("Cancel")}, m_look, m_theme, true);
        connect(cancel, &QAbstractButton::clicked, this, [this] { finish({}); });
        using namespace tk::layout;
        Column{cancel}.attachTo(cancelGround);
        cancelGround->layout()->setContentsMargins(0, 0, 0, 0);
        Column{group, Space{space::k8}, cancelGround}.attachTo(this);
        layout()->setContentsMargins(space::k10, space::k10, space::k10, space::k16);
    }

    void buildMaterial(const QString &title, const std::vector<OptionsSheetRow> &rows, int windowHeight)
    {
        auto *list = new QWidget;
        auto *column = new QVBoxLayout(list);
        column->setContentsMargins(0, 0, 0, space::k16);
        column->setSpacing(0);
        QLabel *caption = plainParagraph(QStringLiteral("optionsTitle"), title, AppFonts::ui(16, 500), m_theme, MobileTokens::ink);
        caption->setContentsMargins(kMaterialRowPadding, 0, kMaterialRowPadding, space::k8);
        column->addWidget(caption);
        for (std::size_t i = 0; i < rows.size(); ++i)
            column->addWidget(row(rows[i], static_cast<int>(i)));
        auto *scroll = new QScrollArea;
        scroll->setObjectName(QStringLiteral("optionsScroll"));
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->viewport()->setAutoFillBackground(false);
        scroll->setWidget(list);
        list->setAutoFillBackground(false);
        // At most 70 % of the window; the list scrolls when longer.
        const int handle = space::k28;
        scroll->setMaximumHeight(std::max(0, int(windowHeight * kMaterialMaxShare) - handle));
        scroll->setMinimumHeight(std::min(list->sizeHint().height(), scroll->maximumHeight()));
        auto *outer = new QVBoxLayout(this);
        outer->setContentsMargins(0, handle, 0, 0);
        outer->addWidget(scroll);
    }

    void finish(std::optional<int> index)
    {
        if (tk::Navigator *navigator = tk::Navigator::of(this)) {
            if (index)
                navigator->pop(*index);
            else
                navigator->pop();
        }
    }

    // The rounded white ground of the Apple sheet's groups.
    class GroupGround final : public QWidget
    {
    public:
        explicit GroupGround(ScreenTheme theme) : m_ground(std::move(theme)) { setObjectName(QStringLiteral("optionsGroup")); }

    protected:
        void paintEvent(QPaintEvent *) override
        {
            QPainter painter(this);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(m_ground(colours::kSurface));
            painter.drawRoundedRect(QRectF(rect()), radius::k14, radius::k14);
        }

    private:
        ScreenTheme m_ground;
    };

    ScreenTheme m_theme;
    PhoneLook m_look;
    std::optional<qreal> m_dragStart;
    qreal m_drag = 0;
};

} // namespace

tk::Future<std::optional<int>> showOptionsSheet(const QWidget *context, const QString &title,
                                                const std::vector<OptionsSheetRow> &rows, ScreenTheme theme)
{
    tk::Navigator *navigator = tk::Navigator::of(context);
    if (!navigator)
        throw std::logic_error("showOptionsSheet: the context is in no navigator");
    Haptics::selectionClick();
    auto *sheet = new OptionsSheet(title, rows, navigator->height(), std::move(theme));
    auto shown = navigator->showBottomSheet(sheet, {.name = QStringLiteral("optionsSheet")});
    sheet->setFocus();
    return tk::typedResult<int>(std::move(shown));
}

tk::Future<bool> showAdaptiveConfirm(const QWidget *context, const QString &title, const QString &message, const QString &confirmLabel)
{
    return confirm(context, {.title = title, .message = message, .confirmLabel = confirmLabel, .destructive = true});
}

QColor mobileDetailBackground(const ScreenTheme &theme)
{
    return theme(isAppleLook() ? MobileTokens::groupedBg : MobileTokens::slate50);
}

} // namespace oz
