// SPDX-License-Identifier: GPL-3.0-or-later
// Every text with a count, at 0, 1, 2, 5 and 21, in every shipped language,
// through the real compiled catalogs: the one form where the language's own
// rule says one (English, Spanish and German 1; French and Brazilian
// Portuguese 0 and 1), the other form everywhere else, whatever the English
// does. A count that cannot happen in a text (a run of no squares) is left out
// of its row.
#include <gtest/gtest.h>
#include <wx/init.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "board/hint_words.hpp"
#include "board/solve_words.hpp"
#include "lang/lang.hpp"
#include "lang/tr.hpp"
#include "lessons/playing.hpp"
#include "stats/stats.hpp"
#include "stats/words.hpp"

namespace {

// The parameters of the test below. A code added here needs its own entry in the forms of the
// rows, which are looked up with at().
const char* const kLanguages[] = {"en", "es", "de", "fr", "pt_BR"};

// At 0 the languages part: French says "Il reste 0 case vide." and English "There are 0 empty
// squares." At 21 they agree on the other form, though the number ends in 1.
bool one_form(const std::string& lang, long n) {
    return lang == "fr" || lang == "pt_BR" ? n <= 1 : n == 1;
}

// French sets a no-break space before ":".
std::string nbsp(std::string s) {
    // U+00A0 is two bytes in UTF-8, so after the swap the colon stands at at + 2 and the search
    // goes on at at + 3. In "R : 5" the space at 1 becomes bytes 1 and 2, the colon moves to 3 and
    // the search resumes at 4.
    for (std::size_t at = s.find(" :"); at != std::string::npos; at = s.find(" :", at + 3))
        s.replace(at, 1, "\u00a0");
    return s;
}

// Patterns for fill, not finished texts. Where a language does not change with the count, both
// hold the same words, and the row then checks that nothing changes.
struct Forms {
    const char* one;
    const char* many;
};

// One row of the table: a text of the game and what it must be in the five languages. The test
// picks the form, fills it with the count and compares it with what say returns.
struct CountText {
    const char* name;
    std::vector<long> counts;
    // Asks the game's own code for the text in the language loaded at that moment, so it must be
    // called after lang::start.
    std::function<std::string(long n)> say;
    std::map<std::string, Forms>
        forms;            // by language; {n} the count, {more} n + 5, {squares} the first n squares
    bool within = false;  // the form is part of what is said
};

// 0 and 1 tell the two rules apart, 2 and 5 are plain plurals, and 21 would catch a rule that
// looks at the last digit alone.
const std::vector<long> kAll{0, 1, 2, 5, 21};
// Without 0, for the texts that say something else when there is nothing to count.
const std::vector<long> kSome{1, 2, 5, 21};

// "1 1, 2 1, 3 1": the first n squares of the top row.
std::string squares(long n) {
    // Stays empty for n = 0; the comma goes before each square but the first, so squares(2) is "1
    // 1, 2 1".
    std::string s;
    for (long i = 1; i <= n; ++i) s += (i > 1 ? ", " : "") + std::to_string(i) + " 1";
    return s;
}

// The squares are {0, 0}, {1, 0} and so on, counted from 0, and are spoken from 1, so
// wrong_squares(3) is heard as what squares(3) writes: "1 1, 2 1, 3 1". The number of empty
// squares keeps its default.
numora::Check wrong_squares(long n) {
    numora::Check c;
    for (long i = 0; i < n; ++i) c.wrong.push_back({static_cast<int>(i), 0});
    return c;
}

// n dates, the last of them `last` days before 2026-12-15.
std::vector<std::string> days(long n, int last) {
    using namespace std::chrono;
    std::vector<std::string> out;
    // std::chrono::days is written out because this function is also called days and hides the
    // type. For last = 10 the end is 2026-12-05.
    const sys_days end = sys_days{year{2026} / December / 15} - std::chrono::days{last};
    // Counts down, so the dates come out oldest first and without a gap: days(3, 0) gives
    // 2026-12-13, 2026-12-14 and 2026-12-15. The steps are taken on whole days before the split
    // into year, month and day, so month ends take care of themselves: days(21, 0) begins at
    // 2026-11-25.
    for (long i = n - 1; i >= 0; --i) {
        const year_month_day d{end - std::chrono::days{i}};
        char text[16];
        // The year, month and day types convert just when asked, and the casts give %d and %u the
        // types they expect.
        std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(d.year()),
                      static_cast<unsigned>(d.month()), static_cast<unsigned>(d.day()));
        out.push_back(text);
    }
    return out;
}

