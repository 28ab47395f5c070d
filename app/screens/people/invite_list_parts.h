#pragma once
// The invitations page's list furniture: the section header with its count badge (hidden at 0)
// and the empty state. Colours are the page's fixed ones.
#include <QWidget>

namespace oz::people {

class InviteSectionHeader final : public QWidget
{
    Q_OBJECT
public:
    explicit InviteSectionHeader(QString title, QWidget *parent = nullptr);

    void setCount(int count);
    [[nodiscard]] int count() const { return m_count; }
    [[nodiscard]] bool badgeShown() const { return m_count > 0; }
    [[nodiscard]] QSize sizeHint() const override { return {320, 28}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_title;
    int m_count = 0;
};

// A mail icon in a grey circle over "No invitations yet" and "Send your first invitation above".
class EmptyInvites final : public QWidget
{
    Q_OBJECT
public:
    explicit EmptyInvites(QWidget *parent = nullptr);

    [[nodiscard]] QSize sizeHint() const override { return {320, 170}; }

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace oz::people
