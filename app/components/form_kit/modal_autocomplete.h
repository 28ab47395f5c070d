#pragma once
// The modal kit's input that offers matching options as the user types and can create the one
// that is missing: the customer of a new project. Choosing an option shows it and calls
// onSelected; choosing the create entry shows the query, awaits onCreate and selects what it
// gives (an empty result empties the input; a failure keeps the query and goes to the caller's
// error handling). It starts empty and keeps no choice of its own.
// Keyboard: Down and Up walk the list, Enter chooses, Escape closes the list.
//
//   auto *customer = new ModalAutocomplete<Company>({.options = companies,
//                                                    .displayString = [](const Company &c) { return c.name; },
//                                                    .onSelected = [this](const Company &c) { m_draft.clientId = c.id; },
//                                                    .hint = QStringLiteral("Search or create a customer"),
//                                                    .onCreate = [this](QString name) { return createCompany(name); }});
#include "components/form_kit/autocomplete_entries.h"
#include "components/row_list_model.h"
#include "components/screen_theme.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>

#include <QCoro/QCoroTask>
#include <QLineEdit>
#include <QListView>
#include <QPointer>

#include <functional>
#include <optional>
#include <vector>

namespace oz {

// What every ModalAutocomplete shares, whatever its option type.
class ModalAutocompleteBase : public QLineEdit
{
    Q_OBJECT
public:
    static constexpr int kListHeight = 220;

    // A row of the list: an entry and the text it shows, matched by the option it offers.
    struct ListRow {
        AutocompleteEntry entry;
        QString label;
        friend bool operator==(const ListRow &, const ListRow &) = default;
    };
    using ListModel = RowListModel<ListRow, int>;

    ModalAutocompleteBase(const QString &hint, ScreenTheme theme, QWidget *parent);
    ~ModalAutocompleteBase() override;

    [[nodiscard]] const std::vector<AutocompleteEntry> &entries() const { return m_entries; }
    [[nodiscard]] bool isListOpen() const;
    [[nodiscard]] QListView *list() const { return m_list; }
    // Chooses entry `row` of the list, as a click on it does.
    void chooseEntry(int row);

protected:
    [[nodiscard]] virtual QStringList displayStrings() const = 0;
    virtual void chooseOption(int option) = 0;
    virtual void chooseCreate(const QString &query) = 0;
    [[nodiscard]] virtual bool canCreate() const = 0;

    // Offers the entries for the present text again, opening or closing the list.
    void refreshEntries();
    void closeList();

    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void fillList();

    ScreenTheme m_theme;
    std::vector<AutocompleteEntry> m_entries;
    ListModel *m_model;
    QPointer<QWidget> m_panel;
    QPointer<QListView> m_list;
};

template<typename T>
struct ModalAutocompleteParams {
    std::vector<T> options;
    std::function<QString(const T &)> displayString;
    std::function<void(const T &)> onSelected;
    QString hint;
    std::function<QCoro::Task<std::optional<T>>(QString)> onCreate;
};

template<typename T>
class ModalAutocomplete final : public ModalAutocompleteBase
{
public:
    explicit ModalAutocomplete(ModalAutocompleteParams<T> params, ScreenTheme theme = ScreenTheme::current(),
                               QWidget *parent = nullptr)
        : ModalAutocompleteBase(params.hint, std::move(theme), parent)
        , m_params(std::move(params))
    {
    }

    // The caller's options after a change (a created one added, a live list moved on).
    void setOptions(std::vector<T> options)
    {
        m_params.options = std::move(options);
        refreshEntries();
    }

private:
    QStringList displayStrings() const override
    {
        QStringList texts;
        for (const T &option : m_params.options)
            texts.append(m_params.displayString(option));
        return texts;
    }

    void chooseOption(int option) override
    {
        const T chosen = m_params.options.at(std::size_t(option));
        setText(m_params.displayString(chosen));
        closeList();
        select(chosen);
    }

    void chooseCreate(const QString &query) override
    {
        setText(query);
        closeList();
        tk::launch(this, createAndSelect(query));
    }

    bool canCreate() const override { return bool(m_params.onCreate); }

    QCoro::Task<> createAndSelect(QString query)
    {
        QCoro::Task<std::optional<T>> creating = m_params.onCreate(query);
        const std::optional<T> made = co_await tk::guarded(this, std::move(creating));
        if (!made) {
            clear();
            co_return;
        }
        setText(m_params.displayString(*made));
        select(*made);
    }

    // Hands the choice to the owner last, through a copy of its callback: the owner may rebuild
    // its form and delete this field (and the callback) in answer.
    void select(const T &chosen) const
    {
        if (const auto onSelected = m_params.onSelected)
            onSelected(chosen);
    }

    ModalAutocompleteParams<T> m_params;
};

} // namespace oz
