#include "ui/template_choice.h"

#include "ui/application.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

constexpr int fewestPetals = 3;
constexpr int mostPetals = 360;
constexpr double widestHubCm = 1e6;
constexpr double widestMarginMm = 1e4;

TemplateChoice &lastChoice() {
    static TemplateChoice choice;
    return choice;
}

QDoubleSpinBox *lengthBox(double value, int decimals, double most, const QString &unit) {
    auto *box = new QDoubleSpinBox;
    box->setDecimals(decimals);
    box->setRange(0, most);
    box->setSuffix(QStringLiteral(" ") + unit);
    box->setValue(value);
    return box;
}

} // namespace

TemplateChoiceDialog::TemplateChoiceDialog(const TemplateChoice &initial, const QString &title,
                                           const orvessa::DishDesign &design, QWidget *parent)
    : QDialog(parent), profile_(new QRadioButton(QStringLiteral("断面"))),
      petals_(new QRadioButton(QStringLiteral("花弁"))), count_(new QSpinBox),
      hub_(lengthBox(initial.request.hubRadiusCm, 2, widestHubCm, QStringLiteral("cm"))),
      margin_(lengthBox(initial.request.marginMm, 1, widestMarginMm, QStringLiteral("mm"))),
      flat_(new QCheckBox(QStringLiteral("平板"))), design_(design) {
    setWindowTitle(title);
    profile_->setObjectName(QStringLiteral("profileChoice"));
    petals_->setObjectName(QStringLiteral("petalChoice"));
    count_->setObjectName(QStringLiteral("petalCount"));
    hub_->setObjectName(QStringLiteral("hubRadius"));
    margin_->setObjectName(QStringLiteral("margin"));
    flat_->setObjectName(QStringLiteral("flatPetals"));
    count_->setRange(fewestPetals, mostPetals);
    count_->setValue(initial.request.count);
    flat_->setChecked(initial.request.shape == orvessa::PetalShape::flat);
    (initial.petals ? petals_ : profile_)->setChecked(true);

    auto *fields = new QFormLayout;
    fields->addRow(QStringLiteral("花弁の数"), count_);
    fields->addRow(QStringLiteral("ハブの半径"), hub_);
    fields->addRow(QStringLiteral("のりしろ"), margin_);
    fields->addRow(QString(), flat_);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(petals_, &QRadioButton::toggled, this, &TemplateChoiceDialog::showPetalFields);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(profile_);
    layout->addWidget(petals_);
    layout->addLayout(fields);
    layout->addWidget(buttons);
    showPetalFields();
    (initial.petals ? petals_ : profile_)->setFocus();
}

// The petal's values only count for a petal.
void TemplateChoiceDialog::showPetalFields() {
    for (QWidget *field : std::initializer_list<QWidget *>{count_, hub_, margin_, flat_})
        field->setEnabled(petals_->isChecked());
}

TemplateChoice TemplateChoiceDialog::choice() const {
    return {petals_->isChecked(),
            {.count = count_->value(),
             .hubRadiusCm = hub_->value(),
             .marginMm = margin_->value(),
             .shape = flat_->isChecked() ? orvessa::PetalShape::flat : orvessa::PetalShape::gore}};
}

void TemplateChoiceDialog::accept() {
    const TemplateChoice chosen = choice();
    if (chosen.petals) {
        try {
            orvessa::PetalPattern(design_, chosen.request);
        } catch (const std::exception &error) {
            TApplication::showException(error);
            return;
        }
    }
    QDialog::accept();
}

std::optional<TemplateChoice> askTemplateChoice(QWidget &parent, const QString &title,
                                                const orvessa::DishDesign &design) {
    TemplateChoiceDialog dialog(lastChoice(), title, design, &parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    lastChoice() = dialog.choice();
    return lastChoice();
}
