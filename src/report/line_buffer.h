// A page line under construction: fragments appended up to 150 characters, the rest dropped.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zarkelon {

class LineBuffer {
public:
    static constexpr std::size_t kCapacity = 150;  // characters, not bytes

    LineBuffer& Append(std::string_view utf8);
    LineBuffer& operator<<(std::string_view utf8) { return Append(utf8); }

    const std::string& Text() const { return text_; }
    std::string Take() { return std::move(text_); }

private:
    std::string text_;
    std::size_t characters_ = 0;
};

}  // namespace zarkelon