// Builds the table anew for each language. The texts are not made here: the lambdas run later,
// count by count, so the table itself does not depend on the loaded language. A new row needs a
// form for each of the five languages and just the counts its text can meet.
std::vector<CountText> count_texts() {
    std::vector<CountText> t;
    // The verb changes with the noun in English, Spanish and Portuguese (Queda, Quedan), so the
    // row compares whole sentences and not the noun alone.
    t.push_back({"N: the empty squares",
                 kAll,
                 [](long n) { return board::empty_squares_text(n); },
                 {{"en", {"There is {n} empty square.", "There are {n} empty squares."}},
                  {"es", {"Queda {n} casilla vacía.", "Quedan {n} casillas vacías."}},
                  {"de", {"Noch {n} leeres Feld.", "Noch {n} leere Felder."}},
                  {"fr", {"Il reste {n} case vide.", "Il reste {n} cases vides."}},
                  {"pt_BR", {"Resta {n} casa vazia.", "Restam {n} casas vazias."}}}});
    // German takes the dative after "in", so the plural here is Feldern, not the Felder of the row
    // above.
    t.push_back({"Ctrl+M: the squares marked",
                 kAll,
                 [](long n) { return board::marked_text(n); },
                 {{"en", {"Candidates marked in {n} square.", "Candidates marked in {n} squares."}},
                  {"es", {"Candidatos marcados en {n} casilla.", "Candidatos marcados en {n} casillas."}},
                  {"de", {"Kandidaten in {n} Feld notiert.", "Kandidaten in {n} Feldern notiert."}},
                  {"fr", {"Candidats notés dans {n} case.", "Candidats notés dans {n} cases."}},
                  {"pt_BR", {"Candidatos marcados em {n} casa.", "Candidatos marcados em {n} casas."}}}});
    // true asks for an across run; 20 is its sum and n its length. English is the same in both
    // forms, yet the count must still reach the catalog, or Spanish would say "1 casillas".
    t.push_back(
        {"A: a run named first",
         kSome,
         [](long n) { return board::run_heading(true, 20, n); },
         {{"en", {"Across 20 in {n}", "Across 20 in {n}"}},
          {"es", {"Bloque horizontal de 20 en {n} casilla", "Bloque horizontal de 20 en {n} casillas"}},
          {"de", {"Waagerechter Block, 20 in {n} Feld", "Waagerechter Block, 20 in {n} Feldern"}},
          {"fr", {"Bloc horizontal de 20 sur {n} case", "Bloc horizontal de 20 sur {n} cases"}},
          {"pt_BR", {"Sequência horizontal de 20 em {n} casa", "Sequência horizontal de 20 em {n} casas"}}}});
    t.push_back(
        {"a run named within a sentence",
         kSome,
         [](long n) { return board::run_words(false, 20, n); },
         {{"en", {"down 20 in {n}", "down 20 in {n}"}},
          {"es", {"bloque vertical de 20 en {n} casilla", "bloque vertical de 20 en {n} casillas"}},
          {"de", {"der senkrechte Block mit 20 in {n} Feld", "der senkrechte Block mit 20 in {n} Feldern"}},
          {"fr", {"bloc vertical de 20 sur {n} case", "bloc vertical de 20 sur {n} cases"}},
          {"pt_BR", {"sequência vertical de 20 em {n} casa", "sequência vertical de 20 em {n} casas"}}}});
    // No empty square left: "Adds up." instead.
    t.push_back({"A: what a run still needs",
                 kSome,
                 [](long n) { return board::run_state_text(20, 0, n); },
                 {{"en", {"20 left in {n}.", "20 left in {n}."}},
                  {"es", {"Falta sumar 20 en {n} casilla.", "Falta sumar 20 en {n} casillas."}},
                  {"de", {"Noch 20 in {n} Feld.", "Noch 20 in {n} Feldern."}},
                  {"fr", {"Il reste 20 sur {n} case.", "Il reste 20 sur {n} cases."}},
                  {"pt_BR", {"Falta somar 20 em {n} casa.", "Falta somar 20 em {n} casas."}}}});
    // A sum of 10 with 13 already placed is 3 over. The row above passes 0 placed, so its whole
    // sum of 20 is left.
    t.push_back({"A: a run gone over its sum",
                 kSome,
                 [](long n) { return board::run_state_text(10, 13, n); },
                 {{"en", {"3 over, {n} square empty.", "3 over, {n} squares empty."}},
                  {"es", {"3 de más, {n} casilla vacía.", "3 de más, {n} casillas vacías."}},
                  {"de", {"3 zu viel, {n} Feld leer.", "3 zu viel, {n} Felder leer."}},
                  {"fr", {"3 de trop, {n} case vide.", "3 de trop, {n} cases vides."}},
                  {"pt_BR", {"3 a mais, {n} casa vazia.", "3 a mais, {n} casas vazias."}}}});
    // Twice and three times have words of their own.
    t.push_back({"A: a digit many times in a run",
                 {5, 21},
                 [](long n) { return board::repeat_text(9, n); },
                 {{"en", {"9 {n} time.", "9 {n} times."}},
                  {"es", {"9 {n} vez.", "9 {n} veces."}},
                  {"de", {"9 {n}-mal.", "9 {n}-mal."}},
                  {"fr", {"9 {n} fois.", "9 {n} fois."}},
                  {"pt_BR", {"9 {n} vez.", "9 {n} vezes."}}}});
    t.push_back({"C: many combinations",
                 kAll,
                 [](long n) { return board::many_combinations_text("R", n, 0); },
                 {{"en", {"R: {n} combination.", "R: {n} combinations."}},
                  {"es", {"R: {n} combinación.", "R: {n} combinaciones."}},
                  {"de", {"R: {n} Kombination.", "R: {n} Kombinationen."}},
                  {"fr", {"R : {n} combinaison.", "R : {n} combinaisons."}},
                  {"pt_BR", {"R: {n} combinação.", "R: {n} combinações."}}}});
    // Bit 0 stands for digit 1, so 0x180, bits 7 and 8, is 8 and 9. The one form in the four other
    // languages drops the word for "all", since a single combination has no others to share digits
    // with.
    t.push_back({"C: many combinations sharing digits",
                 kAll,
                 [](long n) { return board::many_combinations_text("R", n, 0x180); },
                 {{"en", {"R: {n} combination, all with 8 and 9.", "R: {n} combinations, all with 8 and 9."}},
                  {"es", {"R: {n} combinación, con 8 y 9.", "R: {n} combinaciones, todas con 8 y 9."}},
                  {"de", {"R: {n} Kombination, mit 8 und 9.", "R: {n} Kombinationen, alle mit 8 und 9."}},
                  {"fr", {"R : {n} combinaison, avec 8 et 9.", "R : {n} combinaisons, toutes avec 8 et 9."}},
                  {"pt_BR", {"R: {n} combinação, com 8 e 9.", "R: {n} combinações, todas com 8 e 9."}}}});
    t.push_back({"K: no mistakes",
                 kAll,
                 [](long n) {
                     numora::Check c;
                     c.empty = static_cast<int>(n);
                     return board::check_text(c);
                 },
                 {{"en", {"No mistakes. {n} square empty.", "No mistakes. {n} squares empty."}},
                  {"es", {"Sin errores. {n} casilla vacía.", "Sin errores. {n} casillas vacías."}},
                  {"de", {"Keine Fehler. {n} Feld leer.", "Keine Fehler. {n} Felder leer."}},
                  {"fr", {"Aucune erreur. {n} case vide.", "Aucune erreur. {n} cases vides."}},
                  {"pt_BR", {"Nenhum erro. {n} casa vazia.", "Nenhum erro. {n} casas vazias."}}}});
    // No mistake at all says the line above; past five the rest are counted.
    t.push_back({"K: the mistakes",
                 {1, 2, 5},
                 [](long n) { return board::check_text(wrong_squares(n)); },
                 {{"en", {"{n} mistake: {squares}.", "{n} mistakes: {squares}."}},
                  {"es", {"{n} error: {squares}.", "{n} errores: {squares}."}},
                  {"de", {"{n} Fehler: {squares}.", "{n} Fehler: {squares}."}},
                  {"fr", {"{n} erreur : {squares}.", "{n} erreurs : {squares}."}},
                  {"pt_BR", {"{n} erro: {squares}.", "{n} erros: {squares}."}}}});
    // Five squares are named and the rest counted. The form follows the rest, n, and not the
    // total: with n = 1 there are 6 mistakes, so the one form still says mistakes, errores or
    // erreurs but ends in autre, not autres.
    t.push_back({"K: the mistakes past five",
                 kSome,
                 [](long n) { return board::check_text(wrong_squares(n + 5)); },
                 {{"en",
                   {"{more} mistakes: 1 1, 2 1, 3 1, 4 1, 5 1, and {n} more.",
                    "{more} mistakes: 1 1, 2 1, 3 1, 4 1, 5 1, and {n} more."}},
                  {"es",
                   {"{more} errores: 1 1, 2 1, 3 1, 4 1, 5 1 y {n} más.",
                    "{more} errores: 1 1, 2 1, 3 1, 4 1, 5 1 y {n} más."}},
                  {"de",
                   {"{more} Fehler: 1 1, 2 1, 3 1, 4 1, 5 1 und {n} weiteres.",
                    "{more} Fehler: 1 1, 2 1, 3 1, 4 1, 5 1 und {n} weitere."}},
                  {"fr",
                   {"{more} erreurs : 1 1, 2 1, 3 1, 4 1, 5 1, et {n} autre.",
                    "{more} erreurs : 1 1, 2 1, 3 1, 4 1, 5 1, et {n} autres."}},
                  {"pt_BR",
                   {"{more} erros: 1 1, 2 1, 3 1, 4 1, 5 1 e mais {n}.",
                    "{more} erros: 1 1, 2 1, 3 1, 4 1, 5 1 e mais {n}."}}}});
    t.push_back({"a digit a run cannot take",
                 kSome,
                 [](long n) {
                     numora::Warning w;
                     w.kind = numora::Warning::no_combination_down;
                     w.sum = 10;
                     w.length = static_cast<int>(n);
                     // Bits 0 and 1, the digits 1 and 2, are the ones the run already holds.
                     w.placed = 0x3;
                     return board::warning_text(w);
                 },
                 {{"en",
                   {"Down 10 in {n} has no combination with 1 and 2.",
                    "Down 10 in {n} has no combination with 1 and 2."}},
                  {"es",
                   {"El bloque vertical de 10 en {n} casilla no tiene ninguna combinación con 1 y 2.",
                    "El bloque vertical de 10 en {n} casillas no tiene ninguna combinación con 1 y 2."}},
                  {"de",
                   {"Der senkrechte Block mit 10 in {n} Feld hat keine Kombination mit 1 und 2.",
                    "Der senkrechte Block mit 10 in {n} Feldern hat keine Kombination mit 1 und 2."}},
                  {"fr",
                   {"Le bloc vertical de 10 sur {n} case n'a aucune combinaison avec 1 et 2.",
                    "Le bloc vertical de 10 sur {n} cases n'a aucune combinaison avec 1 et 2."}},
                  {"pt_BR",
                   {"A sequência vertical de 10 em {n} casa não tem combinação com 1 e 2.",
                    "A sequência vertical de 10 em {n} casas não tem combinação com 1 e 2."}}}});
    // The squares a hint's run has left to fill, after one placed digit.
    t.push_back({"H: what a run leaves",
                 kSome,
                 [](long n) {
                     numora::Step s;
                     s.removed = 0x100;
                     numora::RunPart p;
                     // A sum of 12 with the digit 1 used leaves 11, and n + 1 squares with one of
                     // them filled leave n. That gives "leaving 11 in 5:" for n = 5.
                     p.run.sum = 12;
                     p.run.length = static_cast<int>(n) + 1;
                     p.used = 0x1;
                     // The sets {1, 2, 3} and {1, 2, 4}. They do not add up to 12 and need not:
                     // the row compares just the part about what is left, hence within at its end.
                     p.combos = {0x7, 0xb};
                     s.runs = {p};
                     return board::explain(s);
                 },
                 {{"en", {"leaving 11 in {n}:", "leaving 11 in {n}:"}},
                  {"es", {"falta sumar 11 en {n} casilla:", "falta sumar 11 en {n} casillas:"}},
                  {"de", {"es bleiben 11 in {n} Feld:", "es bleiben 11 in {n} Feldern:"}},
                  {"fr", {"il reste 11 sur {n} case :", "il reste 11 sur {n} cases :"}},
                  {"pt_BR", {"falta somar 11 em {n} casa:", "falta somar 11 em {n} casas:"}}},
                 /*within=*/true});
    t.push_back({"T: seconds",
                 kAll,
                 [](long n) { return stats::duration_words(n); },
                 {{"en", {"{n} second", "{n} seconds"}},
                  {"es", {"{n} segundo", "{n} segundos"}},
                  {"de", {"{n} Sekunde", "{n} Sekunden"}},
                  {"fr", {"{n} seconde", "{n} secondes"}},
                  {"pt_BR", {"{n} segundo", "{n} segundos"}}}});
    // Under a minute is said in seconds.
    t.push_back({"T: minutes",
                 kSome,
                 [](long n) { return stats::duration_words(n * 60); },
                 {{"en", {"{n} minute", "{n} minutes"}},
                  {"es", {"{n} minuto", "{n} minutos"}},
                  {"de", {"{n} Minute", "{n} Minuten"}},
                  {"fr", {"{n} minute", "{n} minutes"}},
                  {"pt_BR", {"{n} minuto", "{n} minutos"}}}});
    t.push_back({"T: hours",
                 kSome,
                 [](long n) { return stats::duration_words(n * 3600); },
                 {{"en", {"{n} hour", "{n} hours"}},
                  {"es", {"{n} hora", "{n} horas"}},
                  {"de", {"{n} Stunde", "{n} Stunden"}},
                  {"fr", {"{n} heure", "{n} heures"}},
                  {"pt_BR", {"{n} hora", "{n} horas"}}}});
    // A solve with no hint says none.
    t.push_back(
        {"a solve's hints",
         kSome,
         [](long n) {
             // 30 seconds, n hints and no checks; with 0 checks that part is left out of the
             // sentence.
             return stats::solved_text({30, static_cast<int>(n), 0}, "B", -1);
         },
         {{"en", {"Solved in 30 seconds with {n} hint.", "Solved in 30 seconds with {n} hints."}},
          {"es", {"Resuelto en 30 segundos con {n} pista.", "Resuelto en 30 segundos con {n} pistas."}},
          {"de", {"Gelöst in 30 Sekunden mit {n} Tipp.", "Gelöst in 30 Sekunden mit {n} Tipps."}},
          {"fr", {"Résolue en 30 secondes avec {n} indice.", "Résolue en 30 secondes avec {n} indices."}},
          {"pt_BR", {"Resolvido em 30 segundos com {n} dica.", "Resolvido em 30 segundos com {n} dicas."}}}});
    t.push_back({"a solve's checks",
                 kSome,
                 [](long n) {
                     // The hint stays at 1 while the checks vary, so the sentence holds two counts
                     // that each need a form of their own: "1 hint and 5 checks".
                     return stats::solved_text({30, 1, static_cast<int>(n)}, "B", -1);
                 },
                 {{"en",
                   {"Solved in 30 seconds with 1 hint and {n} check.",
                    "Solved in 30 seconds with 1 hint and {n} checks."}},
                  {"es",
                   {"Resuelto en 30 segundos con 1 pista y {n} comprobación.",
                    "Resuelto en 30 segundos con 1 pista y {n} comprobaciones."}},
                  {"de",
                   {"Gelöst in 30 Sekunden mit 1 Tipp und {n} Prüfung.",
                    "Gelöst in 30 Sekunden mit 1 Tipp und {n} Prüfungen."}},
                  {"fr",
                   {"Résolue en 30 secondes avec 1 indice et {n} vérification.",
                    "Résolue en 30 secondes avec 1 indice et {n} vérifications."}},
                  {"pt_BR",
                   {"Resolvido em 30 segundos com 1 dica e {n} verificação.",
                    "Resolvido em 30 segundos com 1 dica e {n} verificações."}}}});
    // A board never solved has no row.
    t.push_back({"Statistics: boards solved",
                 kSome,
                 [](long n) {
                     stats::Stats s;
                     // The total is 60 * n seconds over n solves, so the average stays at 1
                     // minute, as does the best, and the count alone changes. With n = 5 that is
                     // 300 / 5 = 60.
                     s.boards.push_back({10, "medium", static_cast<int>(n), 60, 60 * n});
                     return stats::rows(s, "2026-12-15").front();
                 },
                 {{"en",
                   {"10x10 Medium: {n} solved, best 1 minute, average 1 minute.",
                    "10x10 Medium: {n} solved, best 1 minute, average 1 minute."}},
                  {"es",
                   {"10 por 10 Medio: {n} resuelto, mejor tiempo 1 minuto, tiempo medio 1 minuto.",
                    "10 por 10 Medio: {n} resueltos, mejor tiempo 1 minuto, tiempo medio 1 minuto."}},
                  {"de",
                   {"10 mal 10 Mittel: {n} gelöst, Bestzeit 1 Minute, Durchschnitt 1 Minute.",
                    "10 mal 10 Mittel: {n} gelöst, Bestzeit 1 Minute, Durchschnitt 1 Minute."}},
                  {"fr",
                   {"10 sur 10 Moyen : {n} grille résolue, meilleur temps 1 minute, moyenne 1 minute.",
                    "10 sur 10 Moyen : {n} grilles résolues, meilleur temps 1 minute, moyenne 1 minute."}},
                  {"pt_BR",
                   {"10 por 10 Médio: {n} resolvido, melhor tempo 1 minuto, média 1 minuto.",
                    "10 por 10 Médio: {n} resolvidos, melhor tempo 1 minuto, média 1 minuto."}}}});
    t.push_back(
        {"Statistics: daily puzzles, none lately",
         kSome,
         [](long n) {
             stats::Stats s;
             // The last of the days is 2026-12-05, ten days before the date given to rows, so no
             // series is running. With n = 1 that is the one day, and with n = 21 the days start
             // at 2026-11-15.
             s.daily_done = days(n, 10);
             return stats::rows(s, "2026-12-15").back();
         },
         {{"en",
           {"Daily puzzles: {n} done, none in a row now.", "Daily puzzles: {n} done, none in a row now."}},
          {"es",
           {"Retos diarios: {n} completado, ahora sin racha.",
            "Retos diarios: {n} completados, ahora sin racha."}},
          {"de",
           {"Tagesrätsel: {n} erledigt, gerade keine Serie.",
            "Tagesrätsel: {n} erledigt, gerade keine Serie."}},
          {"fr",
           {"Grilles du jour : {n} faite, aucune série en cours.",
            "Grilles du jour : {n} faites, aucune série en cours."}},
          {"pt_BR",
           {"Desafios diários: {n} concluído, nenhuma série em andamento.",
            "Desafios diários: {n} concluídos, nenhuma série em andamento."}}}});
    t.push_back(
        {"Statistics: daily puzzles, days in a row",
         kSome,
         [](long n) {
             stats::Stats s;
             // The days run without a gap up to the date given to rows, so the number done and the
             // days in a row are both n, and both words change together: "2 completados, racha de
             // 2 días".
             s.daily_done = days(n, 0);
             return stats::rows(s, "2026-12-15").back();
         },
         {{"en",
           {"Daily puzzles: {n} done, {n} day in a row.", "Daily puzzles: {n} done, {n} days in a row."}},
          {"es",
           {"Retos diarios: {n} completado, racha de {n} día.",
            "Retos diarios: {n} completados, racha de {n} días."}},
          {"de",
           {"Tagesrätsel: {n} erledigt, {n} Tag in Folge.", "Tagesrätsel: {n} erledigt, {n} Tage in Folge."}},
          {"fr",
           {"Grilles du jour : {n} faite, {n} jour de suite.",
            "Grilles du jour : {n} faites, {n} jours de suite."}},
          {"pt_BR",
           {"Desafios diários: {n} concluído, série de {n} dia.",
            "Desafios diários: {n} concluídos, série de {n} dias."}}}});
    // Done today alone (one day) says only that.
    t.push_back(
        {"the main menu's daily row",
         {2, 5, 21},
         [](long n) {
             stats::Stats s;
             s.daily_done = days(n, 0);
             return stats::daily_row(s, "2026-12-15");
         },
         {{"en",
           {"Daily Puzzle. Done today, {n} day in a row.", "Daily Puzzle. Done today, {n} days in a row."}},
          {"es",
           {"Reto diario. Completado hoy, {n} día seguido.",
            "Reto diario. Completado hoy, {n} días seguidos."}},
          {"de",
           {"Tagesrätsel. Heute erledigt, {n} Tag in Folge.",
            "Tagesrätsel. Heute erledigt, {n} Tage in Folge."}},
          {"fr",
           {"Grille du jour. Faite aujourd'hui, {n} jour de suite.",
            "Grille du jour. Faite aujourd'hui, {n} jours de suite."}},
          {"pt_BR",
           {"Desafio diário. Concluído hoje, {n} dia seguido.",
            "Desafio diário. Concluído hoje, {n} dias seguidos."}}}});
    // 7 is the number of lessons and does not change; 21 done of 7 cannot happen in the game, but
    // the form is still tested. The two forms are the same in each of the five languages, so the
    // sentence must not change with the count.
    t.push_back({"Statistics: lessons done",
                 kAll,
                 [](long n) { return lessons::progress_text(n, 7); },
                 {{"en", {"Lessons done: {n} of 7.", "Lessons done: {n} of 7."}},
                  {"es", {"Lecciones completadas: {n} de 7.", "Lecciones completadas: {n} de 7."}},
                  {"de", {"Lektionen erledigt: {n} von 7.", "Lektionen erledigt: {n} von 7."}},
                  {"fr", {"Leçons terminées : {n} sur 7.", "Leçons terminées : {n} sur 7."}},
                  {"pt_BR", {"Lições concluídas: {n} de 7.", "Lições concluídas: {n} de 7."}}}});
    return t;
}

