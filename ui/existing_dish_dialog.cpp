#include "ui/existing_dish_dialog.h"

#include "ui/application.h"
#include "ui/depth_page.h"
#include "ui/offset_page.h"
#include "ui/placement.h"
#include "ui/points_page.h"
#include "ui/scrolling.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

ExistingDishDialog::ExistingDishDialog(QWidget &window, const DishBoxes &boxes) : QDialog(&window) {
    setWindowTitle(QStringLiteral("既存の皿"));
    // The window's font and colours, as a dialog inside it would have them.
    setAttribute(Qt::WA_WindowPropagation);
    setFont(window.font());

    pages = new QTabWidget(this);
    depthPage = new DepthPage(pages, boxes);
    offsetPage = new OffsetPage(pages);
    pointsPage = new PointsPage(pages, boxes);
    pages->addTab(depthPage, QStringLiteral("深さから"));
    pages->addTab(offsetPage, QStringLiteral("オフセット"));
    pages->addTab(pointsPage, QStringLiteral("実測点"));
    // Enter in a box calculates the page it is on.
    const auto calculateOnEnter = [this](int page) {
        QPushButton *const buttons[] = {depthPage->calculate, offsetPage->calculate,
                                        pointsPage->calculate};
        buttons[page]->setDefault(true);
    };
    calculateOnEnter(0);
    connect(pages, &QTabWidget::currentChanged, this, guarded(calculateOnEnter));

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(scrollingWithin(pages), 1);
    layout->addWidget(buttons);
    depthPage->diameterBox->setFocus();
}

void openExistingDishDialog(QWidget &window, const DishBoxes &boxes) {
    auto *dialog = window.findChild<ExistingDishDialog *>(QString(), Qt::FindDirectChildrenOnly);
    if (dialog == nullptr) {
        dialog = new ExistingDishDialog(window, boxes);
        placeBesideWindow(*dialog, window);
    }
    showInFront(*dialog);
}
