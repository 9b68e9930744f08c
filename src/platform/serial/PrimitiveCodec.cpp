/*
 * Converts single primitive values between stream bytes and the Value variant. Reading is driven
 * by the type the caller passes, since no type tag is consumed here, while writing is driven by
 * the alternative the Value holds. The caller therefore has to make sure that alternative matches
 * the declared type before writing, or a later read will take the wrong number of bytes. Both
 * directions apply range checks to chars, decimals and dates.
 */
#include "platform/serial/PrimitiveCodec.h"

#include "platform/serial/Error.h"
#include "platform/serial/Utf8.h"

namespace serial {

namespace {

// Decodes one UTF-8 sequence of one to three bytes, which is as much as a single 16-bit unit can
// need. Errors are reported at the first byte of the sequence, not where decoding stopped.
Char ReadChar(ByteReader& in) {
    size_t start = in.Offset();
    uint8_t b = in.U8();
    if (b < 0x80) return Char{b};
    size_t length;
    char32_t cp;
    char32_t minimum;
    // The lead byte gives the length and the top bits; minimum is the smallest code point that
    // needs that length. E2 82 AC starts with cp 0x2, becomes 0x82 after the second byte and
    // 0x20AC after the third.
    if ((b & 0xE0) == 0xC0) {
        length = 2, cp = b & 0x1F, minimum = 0x80;
    } else if ((b & 0xF0) == 0xE0) {
        length = 3, cp = b & 0x0F, minimum = 0x800;
    } else {
        // Four-byte leads and stray continuation bytes end up here. FailAt must not return,
        // because length, cp and minimum are still unset.
        ByteReader::FailAt(start, "char is not a UTF-8 sequence of the basic plane");
    }
    for (size_t k = 1; k < length; ++k) {
        uint8_t c = in.U8();
        if ((c & 0xC0) != 0x80) ByteReader::FailAt(start, "char has a broken UTF-8 sequence");
        cp = (cp << 6) | (c & 0x3F);
    }
    // An overlong form such as C0 80 decodes to 0, below the minimum of 0x80. Accepting it would
    // break the byte-for-byte round trip, since the writer emits the shortest form.
    if (cp < minimum || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ByteReader::FailAt(start, "char has an overlong or surrogate UTF-8 sequence");
    }
    return Char{static_cast<char16_t>(cp)};
}

}  // namespace

Value ReadPrimitive(ByteReader& in, PrimitiveType type) {
    size_t start = in.Offset();
    switch (type) {
        case PrimitiveType::Boolean: {
            uint8_t b = in.U8();
            if (b > 1) ByteReader::FailAt(start, "boolean byte " + std::to_string(b) + " is neither 0 nor 1");
            return b == 1;
        }
        case PrimitiveType::Byte:
            return in.U8();
        case PrimitiveType::Char:
            return ReadChar(in);
        case PrimitiveType::Decimal: {
            std::string text = in.LengthPrefixedString();
            auto d = Decimal::Parse(text);
            // The offset is that of the length prefix, and the quoted text is cut to 40 characters
            // so a long bad string cannot swell the message.
            if (!d) ByteReader::FailAt(start, "decimal text \"" + text.substr(0, 40) + "\" is not a decimal");
            return *d;
        }
        case PrimitiveType::Double:
            return in.F64();
        case PrimitiveType::Int16:
            return in.I16();
        case PrimitiveType::Int32:
            return in.I32();
        case PrimitiveType::Int64:
            return in.I64();
        case PrimitiveType::SByte:
            return in.I8();
        case PrimitiveType::Single:
            return in.F32();
        case PrimitiveType::TimeSpan:
            return TimeSpan{in.I64()};
        case PrimitiveType::DateTime: {
            DateTime d{in.U64()};
            // Only the low 62 bits are range checked; the kind bits pass through untouched,
            // including raw kind 3.
            if (!d.IsValid()) ByteReader::FailAt(start, "date-time ticks past the last representable date");
            return d;
        }
        case PrimitiveType::UInt16:
            return in.U16();
        case PrimitiveType::UInt32:
            return in.U32();
        case PrimitiveType::UInt64:
            return in.U64();
        default:
            break;
    }
    ByteReader::FailAt(start, PrimitiveTypeName(type) + " is not a primitive value type");
}

// The branches compare exact types, so nothing is converted: an int32_t always takes four bytes,
// whatever type the member was declared with.
void WritePrimitive(ByteWriter& out, const Value& value) {
    std::visit(
        [&out](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, bool>) {
                out.U8(v ? 1 : 0);
            } else if constexpr (std::is_same_v<V, uint8_t>) {
                out.U8(v);
            } else if constexpr (std::is_same_v<V, int8_t>) {
                out.I8(v);
            } else if constexpr (std::is_same_v<V, Char>) {
                // A lone surrogate is refused here because ReadChar would reject its encoding.
                if (v.unit >= 0xD800 && v.unit <= 0xDFFF) throw Error("a surrogate char has no wire form");
                out.Bytes(EncodeUtf8(v.unit));
            } else if constexpr (std::is_same_v<V, Decimal>) {
                // Decimal::Parse refuses more than 28 fractional digits, so a larger scale would
                // produce text that cannot be read back.
                if (v.scale > Decimal::kMaxScale) throw Error("decimal scale above 28");
                out.LengthPrefixedString(v.ToString());
            } else if constexpr (std::is_same_v<V, double>) {
                out.F64(v);
            } else if constexpr (std::is_same_v<V, float>) {
                out.F32(v);
            } else if constexpr (std::is_same_v<V, int16_t>) {
                out.I16(v);
            } else if constexpr (std::is_same_v<V, uint16_t>) {
                out.U16(v);
            } else if constexpr (std::is_same_v<V, int32_t>) {
                out.I32(v);
            } else if constexpr (std::is_same_v<V, uint32_t>) {
                out.U32(v);
            } else if constexpr (std::is_same_v<V, int64_t>) {
                out.I64(v);
            } else if constexpr (std::is_same_v<V, uint64_t>) {
                out.U64(v);
            } else if constexpr (std::is_same_v<V, TimeSpan>) {
                out.I64(v.ticks);
            } else if constexpr (std::is_same_v<V, DateTime>) {
                if (!v.IsValid()) throw Error("date-time ticks past the last representable date");
                out.U64(v.raw);
            } else {
                throw Error("null or a reference written as a primitive");
            }
        },
        value);
}

// These are lower bounds: a Char may be a single ASCII byte, and a Decimal has at least its length
// prefix. A figure that is too high would make a count check reject valid arrays.
size_t MinWireSize(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Boolean:
        case PrimitiveType::Byte:
        case PrimitiveType::SByte:
        case PrimitiveType::Char:
        case PrimitiveType::Decimal:
            return 1;
        case PrimitiveType::Int16:
        case PrimitiveType::UInt16:
            return 2;
        case PrimitiveType::Int32:
        case PrimitiveType::UInt32:
        case PrimitiveType::Single:
            return 4;
        // Covers the 64-bit integers, Double, TimeSpan and DateTime.
        default:
            return 8;
    }
}

}  // namespace serial
