#pragma once

#include <QGuiApplication>

#include <memory>

namespace orvessa {

// A QGuiApplication on the offscreen platform, so that pages can be painted with
// fonts and without a display (no X server, no Wayland). Qt's own remarks about the
// bare environment are kept off standard error while it lives.
class OffscreenGui {
  public:
    OffscreenGui();
    ~OffscreenGui();
    OffscreenGui(const OffscreenGui &) = delete;
    OffscreenGui &operator=(const OffscreenGui &) = delete;

  private:
    int argc_ = 3;
    char *argv_[4];
    QtMessageHandler earlierHandler_;
    std::unique_ptr<QGuiApplication> application_;
};

} // namespace orvessa
