#pragma once
// The band a discussion list shows at one edge while it loads a page there: 48 points shaded
// from opaque white at the edge to clear towards the list, with a bordered pill of a small blue
// spinner and the label ("Loading older messages" at the top, "Loading newer messages" at the
// bottom) in its middle. Shown, it slides in from 30 % of its height beyond the edge while
// fading in, over 300 ms. It takes no input: the rows under it stay usable.
#include "components/screen_theme.h"

#include <QWidget>

class QVariantAnimation;

namespace oz {

enum class LoadingEdge { top, bottom };

class MessageLoadingIndicator final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kHeight = 48;
    static constexpr int kAppearMs = 300;

    MessageLoadingIndicator(QString label, LoadingEdge edge, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    [[nodiscard]] const QString &label() const { return m_label; }
    [[nodiscard]] LoadingEdge edge() const { return m_edge; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QString m_label;
    LoadingEdge m_edge;
    ScreenTheme m_theme;
    QVariantAnimation *m_appear;
    QVariantAnimation *m_spin;
    qreal m_appearance = 0;
    qreal m_turn = 0;
};

} // namespace oz
