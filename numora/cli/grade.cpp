// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <array>
#include <optional>
#include <ostream>

#include "commands.hpp"
#include "numora/deduce.hpp"

namespace cli {

// Turns the arguments into a work budget, a mask of left-out techniques and at most one file, then
// grades each document read and prints one line for it, with the totals last. Options are settled
// before the file is read, so a bad one throws UsageError with nothing printed. The counts per
// level and the undecided count add up to the number of documents.
int grade(const Args& args, std::istream& in, std::ostream& out) {
    std::optional<std::string_view> file;
    std::uint64_t work = numora::grade_work_limit;
    unsigned without = 0;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view a = args[i];
        if (a == "--work") {
            if (i + 1 == args.size()) throw UsageError("--work needs a value");
            // The check above guarantees that this argument exists, and ++i keeps the loop from
            // taking the value for a file name. A value of 0 passes and lifts the budget
            // altogether.
            const std::int64_t v = parse_int(args[++i], a);
            if (v < 0) throw UsageError("--work must not be negative");
            work = static_cast<std::uint64_t>(v);
        } else if (a == "--without") {
            if (i + 1 == args.size()) throw UsageError("--without needs a technique");
            // Named as the grade's log names them, a hyphen for each space.
            std::string name(args[++i]);
            std::replace(name.begin(), name.end(), '-', ' ');
            bool known = false;
            // Bit t of the mask is technique t, so remaining_sum, value 1, adds 2. The bound
            // relies on long_chain being the last enumerator.
            for (unsigned t = 0; t <= static_cast<unsigned>(numora::Technique::long_chain); ++t)
                if (name == numora::name_of(static_cast<numora::Technique>(t)))
                    without |= 1u << t, known = true;
            if (!known) throw UsageError("--without: no technique '" + std::string(args[i]) + "'");
        } else if (a.starts_with("-") && a != "-") {
            throw UsageError("unknown option '" + std::string(a) + "'");
        } else if (file) {
            throw UsageError("grade takes at most one file");
        } else {
            file = a;
        }
    }
    const std::vector<numora::Document> docs = read_documents(read_input(file.value_or(""), in));
    std::array<int, 5> by_level{};
    int undecided = 0;
    for (const numora::Document& doc : docs) {
        const numora::Grade g = numora::grade(doc.board, work, without);
        // The budget ran out first, so the level is not counted.
        if (!g.decided) {
            ++undecided;
            out << "undecided\n";
            continue;
        }
        ++by_level[static_cast<int>(g.level)];
        out << numora::name_of(g.level) << ' ' << g.steps << '\n';
    }
    out << docs.size() << " puzzles:";
    for (int l = 0; l < 5; ++l)
        out << (l ? ", " : " ") << numora::name_of(static_cast<numora::Level>(l)) << ' ' << by_level[l];
    if (undecided) out << ", undecided " << undecided;
    out << '\n';
    return 0;
}

}  // namespace cli
