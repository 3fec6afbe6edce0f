// MD5 message digest (RFC 1321) of a byte text, for the standard security handler.
#pragma once

#include <string>
#include <string_view>

// The raw 16-byte digest (not hexadecimal) of the bytes of `message`.
std::string zzMD5(std::string_view message);
