#pragma once
// Bytes read as UTF-8, each ill-formed sequence replaced by U+FFFD, one replacement per maximal
// ill-formed subpart, as Unicode recommends. The enciphered preferences are stored under MD5 digests
// read this way; a digest is rarely valid UTF-8, and the names must come out the same on every
// platform and in every version, so the rule is written out here rather than left to a library.
#include <string>

#include "platform/crypto/Bytes.h"

std::string DecodeUtf8Lossy(crypto::ByteView bytes);
