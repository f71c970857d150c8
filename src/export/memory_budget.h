// How much memory a big export may still take, asked before it starts so
// that one that cannot fit is refused with a message instead of being
// killed by the kernel half way.
#pragma once

#include <cstdint>
#include <string>

// The least of: what the kernel says can be had without swapping
// (MemAvailable), what the process's control group still allows, and what
// its address-space limit leaves. UINT64_MAX when none of them is known.
uint64_t availableMemoryBytes();

// "1.4 GiB", "312 MiB": a size for a message.
std::string memorySizeText(uint64_t bytes);
