#pragma once
// Ids of grants that must be applied once: 32 lower-case hexadecimal digits (a random GUID
// without separators).
#include <string>

namespace base {

// Drawn from the system's source rather than the game's seeded generator, which repeats its
// sequence in every run with the same seed.
std::string NewTransactionId();

}  // namespace base
