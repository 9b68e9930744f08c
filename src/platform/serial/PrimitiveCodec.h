#pragma once
// The wire form of primitive values: fixed-size little-endian numbers, one-byte booleans, chars as
// UTF-8, decimals as length-prefixed text, dates and time spans as 64-bit ticks.
#include <cstddef>

#include "platform/serial/ByteReader.h"
#include "platform/serial/ByteWriter.h"
#include "platform/serial/Value.h"

namespace serial {

// `type` must be a value primitive (IsValuePrimitive). Rejects booleans other than 0 and 1, chars
// that are not one UTF-8 sequence of the basic plane, decimal text that does not parse and dates
// past the last representable tick.
Value ReadPrimitive(ByteReader& in, PrimitiveType type);

// Throws Error for a value that has no wire form (a surrogate Char, an invalid DateTime, a Decimal
// scale above 28, or a non-primitive).
void WritePrimitive(ByteWriter& out, const Value& value);

// The fewest bytes a value of this type takes, for checking element counts against the input.
size_t MinWireSize(PrimitiveType type);

}  // namespace serial
