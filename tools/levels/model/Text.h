// tools/levels/model/Text.h
#pragma once
#include <sstream>
#include <string>

namespace levels {

/// Joins the arguments as a stream would print them (the tools' messages).
template <class... Args>
std::string Cat(const Args&... args) {
    std::ostringstream out;
    (out << ... << args);
    return out.str();
}

}  // namespace levels
