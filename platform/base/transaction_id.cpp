/*
 * Builds an id from four 32-bit draws, each written as eight digits, highest four bits first, so
 * leading zeros are kept.
 */
#include "platform/base/transaction_id.h"

#include <cstdint>
#include <random>

namespace base {

std::string NewTransactionId() {
  std::random_device device;
  std::string id;
  for (int word = 0; word < 4; ++word) {
    const uint32_t bits = device();
    for (int shift = 28; shift >= 0; shift -= 4) id += "0123456789abcdef"[(bits >> shift) & 0xF];
  }
  return id;
}

}  // namespace base
