#include "ui/scrolling.h"

#include <QScrollArea>

namespace {

class WholeContentArea : public QScrollArea {
  public:
    using QScrollArea::QScrollArea;

    QSize sizeHint() const override {
        const int frame = 2 * frameWidth();
        return widget()->sizeHint() + QSize(frame, frame);
    }
};

} // namespace

QScrollArea *scrollingWithin(QWidget *content) {
    auto *area = new WholeContentArea;
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(content);
    return area;
}
