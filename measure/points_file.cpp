#include "measure/points_file.h"

#include "measure/measure_errors.h"
#include "measure/measured_points.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>

namespace orvessa {

namespace {

class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ > STDIN_FILENO)
            close(fd_);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int fd() const { return fd_; }

  private:
    int fd_;
};

// Through the descriptor itself, so that errno gives the reason, even for a
// folder that opens but does not read.
void readPieces(std::string_view path, const std::function<void(std::string_view)> &take) {
    const bool standardInput = path == "-";
    const Descriptor file(standardInput ? STDIN_FILENO
                                        : open(std::string(path).c_str(), O_RDONLY | O_CLOEXEC));
    if (file.fd() < 0)
        throw EInOutError(path, std::strerror(errno));
    char buffer[65536];
    for (;;) {
        const ssize_t n = read(file.fd(), buffer, sizeof buffer);
        if (n == 0)
            return;
        if (n < 0 && errno != EINTR)
            throw EInOutError(standardInput ? "標準入力" : path, std::strerror(errno));
        if (n > 0)
            take({buffer, static_cast<std::size_t>(n)});
    }
}

} // namespace

std::vector<MeasuredPoint> readPointsFile(std::string_view path) {
    PointsReader reader;
    readPieces(path, [&reader](std::string_view piece) { reader.add(piece); });
    return reader.finish();
}

std::string readPointsText(std::string_view path) {
    TextLimits limits;
    std::string text;
    readPieces(path, [&](std::string_view piece) {
        limits.add(piece);
        text.append(piece);
    });
    return text;
}

} // namespace orvessa
