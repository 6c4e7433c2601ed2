#pragma once
// Opening an address in the platform's browser or store app. On the desktop the opener program
// ("xdg-open") is started directly with the address as its one argument, never through a shell.
// Callers put the parental gate in front of this.
#include <string>
#include <string_view>

namespace platform {

// http and https addresses and the stores' own schemes ("market", "itms-apps", ...), with a
// host or path, no blanks and no control characters.
bool IsOpenableAddress(std::string_view address);

// Starts `opener address` and returns at once; false (logged) for an address that is not
// openable (an empty one is refused silently) or when the opener cannot be started.
bool OpenAddress(std::string_view address, const std::string& opener = "xdg-open");

}  // namespace platform
