#pragma once

#include <array>
#include <streambuf>

namespace orvessa {

// A stream buffer that writes to a file descriptor and remembers why the first write
// failed, so that a full disk or a closed descriptor is not taken for success. After
// a failure it writes nothing more.
class FdOutputBuffer : public std::streambuf {
  public:
    explicit FdOutputBuffer(int fd);
    FdOutputBuffer(const FdOutputBuffer &) = delete;
    FdOutputBuffer &operator=(const FdOutputBuffer &) = delete;

    // The errno of the first failed write, 0 while every write succeeded.
    int error() const { return error_; }

  protected:
    int_type overflow(int_type c) override;
    int sync() override;

  private:
    bool writeBuffered();

    int fd_;
    int error_ = 0;
    std::array<char, 65536> buffer_;
};

} // namespace orvessa
