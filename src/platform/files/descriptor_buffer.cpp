// SPDX-License-Identifier: MIT
#include "platform/files/descriptor_buffer.h"

#include <unistd.h>

#include <cerrno>

namespace grafolin {

DescriptorBuffer::DescriptorBuffer(int descriptor) : descriptor_(descriptor) {
  setp(buffer_, buffer_ + sizeof buffer_);
}

DescriptorBuffer::int_type DescriptorBuffer::overflow(int_type c) {
  if (!Drain()) return traits_type::eof();
  if (!traits_type::eq_int_type(c, traits_type::eof())) {
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
  }
  return traits_type::not_eof(c);
}

int DescriptorBuffer::sync() {
  return Drain() ? 0 : -1;
}

// A write may take only part of what it is given, or be interrupted by a signal; neither is
// a failure.
bool DescriptorBuffer::Drain() {
  for (const char* from = pbase(); from < pptr();) {
    const ssize_t written = write(descriptor_, from, static_cast<std::size_t>(pptr() - from));
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) {
      error_ = errno;
      return false;
    }
    from += written;
  }
  setp(buffer_, buffer_ + sizeof buffer_);
  return true;
}

}  // namespace grafolin
