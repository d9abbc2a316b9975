/*
 * Decides whether a catalog entry can be offered, answering with the first reason against it.
 */
#include "assets/nft/nft_config.h"

namespace GameConfigs {

std::string_view RangeFault(const NFTConfig& config) {
  if (config.Price < 1) return "its price is under one coin";
  if (*Items::CurrencyName(config.CurrencyType) == '\0') return "its currency is not a coin's";
  return {};
}

}  // namespace GameConfigs
