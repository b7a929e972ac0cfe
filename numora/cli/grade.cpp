#include <array>
#include <ostream>

#include "commands.hpp"
#include "numora/deduce.hpp"

namespace cli {

int grade(const Args& args, std::istream& in, std::ostream& out) {
    std::array<int, 5> by_level{};
    if (args.size() > 1) throw UsageError("grade takes at most one file");
    if (!args.empty() && args[0].starts_with("-") && args[0] != "-")
        throw UsageError("unknown option '" + std::string(args[0]) + "'");
    const std::vector<numora::Document> docs = read_documents(read_input(args.empty() ? "" : args[0], in));
    for (const numora::Document& doc : docs) {
        const numora::Grade g = numora::grade(doc.board);
        ++by_level[static_cast<int>(g.level)];
        out << numora::name_of(g.level) << ' ' << g.steps << '\n';
    }
    out << docs.size() << " puzzles:";
    for (int l = 0; l < 5; ++l)
        out << (l ? ", " : " ") << numora::name_of(static_cast<numora::Level>(l)) << ' ' << by_level[l];
    out << '\n';
    return 0;
}

}  // namespace cli
