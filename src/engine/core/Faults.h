#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

namespace sl {

/// Stops the start. Its text is the one line that tells the player what to do.
class StartupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The exceptions that the engine caught so that the game could go on. Tests fail on any.
class Faults {
public:
    static void Report(const std::type_info& source, const char* where, const std::exception& error);
    /// The faults reported since the last call.
    static std::vector<std::string> Take();
};

/// Runs a hook, routine or callback of a `source`, so that an exception costs that call and no more.
template <class Fn>
void Guarded(const std::type_info& source, const char* where, Fn&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        Faults::Report(source, where, error);
    }
}

}  // namespace sl
