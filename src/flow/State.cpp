#include "flow/State.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "platform/Log.h"

std::string State::Name() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 ? demangled : mangled;
    std::free(demangled);
    // States in a namespace (tests keep theirs in an unnamed one) log the bare class name.
    std::size_t scope = name.rfind("::");
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

void State::LogEntering() const {
    Log::Info("Entering " + Name());
}

void State::LogLeaving() const {
    Log::Info("Leaving " + Name());
}
