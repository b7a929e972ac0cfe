// SPDX-License-Identifier: GPL-3.0-or-later
#include "savefile/json_file.hpp"

#include <optional>
#include <string>

#include "numora/document.hpp"

namespace savefile {

namespace {

using json = nlohmann::json;

// How far down a broken value is picked apart for what it still holds.
// The files' own shapes are two or three deep; below that a broken piece is
// dropped whole, which also keeps the work linear in practice.
constexpr int kSalvageLevels = 4;

// The length of the well-formed UTF-8 sequence at s[i], or 0.
std::size_t utf8_length(std::string_view s, std::size_t i) {
    const auto at = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = at(i);
    if (c < 0x80) return 1;
    std::size_t n = 0;
    unsigned char lo = 0x80, hi = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        if (c == 0xE0) lo = 0xA0;
        if (c == 0xED) hi = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        if (c == 0xF0) lo = 0x90;
        if (c == 0xF4) hi = 0x8F;
    } else {
        return 0;
    }
    if (i + n > s.size()) return 0;
    if (at(i + 1) < lo || at(i + 1) > hi) return 0;
    for (std::size_t k = 2; k < n; ++k)
        if (at(i + k) < 0x80 || at(i + k) > 0xBF) return 0;
    return n;
}

// Every byte that is not part of well-formed UTF-8 taken as the Latin-1
// letter it would be there; nothing for text that is UTF-8 already.
std::optional<std::string> latin1_mended(std::string_view s) {
    std::string out;
    bool mended = false;
    for (std::size_t i = 0; i < s.size();) {
        if (const std::size_t n = utf8_length(s, i)) {
            out.append(s, i, n);
            i += n;
            continue;
        }
        const auto c = static_cast<unsigned char>(s[i++]);
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
        mended = true;
    }
    if (!mended) return std::nullopt;
    return out;
}

bool is_space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && is_space(s.front())) s.remove_prefix(1);
    while (!s.empty() && is_space(s.back())) s.remove_suffix(1);
    return s;
}

// Splits the members of one object or array by its own commas, without
// judging them, so that each is read on its own. Linear, and never recursive.
class Pieces {
public:
    explicit Pieces(std::string_view text) : t(text) {}

    // Where the value beginning at from ends: the first comma or closing
    // bracket outside every string and bracket opened since, else the end.
    // A closing bracket of the wrong kind ends what was cut short inside it:
    // it closes the bracket it matches, or the one around the value.
    std::size_t value_end(std::size_t from) const {
        std::string open;
        bool in_string = false, escaped = false;
        for (std::size_t i = from; i < t.size(); ++i) {
            const char c = t[i];
            if (in_string) {
                if (escaped)
                    escaped = false;
                else if (c == '\\')
                    escaped = true;
                else if (c == '"')
                    in_string = false;
            } else if (c == '"') {
                in_string = true;
            } else if (c == '[' || c == '{') {
                open += c;
            } else if (c == ']' || c == '}') {
                const std::size_t match = open.rfind(c == ']' ? '[' : '{');
                if (match == std::string::npos) return i;
                open.resize(match);
            } else if (c == ',' && open.empty()) {
                return i;
            }
        }
        return t.size();
    }

    // Just past the string opening at from, or npos when it never closes.
    std::size_t string_end(std::size_t from) const {
        bool escaped = false;
        for (std::size_t i = from + 1; i < t.size(); ++i) {
            if (escaped)
                escaped = false;
            else if (t[i] == '\\')
                escaped = true;
            else if (t[i] == '"')
                return i + 1;
        }
        return std::string_view::npos;
    }

    std::size_t skip_space(std::size_t i) const {
        while (i < t.size() && is_space(t[i])) ++i;
        return i;
    }

    std::string_view t;
};

json parse_piece(std::string_view piece, int levels);

// What an object's text still holds, member by member.
json object_members(std::string_view text, int levels) {
    json out = json::object();
    const Pieces p(text);
    std::size_t i = p.skip_space(1);  // past the "{"
    while (i < text.size() && text[i] != '}') {
        std::size_t next = p.value_end(i);
        if (text[i] == '"') {
            const std::size_t key_end = p.string_end(i);
            if (key_end == std::string_view::npos) break;
            const json key = parse_piece(text.substr(i, key_end - i), 0);
            const std::size_t colon = p.skip_space(key_end);
            if (colon < text.size() && text[colon] == ':') {
                next = p.value_end(colon + 1);
                const json value = parse_piece(trimmed(text.substr(colon + 1, next - colon - 1)), levels - 1);
                if (key.is_string() && !value.is_discarded()) out[key.get<std::string>()] = value;
            }
        }
        if (next >= text.size() || text[next] != ',') break;
        i = p.skip_space(next + 1);
    }
    return out;
}

// What an array's text still holds, element by element, in order.
json array_elements(std::string_view text, int levels) {
    json out = json::array();
    const Pieces p(text);
    std::size_t i = p.skip_space(1);  // past the "["
    while (i < text.size() && text[i] != ']') {
        const std::size_t next = p.value_end(i);
        const json value = parse_piece(trimmed(text.substr(i, next - i)), levels - 1);
        if (!value.is_discarded()) out.push_back(value);
        if (next >= text.size() || text[next] != ',') break;
        i = p.skip_space(next + 1);
    }
    return out;
}

json parse_piece(std::string_view piece, int levels) {
    if (piece.empty()) return json(json::value_t::discarded);
    json j = parse_json(piece);
    if (!j.is_discarded()) return j;
    if (const std::optional<std::string> mended = latin1_mended(piece)) {
        j = parse_json(*mended);
        if (!j.is_discarded()) return j;
    }
    // Picked apart by the splitter, which never recurses: a member nested
    // too deep is dropped there, and its neighbours are read.
    if (levels <= 0) return json(json::value_t::discarded);
    // Nothing readable in it is nothing read: a value nested too deep is
    // dropped whole, not kept as a shell of empty brackets.
    json salvaged = json(json::value_t::discarded);
    if (piece.front() == '{') salvaged = object_members(piece, levels);
    if (piece.front() == '[') salvaged = array_elements(piece, levels);
    return salvaged.empty() ? json(json::value_t::discarded) : salvaged;
}

}  // namespace

json parse_json(std::string_view text) {
    if (numora::nested_too_deep(text)) return json(json::value_t::discarded);
    return json::parse(text.begin(), text.end(), nullptr, false);
}

Members read_members(std::string_view text) {
    Members m;
    json whole = parse_json(text);
    if (whole.is_object()) {
        m.object = std::move(whole);
        m.whole = true;
        return m;
    }
    // The top level is split even when the whole is nested too deep: the
    // member that is so is dropped, and its neighbours are read.
    const std::string_view body = trimmed(text);
    if (!body.empty() && body.front() == '{') m.object = object_members(body, kSalvageLevels);
    return m;
}

}  // namespace savefile
