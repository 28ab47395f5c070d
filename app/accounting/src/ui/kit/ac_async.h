#pragma once
// The frame around a value that loads: a spinner while it first loads, a red banner when it
// failed with nothing to show, else the view made for the value. A reload keeps what is shown,
// and a failed reload keeps the view beside the banner, so a page is never torn down by one
// failed load. The view is the builder's: handing back the view already shown keeps it; another
// replaces it.
//
//   ref.watch(settingsProvider, this, [this](const tk::AsyncValue<BookSettings> &settings) {
//       m_async->render(settings, [this](const BookSettings &value) { return pageFor(value); });
//   });
#include <toolkit/state/async_value.h>

#include <QPointer>
#include <QWidget>

#include <exception>

class QVBoxLayout;

namespace oz::accounting {

class AcBanner;

// What the user is told of a failure: an accounting failure's own message, else its text.
[[nodiscard]] QString acErrorMessage(std::exception_ptr error);

class AcAsync final : public QWidget
{
public:
    enum class Shown { spinner, error, content, errorAndContent };

    explicit AcAsync(QWidget *parent = nullptr);

    template<class T, class Build>
    void render(const tk::AsyncValue<T> &value, Build &&build)
    {
        QWidget *view = value.value() ? build(*value.value()) : nullptr;
        showState(value.hasError() ? acErrorMessage(value.error()) : QString(), view, value.isLoading());
    }

    // Shown under the banner while an error stands alone, with nothing loaded to show: the way
    // on (try again, go back). The widget becomes the view's.
    void setErrorActions(QWidget *actions);

    [[nodiscard]] Shown shown() const { return m_shown; }
    [[nodiscard]] QWidget *content() const { return m_content; }
    [[nodiscard]] QString errorMessage() const;

private:
    // `error` empty: none; `view` null: no value.
    void showState(const QString &error, QWidget *view, bool loading);

    QWidget *m_spinner;
    AcBanner *m_banner;
    QWidget *m_bannerBox;
    QWidget *m_contentBox;
    QVBoxLayout *m_contentColumn;
    QWidget *m_rest;
    QPointer<QWidget> m_errorActions;
    QPointer<QWidget> m_content;
    Shown m_shown = Shown::spinner;
};

} // namespace oz::accounting
