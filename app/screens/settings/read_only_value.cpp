/*
 * Lays out a selectable label with an optional copy button and trailing widget; the label's text
 * is the one source for text() and copy().
 */
#include "screens/settings/read_only_value.h"

#include "components/plain_label.h"
#include "components/toast/app_toast.h"
#include "core/theme/theme_tokens.h"
#include "screens/settings/settings_icons.h"
#include "screens/settings/settings_notes.h"

#include <QClipboard>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>

namespace oz::settings {
namespace {

// Used as a minimum, because a wrapped value may need more height.
constexpr int kValueHeight = 34;

} // namespace

ReadOnlyValue::ReadOnlyValue(Params params, ScreenTheme theme, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("readOnlyValue"));
    setMinimumHeight(kValueHeight);
    QFont font = type::body();
    if (params.monospace) {
        // The system's fixed font brings its own size, so the point size is taken from the small
        // body style.
        font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        font.setPointSizeF(type::bodySmall().pointSizeF());
    }
    m_label = plainLabel(QStringLiteral("readOnlyText"), params.text, font, theme, colours::kInk);
    m_label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_label->setWordWrap(true);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(space::k6);
    // A copyable label gets no stretch and the spacer after the button takes it, keeping the
    // button near the text. Otherwise the label itself takes the width.
    row->addWidget(m_label, params.copyable ? 0 : 1);
    if (params.copyable)
        row->addWidget(new IconAction(icons::kCopy, QStringLiteral("Copy"), [this] { copy(); }, theme));
    row->addStretch(params.copyable ? 1 : 0);
    // Adding it to the layout makes this widget its parent, and so its owner.
    if (params.trailing)
        row->addWidget(params.trailing);
}

QString ReadOnlyValue::text() const
{
    return m_label->text();
}

void ReadOnlyValue::copy() const
{
    QGuiApplication::clipboard()->setText(text());
    AppToast::show(QStringLiteral("Copied"), ToastTone::info, {.subtitle = text()});
}

} // namespace oz::settings
