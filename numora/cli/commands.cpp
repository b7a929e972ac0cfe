// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands.hpp"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>

#include "numora/deduce.hpp"
#include "numora/document.hpp"
#include "numora/puzzle.hpp"
#include "numora/solver.hpp"

namespace cli {

// Turns command-line words and saved-game text into puzzles and prints one line of result for
// each. generate checks its arguments, then makes and prints one board at a time. solve passes its
// input through read_input, which limits the bytes held, and read_documents, which splits them
// into documents, before the solver sees the first board; a bad line in a batch therefore stops it
// before any verdict is printed. Wrong options, numbers and input leave as a UsageError, and the
// functions share no state.
std::int64_t parse_int(std::string_view text, std::string_view what) {
    std::int64_t v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // Both tests are needed: ec catches text with no number or one past 64 bits, while the end
    // pointer catches a tail, as in "12x", where from_chars succeeds on the 12.
    if (ec != std::errc{} || end != text.data() + text.size())
        throw UsageError(std::string(what) + " is not a whole number: '" + std::string(text) + "'");
    return v;
}

std::string where(numora::Pos p) {
    return numora::position_text(p[0], p[1]);
}

std::string digits(numora::DigitSet set) {
    std::string s;
    // Bit d - 1 stands for digit d, so a set of 35 (bits 0, 1 and 5) prints as "1 2 6".
    for (int d = 1; d <= 9; ++d)
        if (set & (1u << (d - 1))) s += (s.empty() ? "" : " ") + std::to_string(d);
    return s.empty() ? "none" : s;
}

int generate(const Args& args, std::ostream& out) {
    std::optional<std::int64_t> size, seed;
    std::int64_t count = 1;
    std::optional<numora::Level> level;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view a = args[i];
        if (a == "--level") {
            if (i + 1 == args.size()) throw UsageError("--level needs a value");
            const std::string_view l = args[++i];
            if (l == "easy") level = numora::Level::easy;
            else if (l == "medium") level = numora::Level::medium;
            else if (l == "hard") level = numora::Level::hard;
            else if (l == "expert") level = numora::Level::expert;
            else throw UsageError("--level is easy, medium, hard or expert, not '" + std::string(l) + "'");
        } else if (a == "--seed" || a == "--count") {
            if (i + 1 == args.size()) throw UsageError(std::string(a) + " needs a value");
            const std::int64_t v = parse_int(args[++i], a);
            if (a == "--seed") seed = v;
            else count = v;
        } else if (a.starts_with("-") && a.size() > 1 && !(a[1] >= '0' && a[1] <= '9')) {
            throw UsageError("unknown option '" + std::string(a) + "'");
        } else if (!size) {
            // A negative number such as "-3" also arrives here, since a dash before a digit is not
            // taken for an option; the range check below then refuses it.
            size = parse_int(a, "the size");
        } else {
            throw UsageError("unexpected argument '" + std::string(a) + "'");
        }
    }
    if (!size) throw UsageError("generate needs a size N (5 to 20)");
    // Tested while still 64 bits wide, so the cast to int below cannot cut a huge value down to
    // one that looks valid.
    if (*size < 5 || *size > 20) throw UsageError("the size must be 5 to 20");
    if (count < 0) throw UsageError("--count must not be negative");
    const int n = static_cast<int>(*size);
    for (std::int64_t i = 0; i < count; ++i) {
        // Consecutive seeds, so any one puzzle of a batch can be made again alone.
        // Unsigned, so a seed near the top of the range wraps instead of overflowing.
        const std::uint64_t at = static_cast<std::uint64_t>(seed.value_or(0)) + static_cast<std::uint64_t>(i);
        // With --seed 7 and --count 3 the seeds are 7, 8 and 9; --seed -1 with --count 2 uses the
        // largest 64-bit value, then 0. Without --seed, `at` is ignored and each board is drawn at
        // random.
        auto p = level ? (seed ? numora::gen_seeded(n, at, *level) : numora::gen_random(n, *level))
                       : (seed ? numora::gen_seeded(n, at) : numora::gen_random(n));
        numora::Document doc{*p->board, 9, {n, n}, {}};
        out << numora::to_json_text(doc) << '\n' << std::flush;
    }
    return 0;
}

