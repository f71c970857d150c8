#include "files/write_faults.h"

namespace {

// Test-only: null unless a test has installed its faults.
WriteFaults* installed = nullptr;

}  // namespace

ScopedWriteFaults::ScopedWriteFaults(WriteFaults& faults)
{
    installed = &faults;
}

ScopedWriteFaults::~ScopedWriteFaults()
{
    installed = nullptr;
}

WriteFaults* installedWriteFaults()
{
    return installed;
}
