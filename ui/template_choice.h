#pragma once

#include "builder/dish_design.h"
#include "builder/petal_pattern.h"

#include <QDialog>

#include <optional>

class QCheckBox;
class QDoubleSpinBox;
class QRadioButton;
class QSpinBox;

// What 型紙を保存… and 型紙を印刷… make: the profile (断面) or one petal (花弁).
struct TemplateChoice {
    bool petals = false;
    orvessa::PetalRequest request;

    std::optional<orvessa::PetalRequest> petalRequest() const {
        return petals ? std::optional(request) : std::nullopt;
    }
};

// Asks which template to make, starting from `initial`.
class TemplateChoiceDialog : public QDialog {
    Q_OBJECT

  public:
    // Titled with what is done with the template: saved or printed. A petal that
    // cannot be laid out on `design` is refused at OK, in the error box, with the
    // dialog left open.
    TemplateChoiceDialog(const TemplateChoice &initial, const QString &title,
                         const orvessa::DishDesign &design, QWidget *parent);

    TemplateChoice choice() const;

    void accept() override;

  private:
    void showPetalFields();

    QRadioButton *profile_;
    QRadioButton *petals_;
    QSpinBox *count_;
    QDoubleSpinBox *hub_;
    QDoubleSpinBox *margin_;
    QCheckBox *flat_;
    const orvessa::DishDesign &design_;
};

// Asks, starting from the last answer given while the program runs, and keeps the
// new one; nothing when the user cancels.
std::optional<TemplateChoice> askTemplateChoice(QWidget &parent, const QString &title,
                                                const orvessa::DishDesign &design);