namespace {

// Reads in pieces and stops one byte past the cap, so that an endless or huge
// stream is refused having held no more than the cap.
std::string read_capped(std::istream& in, std::string_view name) {
    std::string text;
    char buf[65536];
    while (in) {
        in.read(buf, sizeof buf);
        // The last read usually comes up short and fails the stream, yet its bytes count; the loop
        // tests the stream only after they are appended.
        const auto n = static_cast<std::size_t>(in.gcount());
        if (text.size() + n > max_input_bytes)
            throw UsageError(std::string(name) + " is larger than " + std::to_string(max_input_bytes >> 20) +
                             " MB");
        text.append(buf, n);
    }
    // Reaching the end also fails the stream, so only bad() tells a real read error from a normal
    // finish.
    if (in.bad()) throw UsageError("cannot read " + std::string(name));
    return text;
}

std::string too_long(std::string_view what) {
    return std::string(what) + " is larger than " + std::to_string(max_document_bytes >> 20) +
           " MB, more than any saved game";
}

}  // namespace

std::string read_input(std::string_view file, std::istream& in) {
    if (file.empty() || file == "-") return read_capped(in, "the input");
    const std::string name{file};
    // A folder opens as a stream on some systems and then reads as empty.
    std::error_code ec;
    // The error_code form returns false for a missing path instead of throwing, which leaves the
    // report to the open below.
    if (std::filesystem::is_directory(name, ec)) throw UsageError("cannot read '" + name + "': it is a folder");
    std::ifstream f{name, std::ios::binary};
    if (!f) throw UsageError("cannot read '" + name + "'");
    return read_capped(f, "'" + name + "'");
}

std::vector<numora::Document> read_documents(const std::string& text) {
    if (text.size() <= max_document_bytes) {
        try {
            return {numora::parse_document(text)};
        } catch (const numora::DocumentError& e) {
            // Only text that is not JSON as a whole may still be a batch, one document a line.
            // Other errors concern a single document, and going on line by line would hide their
            // message.
            if (e.kind != numora::DocError::not_json) throw UsageError(e.what());
        }
    }
    std::vector<numora::Document> docs;
    std::istringstream lines(text);
    std::string line;
    // Blank lines are skipped but still counted, so the number in an error matches the line in the
    // file.
    for (int no = 1; std::getline(lines, line); ++no) {
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        if (line.size() > max_document_bytes) throw UsageError(too_long("line " + std::to_string(no)));
        try {
            docs.push_back(numora::parse_document(line));
        } catch (const numora::DocumentError& e) {
            throw UsageError("line " + std::to_string(no) + ": " + e.what());
        }
    }
    if (docs.empty()) {
        // Reached only when every line is blank, as with 5 MB of spaces: too long to try whole,
        // and nothing in it to parse.
        if (text.size() > max_document_bytes) throw UsageError(too_long("the input"));
        throw UsageError("no saved game in the input");
    }
    return docs;
}

std::vector<numora::Document> read_puzzles(const std::string& file) {
    // An empty stream stands in for standard input, so a name of "-" yields empty text instead of
    // waiting for someone to type.
    std::istringstream none;
    return read_documents(read_input(file, none));
}

int solve(const Args& args, std::istream& in, std::ostream& out) {
    std::optional<std::string_view> file;
    std::uint64_t nodes = numora::game_node_limit;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view a = args[i];
        if (a == "--nodes") {
            if (i + 1 == args.size()) throw UsageError("--nodes needs a value");
            const std::int64_t v = parse_int(args[++i], a);
            // Must come before the cast, which would turn -1 into an enormous budget.
            if (v < 0) throw UsageError("--nodes must not be negative");
            nodes = static_cast<std::uint64_t>(v);
        } else if (a.starts_with("-") && a != "-") {
            throw UsageError("unknown option '" + std::string(a) + "'");
        } else if (file) {
            throw UsageError("solve takes at most one file");
        } else {
            file = a;
        }
    }
    for (numora::Document& doc : read_documents(read_input(file.value_or(""), in))) {
        // Two solutions are enough to tell unique from multiple, so the count need go no further.
        const numora::SolveResult r = numora::count_solutions(doc.board, 2, nodes);
        // Tested before the count, which proves nothing when the search stopped early.
        if (!r.decided) {
            out << "undecided\n";
        } else if (r.count == 0) {
            out << "none\n";
        } else if (r.count > 1) {
            out << "multiple\n";
        } else {
            // Only the board is replaced, so the document's other fields are printed as they were
            // read.
            doc.board = r.solution;
            out << "unique " << numora::to_json_text(doc) << '\n';
        }
    }
    // The status is 0 whatever the verdicts; a caller must read the printed lines to learn them.
    return 0;
}

}  // namespace cli
