#pragma once
// The shared reference of the print spec editor: a borderless field that offers the references
// committed before. Focusing it, and every edit, asks the remembered references for the best
// eight containing its text; they float in a list 26 below the field on the kit overlay,
// following the field as the panel scrolls and never taking the focus. A click on a line puts
// it in the field and commits it; pressing a line's close mark forgets it. The list hides when
// nothing matches and 150 ms after the field loses the focus, so a click on it still lands.
// Every commit, Enter's or a choice's, is remembered (unless blank) and handed on.
#include "components/screen_theme.h"

#include <QCoro/QCoroTask>
#include <QFont>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>

namespace tk {
class Timer;
}

namespace oz {

class GhostTextField;
class RefSuggestionList;

class RefAutocompleteField final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kListDrop = 26;
    static constexpr int kHideDelayMs = 150;

    RefAutocompleteField(QFont style, std::function<void(const QString &)> onCommit, ScreenTheme theme = ScreenTheme::current(),
                         QWidget *parent = nullptr);
    ~RefAutocompleteField() override;

    // Starts the field afresh with `text`.
    void setText(const QString &text);
    [[nodiscard]] QString text() const;
    [[nodiscard]] GhostTextField *field() const { return m_field; }
    // The list while it shows, else null.
    [[nodiscard]] RefSuggestionList *suggestionList() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QCoro::Task<> refreshSuggestions(QString text);
    QCoro::Task<> deleteSuggestion(QString text);
    void showList(const QStringList &suggestions);
    void hideList();
    void placeList();
    [[nodiscard]] QRect listGeometry(const QWidget &layer) const;
    void selectSuggestion(const QString &text);
    void commit(const QString &text);
    void followScrolling();

    std::function<void(const QString &)> m_onCommit;
    ScreenTheme m_theme;
    GhostTextField *m_field;
    QPointer<RefSuggestionList> m_list;
    tk::Timer *m_hideLater;
    bool m_followsScrolling = false;
    bool m_settingText = false;
};

} // namespace oz