class Plurals : public testing::TestWithParam<const char*> {
public:
    static void SetUpTestSuite() { init_ = std::make_unique<wxInitializer>(); }
    static void TearDownTestSuite() {
        // English is set while the toolkit is still up, and it leaves tests that follow in the
        // same program without a translation. Resetting first would run lang::start with no
        // toolkit behind it.
        lang::start("en");
        init_.reset();
    }

private:
    static std::unique_ptr<wxInitializer> init_;
};
std::unique_ptr<wxInitializer> Plurals::init_;

TEST_P(Plurals, EveryCountTextTakesTheFormItsCountNeeds) {
    const std::string lang = GetParam();
    // English has no catalog: the texts as written.
    ASSERT_EQ(lang::start(lang), lang) << "the " << lang << " catalog did not load";
    for (const CountText& text : count_texts()) {
        // at() throws when a row lacks the language, so a forgotten translation fails the test
        // instead of being passed over.
        const Forms& forms = text.forms.at(lang);
        for (const long n : text.counts) {
            // The three values go in each time, whether or not the pattern has a place for them.
            // In French with n = 0 the row of empty squares gives "Il reste 0 case vide."; for the
            // mistakes past five, n = 2 gives 7 as {more}.
            std::string want = fill(one_form(lang, n) ? forms.one : forms.many,
                                    {{"n", n}, {"more", n + 5}, {"squares", squares(n)}});
            // Done after filling, on the expected text alone: the catalog must bring its own
            // no-break spaces, and an ordinary space before a colon there fails the check.
            if (lang == "fr") want = nbsp(want);
            const std::string got = text.say(n);
            // A hint says more than the part in question, so that row looks for the words inside
            // the text; the others must match in full.
            if (text.within)
                EXPECT_NE(got.find(want), std::string::npos) << text.name << ", " << n << ": " << got;
            else
                EXPECT_EQ(got, want) << text.name << ", " << n;
        }
    }
}

// The language code becomes the end of the test's name. GoogleTest takes letters, digits and
// underscores there, so pt_BR fits and pt-BR would not.
INSTANTIATE_TEST_SUITE_P(Languages, Plurals, testing::ValuesIn(kLanguages),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

}  // namespace
