#pragma once
// The text input of the accounting forms, in the outlined look, labelled (AcField) when given a
// label and bare otherwise. The field holds the text the screen edits: the screen starts it with
// `text`, reads text() when it saves and sets it with setText(). It reports every edit to
// `onChanged`; its `validator`'s message shows under it only when the screen validates.
//
//   m_reference = new AcTextField({.label = "Reference", .text = draft.reference, .hint = "PO number"});
//   ...
//   if (acValidateForm(this)) save(m_reference->text());
#include "accounting/src/ui/kit/ac_validated.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QValidator;

namespace oz::accounting {

class AcField;
class AcInputBox;

struct AcTextFieldParams {
    QString label; // bare without one
    QString text;
    QString hint;
    // More than one: the input starts at minLines and grows up to this many.
    int maxLines = 1;
    // The lines a field of several shows however short its text: a notes field shows its three
    // from the start.
    int minLines = 1;
    bool enabled = true;
    QString help;
    std::function<std::optional<QString>(const QString &)> validator;
    std::function<void(const QString &)> onChanged;
    Qt::InputMethodHints keyboard = Qt::ImhNone;
    // Applied to every edit, typed or pasted (one-line inputs); made for the field.
    std::function<QValidator *(QObject *owner)> inputFilter;
    Qt::Alignment textAlign = Qt::AlignLeft;
    bool autofocus = false;
    QString prefixText;
};

class AcTextField : public QWidget, public AcValidated
{
public:
    explicit AcTextField(AcTextFieldParams params, QWidget *parent = nullptr);

    [[nodiscard]] QString text() const;
    // Sets the text without reporting it to onChanged.
    void setText(const QString &text);

    bool validate() override;

    [[nodiscard]] AcInputBox *box() const { return m_box; }
    // The label and help line around the box; null for a bare field.
    [[nodiscard]] AcField *field() const { return m_field; }
    // The QLineEdit, or the QPlainTextEdit of a field of several lines.
    [[nodiscard]] QWidget *editor() const;

protected:
    // For the fields built on this one: a view after the value, inside the outline.
    AcTextField(AcTextFieldParams params, QWidget *suffix, QWidget *parent);
    void showEvent(QShowEvent *event) override;

private:
    void growToText();

    AcTextFieldParams m_params;
    AcInputBox *m_box;
    AcField *m_field = nullptr;
    bool m_focused = false;
};

} // namespace oz::accounting
