/*
 * Puts Crypto++'s Base64 filters between byte buffers and text. Decoding first runs Validate,
 * which returns an empty string for well-formed text and otherwise the message for the failure;
 * standard exceptions thrown while decoding become failures too. Empty input is valid both ways
 * and gives empty output.
 */
#include "platform/crypto/Base64.h"

#include <exception>

#include <cryptopp/base64.h>
#include <cryptopp/filters.h>

namespace crypto {

namespace {

bool IsAlphabet(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

std::string Describe(char c) {
    auto code = static_cast<unsigned char>(c);
    // Printable characters are quoted; others, space included, appear in hex, so a line feed reads
    // byte 0x0a.
    if (code >= 0x21 && code < 0x7f) return std::string("'") + c + "'";
    static constexpr char kDigits[] = "0123456789abcdef";
    return std::string("byte 0x") + kDigits[code >> 4] + kDigits[code & 0x0f];
}

// Crypto++'s decoder silently skips characters outside the alphabet, so damaged text would decode
// to shorter, wrong bytes; the shape is checked here first.
std::string Validate(std::string_view text) {
    if (text.size() % 4 != 0) {
        return "Base64: length " + std::to_string(text.size()) + " is not a multiple of 4";
    }
    // Counting stops at two, so a further '=' falls to the loop below: "A===" is reported at
    // position 1.
    size_t padding = 0;
    while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=') ++padding;
    size_t dataEnd = text.size() - padding;
    for (size_t i = 0; i < dataEnd; ++i) {
        if (!IsAlphabet(text[i])) {
            std::string what =
                text[i] == '=' ? "misplaced padding '='" : "invalid character " + Describe(text[i]);
            return "Base64: " + what + " at position " + std::to_string(i);
        }
    }
    return {};
}

}  // namespace

std::string Base64Encode(ByteView data) {
    std::string text;
    // The false argument turns line breaks off. The encoder owns the sink, which writes into
    // `text`.
    CryptoPP::Base64Encoder encoder(new CryptoPP::StringSink(text), false);
    if (!data.empty()) encoder.Put(data.data(), data.size());
    encoder.MessageEnd();
    return text;
}

Result<Bytes> Base64Decode(std::string_view text) {
    if (std::string error = Validate(text); !error.empty()) return Result<Bytes>::Failure(error);
    try {
        Bytes bytes;
        // An upper bound: 8 characters reserve 6 bytes, and padding lowers the real count.
        bytes.reserve(text.size() / 4 * 3);
        CryptoPP::Base64Decoder decoder(new CryptoPP::VectorSink(bytes));
        if (!text.empty()) decoder.Put(reinterpret_cast<const CryptoPP::byte*>(text.data()), text.size());
        decoder.MessageEnd();
        return Result<Bytes>::Success(std::move(bytes));
    } catch (const std::exception& e) {
        return Result<Bytes>::Failure(std::string("Base64: ") + e.what());
    }
}

}  // namespace crypto
