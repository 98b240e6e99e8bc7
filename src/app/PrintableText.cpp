/*
 * Escapes text byte by byte for printing, looking one byte ahead for control characters that UTF-8
 * writes as two bytes.
 */
#include "app/PrintableText.h"

namespace {

const char hexDigits[] = "0123456789abcdef";

std::string HexEscape(unsigned char byte) {
    // The high four bits come first: byte 0x1b becomes \x1b.
    return {'\\', 'x', hexDigits[byte >> 4], hexDigits[byte & 0xf]};
}

std::string Escape(unsigned char byte) {
    switch (byte) {
        case '\\':
            return "\\\\";
        case '\n':
            return "\\n";
        case '\t':
            return "\\t";
        case '\r':
            return "\\r";
        default:
            // Bytes from 0x80 up pass through unchanged, which keeps other UTF-8 characters whole.
            return byte < 0x20 || byte == 0x7f ? HexEscape(byte) : std::string(1, char(byte));
    }
}

// The second byte of a UTF-8 control of the range U+0080 to U+009F, after a 0xc2.
bool IsC1Control(unsigned char lead, unsigned char next) {
    return lead == 0xc2 && next >= 0x80 && next <= 0x9f;
}

}  // namespace

std::string PrintableText(std::string_view text) {
    std::string printable;
    printable.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (i + 1 < text.size() && IsC1Control(byte, static_cast<unsigned char>(text[i + 1]))) {
            // U+0085, stored as c2 85, becomes \xc2\x85; the increment skips the second byte,
            // already written here.
            printable += HexEscape(byte) + HexEscape(static_cast<unsigned char>(text[++i]));
            continue;
        }
        printable += Escape(byte);
    }
    return printable;
}
