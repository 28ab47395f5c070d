/*
 * Builds a single centred column once, in the constructor, and afterwards changes only its
 * message. The message label sizes itself from its text, so setMessage also has the layout ask for
 * that size again. A press of the button goes to the callback given at construction, which decides
 * what retrying means.
 */
#include "screens/tasks/task_error_view.h"

#include "components/keep_toned.h"
#include "components/plain_label.h"
#include "components/role_button.h"
#include "components/tinted_tile.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "screens/tasks/task_list_icons.h"

#include <QLabel>
#include <QVBoxLayout>

namespace oz {
namespace {

constexpr int kErrorTile = 56;
constexpr int kMessageWidth = 420;

// The error's text in centred lines of at most 420 points: as wide as its text up to that, and
// as high as its lines at that width, so that a centring layout gives it room for every line.
class MessageLabel final : public QLabel
{
public:
    explicit MessageLabel(const ScreenTheme &theme)
    {
        setObjectName(QStringLiteral("taskErrorMessage"));
        setTextFormat(Qt::PlainText);
        setWordWrap(true);
        setAlignment(Qt::AlignHCenter);
        setFont(type::body());
        keepStyleSheet(this, [theme] { return plainTextStyle(theme(colours::kInkMuted)); });
    }

    [[nodiscard]] QSize sizeHint() const override
    {
        // The 2 extra points leave slack beside the measured text. Text measuring 200 gives a
        // width of 202; text measuring 900 gives 420, and the height then follows from the lines
        // it wraps to.
        const int width = std::min(kMessageWidth, fontMetrics().horizontalAdvance(text()) + 2);
        return {width, heightForWidth(width)};
    }
    // The width may shrink to nothing, but the height asked for stays that of the lines at the
    // hinted width.
    [[nodiscard]] QSize minimumSizeHint() const override { return {0, sizeHint().height()}; }
};

} // namespace

TaskErrorView::TaskErrorView(std::function<void()> onRetry, ScreenTheme theme, QWidget *parent)
    : QWidget(parent), m_theme(std::move(theme)),
      m_message(new MessageLabel(m_theme)),
      m_retry(new RoleButton(QStringLiteral("taskRetry"), QStringLiteral("Retry"), ButtonRole::primary, m_theme))
{
    setObjectName(QStringLiteral("taskErrorView"));
    m_retry->setKitIcon(FormIcon::Refresh);
    // The callback may be empty: calling an empty std::function would throw
    // std::bad_function_call.
    connect(m_retry, &QAbstractButton::clicked, this, [onRetry = std::move(onRetry)] {
        if (onRetry)
            onRetry();
    });
    auto *column = new QVBoxLayout(this);
    column->setSpacing(space::k12);
    // This stretch and the equal one at the end share the spare height, which keeps the group in
    // the middle.
    column->addStretch(1);
    // The red error icon on its light red tile.
    auto *tile = new TintedTile({.fill = colours::kDangerTint, .radius = radius::k14, .icon = taskListIcons::kError,
                                 .iconColour = colours::kDanger, .iconSide = kErrorTile - 2 * space::k14},
                                m_theme);
    tile->setFixedSize(kErrorTile, kErrorTile);
    column->addWidget(tile, 0, Qt::AlignHCenter);
    column->addWidget(plainLabel(QStringLiteral("taskErrorTitle"), kTitle, AppFonts::ui(16, 700), m_theme, colours::kInk), 0, Qt::AlignHCenter);
    column->addWidget(m_message, 0, Qt::AlignHCenter);
    column->addSpacing(space::k4);
    column->addWidget(m_retry, 0, Qt::AlignHCenter);
    column->addStretch(1);
}

void TaskErrorView::setMessage(const QString &message)
{
    m_message->setText(message);
    m_message->updateGeometry();
}

} // namespace oz
