#pragma once
// Under the admin pipeline: a flag and "Needs attention" in amber, then one chip per status
// that needs it ("Waiting Approval · 3", in the status colour on its tint), flowing onto
// further lines. Statuses with no tasks get no chip.
#include "components/screen_theme.h"
#include "core/models/dashboard/admin_overview.h"

#include <QStringList>
#include <QWidget>

namespace oz {

class AdminAttentionLine final : public QWidget
{
    Q_OBJECT
public:
    explicit AdminAttentionLine(const std::vector<TaskStatusCount> &counts, ScreenTheme theme = {}, QWidget *parent = nullptr);

    // Whether any status needs attention, i.e. whether the line is shown at all.
    [[nodiscard]] static bool needed(const std::vector<TaskStatusCount> &counts);
    [[nodiscard]] const QStringList &chips() const { return m_chips; }
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override { return layOut(width, nullptr); }
    [[nodiscard]] QSize sizeHint() const override { return {600, heightForWidth(600)}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Lays the label and chips out in `width`, painting them when given a painter; returns the
    // height.
    int layOut(int width, QPainter *painter) const;

    QStringList m_chips;
    std::vector<QString> m_statuses;
    ScreenTheme m_theme;
};

} // namespace oz
