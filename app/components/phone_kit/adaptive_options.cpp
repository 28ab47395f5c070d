#include "components/phone_kit/adaptive_options.h"

#include "components/confirm_dialog.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"

#include <toolkit/layout/layout.h>
#include <toolkit/navigation/navigator.h>
#include <toolkit/navigation/typed_routes.h>

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <stdexcept>

namespace oz {
namespace {

// The rounded white group of the title and the actions, and the Cancel button below it.
class OptionsSheet final : public QWidget
{
public:
    OptionsSheet(const QString &title, const std::vector<OptionsSheetRow> &rows, ScreenTheme theme) : m_theme(std::move(theme))
    {
        setObjectName(QStringLiteral("optionsSheet"));
        auto *group = new QWidget;
        group->setObjectName(QStringLiteral("optionsGroup"));
        group->setStyleSheet(QStringLiteral("#optionsGroup{background:%1;border-radius:14px;}").arg(m_theme(colours::kSurface).name()));
        auto *column = new QVBoxLayout(group);
        column->setContentsMargins(0, 12, 0, 0);
        column->setSpacing(0);
        auto *heading = new QLabel(title);
        heading->setObjectName(QStringLiteral("optionsTitle"));
        heading->setTextFormat(Qt::PlainText);
        heading->setAlignment(Qt::AlignCenter);
        heading->setFont(AppFonts::ui(13, 600));
        heading->setStyleSheet(QStringLiteral("color:%1;padding-bottom:10px;").arg(m_theme(colours::phone::kSecondaryInk).name()));
        column->addWidget(heading);
        for (std::size_t i = 0; i < rows.size(); ++i)
            column->addWidget(actionButton(rows[i], static_cast<int>(i)));
        auto *cancel = new QPushButton(QStringLiteral("Cancel"));
        cancel->setObjectName(QStringLiteral("optionsCancel"));
        cancel->setDefault(true);
        cancel->setFont(AppFonts::ui(17, 600));
        cancel->setCursor(Qt::PointingHandCursor);
        cancel->setMinimumHeight(56);
        cancel->setStyleSheet(QStringLiteral("QPushButton{background:%1;color:%2;border:none;border-radius:14px;}")
                                  .arg(m_theme(colours::kSurface).name(), m_theme(colours::kPrimary).name()));
        connect(cancel, &QPushButton::clicked, this, [this] { finish({}); });
        using namespace tk::layout;
        Column{group, Space{8}, cancel}.attachTo(this);
        layout()->setContentsMargins(10, 10, 10, 16);
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() == Qt::Key_Escape)
            finish({});
        else
            QWidget::keyPressEvent(event);
    }

private:
    QPushButton *actionButton(const OptionsSheetRow &row, int index)
    {
        // Colour dot first, else the icon; the check mark marks the current choice.
        QString text = row.colour ? QStringLiteral("●  ") : row.icon.isEmpty() ? QString() : row.icon + QStringLiteral("  ");
        text += row.label;
        if (row.selected)
            text += QStringLiteral("  ✓");
        auto *button = new QPushButton(text);
        button->setObjectName(QStringLiteral("optionAction"));
        button->setProperty("optionLabel", row.label);
        button->setFont(AppFonts::ui(17, row.selected ? 600 : 400));
        button->setCursor(Qt::PointingHandCursor);
        button->setMinimumHeight(52);
        const QColor ink = row.colour ? *row.colour : m_theme(colours::kPrimary);
        button->setStyleSheet(QStringLiteral("QPushButton{background:transparent;color:%1;border:none;border-top:1px solid %2;}"
                                             "QPushButton:hover{background:%3;}")
                                  .arg(ink.name(), m_theme(colours::phone::kSeparator).name(), m_theme(colours::phone::kGroupedPage).name()));
        connect(button, &QPushButton::clicked, this, [this, index] { finish(index); });
        return button;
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

    ScreenTheme m_theme;
};

} // namespace

tk::Future<std::optional<int>> showOptionsSheet(const QWidget *context, const QString &title,
                                                const std::vector<OptionsSheetRow> &rows, ScreenTheme theme)
{
    tk::Navigator *navigator = tk::Navigator::of(context);
    if (!navigator)
        throw std::logic_error("showOptionsSheet: the context is in no navigator");
    auto *sheet = new OptionsSheet(title, rows, std::move(theme));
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
    return theme(colours::phone::kGroupedPage);
}

} // namespace oz
