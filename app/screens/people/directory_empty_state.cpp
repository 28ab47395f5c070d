/*
 * Builds a centred column of icon, title, line and one button for a list with nothing to show. The
 * filtered flag picks them all together: the filtered texts, a filter drawing and a button that
 * clears the filters, or else the list's own texts and icon with a button for its action. The
 * choice is made in the constructor and stays, so going from one state to the other takes a new
 * widget.
 */
#include "screens/people/directory_empty_state.h"

#include "components/role_button.h"
#include "screens/people/directory_icons.h"
#include "screens/people/people_tokens.h"
#include "screens/people/primary_button.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace oz::people {
namespace {

constexpr int kEmptyIconSide = 40;

// The state's icon on a pale slate disc.
class EmptyStateIcon final : public QWidget
{
public:
    EmptyStateIcon(bool filtered, AppIcon icon, ScreenTheme theme) : m_filtered(filtered), m_icon(icon), m_theme(std::move(theme))
    {
        // The disc is 40 + 24 = 64 across; paintEvent takes 12 off each side and is back at a
        // square of 40 for the icon, so these numbers go together.
        setFixedSize(kEmptyIconSide + 24, kEmptyIconSide + 24);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const T t(m_theme);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(t.slate100());
        painter.drawEllipse(QRectF(rect()));
        const QRectF icon = QRectF(rect()).adjusted(12, 12, -12, -12);
        // The icon handed in plays no part in the filtered state, which has its own line drawing.
        if (m_filtered)
            paintLineDrawing(painter, directoryIcons::kFilterOff, icon, t.slate400());
        else
            paintAppIcon(painter, m_icon, icon, t.slate400());
    }

private:
    bool m_filtered;
    AppIcon m_icon;
    ScreenTheme m_theme;
};

QLabel *emptyStateText(const QString &text, int pixelSize, QFont::Weight weight, const QColor &colour, const char *name)
{
    auto *label = new QLabel(text);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignCenter);
    // Changes a copy of the label's font, so the family and everything but size and weight stay as
    // they were.
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

} // namespace

// Takes both callbacks but wires up just the one its state needs; the other is dropped with the
// arguments.
DirectoryEmptyState::DirectoryEmptyState(bool filtered, const DirectoryEmptyTexts &texts, std::function<void()> clearFilters,
                                         std::function<void()> act, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_filtered(filtered)
{
    setObjectName(QStringLiteral("directoryEmptyState"));
    const T t(theme);
    auto *column = new QVBoxLayout(this);
    column->setSpacing(8);
    // This stretch and its equal at the end hold the column in the middle of the height.
    column->addStretch(1);
    column->addWidget(new EmptyStateIcon(filtered, texts.icon, theme), 0, Qt::AlignHCenter);
    // Comes on top of the column's spacing: 8 + 6 = 14 between icon and title, and further down 8
    // + 8 = 16 between line and button.
    column->addSpacing(6);
    column->addWidget(emptyStateText(filtered ? texts.filteredTitle : texts.emptyTitle, 16, QFont::DemiBold, t.ink(), "emptyTitle"));
    column->addWidget(emptyStateText(filtered ? texts.filteredLine : texts.emptyLine, 13, QFont::Normal, t.slate500(), "emptyLine"));
    column->addSpacing(8);
    QAbstractButton *action = nullptr;
    if (filtered) {
        auto *clear = new RoleButton(QStringLiteral("clearFilters"), QStringLiteral("Clear filters"), ButtonRole::text, theme);
        // The button is also the connection's context, so the handler and the callback it holds go
        // when the button does. With an empty callback the tap does nothing.
        QObject::connect(clear, &QAbstractButton::clicked, clear, [clearFilters = std::move(clearFilters)] {
            if (clearFilters)
                clearFilters();
        });
        action = clear;
    } else {
        action = primaryButton({.objectName = QStringLiteral("emptyAction"), .icon = AppIcon::Plus, .label = texts.actionLabel,
                                .onTap = std::move(act), .compact = true},
                               theme);
    }
    // The alignment lets the button keep its own width instead of being stretched across the
    // column.
    column->addWidget(action, 0, Qt::AlignHCenter);
    column->addStretch(1);
}

} // namespace oz::people
