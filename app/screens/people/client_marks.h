#pragma once
// The marks that say which client a view shows, painted the same in a widget of their own (the
// panel, the phone page, the sheet) and inside a painted row or card: the company's avatar (a
// square rounded 0.28 of its side, the company's colour at 15 % with its initials in that
// colour; grey for a company without one) and the status badge (a pill with a dot and "Active"
// or "Inactive").
#include "components/screen_theme.h"
#include "core/models/company.h"

#include <QRectF>
#include <QSizeF>
#include <QWidget>

class QPainter;

namespace oz::people {

// The colour of a company without one of its own.
inline constexpr QRgb kNoCompanyColour = 0xFF9E9E9E;

// Paints the avatar of `company` as a rounded square filling the square `bounds`.
void paintClientAvatar(QPainter &painter, const QRectF &bounds, const Company &company, const ScreenTheme &theme);

[[nodiscard]] QSizeF statusBadgeSize(bool active);
// Paints the badge at the left of `bounds`, vertically centred, at most as wide as `bounds`.
void paintStatusBadge(QPainter &painter, const QRectF &bounds, bool active, const ScreenTheme &theme);

class ClientAvatar final : public QWidget
{
    Q_OBJECT
public:
    ClientAvatar(Company company, int side, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    [[nodiscard]] const Company &company() const { return m_company; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Company m_company;
    ScreenTheme m_theme;
};

class StatusBadge final : public QWidget
{
    Q_OBJECT
public:
    explicit StatusBadge(bool active, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    [[nodiscard]] bool active() const { return m_active; }
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_active;
    ScreenTheme m_theme;
};

} // namespace oz::people
