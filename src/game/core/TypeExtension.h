#pragma once
#include <string>

namespace TypeExtension {

// The whole part and `dotNumLength` truncated decimals ("12.34" for 12.345 and 2); with
// `dotNumSize` > 0 the point and decimals are wrapped in <size=dotNumSize>.
std::string ToDotString(float num, int dotNumLength, int dotNumSize);

}  // namespace TypeExtension
