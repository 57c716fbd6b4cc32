#pragma once

#include <string>

namespace cc::utf8 {

// Bytes that belong to no character are dropped.
std::u32string decode(std::string_view bytes);
std::string encode(std::u32string_view characters);

}  // namespace cc::utf8
