// SPDX-License-Identifier: MIT
#pragma once

#include <streambuf>

namespace grafolin {

// An output stream's buffer that writes to an open file descriptor, and keeps the reason
// (errno) its first failed write gave, which the stream itself cannot tell.
class DescriptorBuffer : public std::streambuf {
 public:
  explicit DescriptorBuffer(int descriptor);
  DescriptorBuffer(const DescriptorBuffer&) = delete;
  DescriptorBuffer& operator=(const DescriptorBuffer&) = delete;

  // 0 while every write has succeeded.
  int Error() const { return error_; }

 protected:
  int_type overflow(int_type c) override;
  int sync() override;

 private:
  bool Drain();

  int descriptor_;
  int error_ = 0;
  char buffer_[1 << 16];
};

}  // namespace grafolin
