/*
 * Holds the fixed texts the command-line tool prints: the usage and option description shown for
 * --help and -h, the version line, the prefix put before every message, and the hint that follows
 * a usage error. Each is a compile-time character array, so printing it needs no formatting.
 */
#pragma once

namespace apx::cli {

// This literal describes the options in the parser's option table, but nothing ties the two
// together. Adding, renaming or changing an option there leaves this text as it is, so both must
// be edited together. The exit codes 0, 1 and 2 stated here must agree with kExitDone,
// kExitFileFailure and kExitUsage. The default of 1000 reducts must agree with mostReducts in
// RoughSetRequest. The rule that --decisions texts and --reducts need json or summary must agree
// with CheckToolkitOptions. The object and attribute limits it quotes are not checked in this
// header.
inline constexpr char kHelpText[] =
    "Użycie: aproksymator-cli TABELA --attributes LISTA [--format FORMAT]\n"
    "                         [--decisions RODZAJ] [--reducts one|all]\n"
    "                         [--max-reducts N] [--report PLIK]\n"
    "                         [--table PLIK] [--input-format csv|tab]\n"
    "                         [--encoding utf-8|windows-1250] [--delimiter ZNAK]\n"
    "                         [--no-header] [--decision KOLUMNA] [--no-limits]\n"
    "                         [--quiet]\n"
    "        aproksymator-cli --help | --version\n"
    "\n"
    "Wczytuje tablicę decyzyjną z pliku TABELA (.tab albo .csv), porównuje obiekty\n"
    "na atrybutach z LISTY i wypisuje aproksymację dolną i górną klas decyzyjnych\n"
    "0 i 1 oraz obszar pozytywny, tak jak przyciski \"Wczytaj\", \"Policz\" i \"Zapisz\"\n"
    "w oknie programu.\n"
    "\n"
    "  --attributes LISTA     atrybuty do porównania, po przecinku: numery (1,3),\n"
    "                         etykiety (a1,a3), nazwy kolumn CSV (wiek,płeć),\n"
    "                         zakresy (2-5) albo all (wszystkie)\n"
    "  --format FORMAT        report (domyślnie): raport jak wyżej; json: dokument\n"
    "                         JSON (UTF-8) z aproksymacjami i obszarami brzegowymi\n"
    "                         każdej klasy decyzyjnej, ich dokładnością, obszarem\n"
    "                         pozytywnym i jakością klasyfikacji; summary: to samo\n"
    "                         po polsku, dla człowieka (UTF-8)\n"
    "  --decisions RODZAJ     normalised (domyślnie): decyzje sprowadzone do klas\n"
    "                         0 i 1 jak przy \"Policz\"; texts: każdy tekst decyzji\n"
    "                         to osobna klasa (tylko z --format json albo summary)\n"
    "  --reducts one|all      także rdzeń i redukty: one - jeden redukt, zachłannie;\n"
    "                         all - wszystkie redukty (tylko z json albo summary)\n"
    "  --max-reducts N        najwyżej N reduktów przy --reducts all (domyślnie 1000)\n"
    "  --report PLIK          zapisz raport do PLIKU (domyślnie: na standardowe\n"
    "                         wyjście; przy json i summary: brak raportu)\n"
    "  --table PLIK           zapisz też tablicę decyzyjną z decyzjami 0 i 1\n"
    "                         do PLIKU (format .tab)\n"
    "  --input-format FORMAT  csv albo tab (domyślnie csv dla nazwy kończącej się\n"
    "                         na .csv, inaczej tab)\n"
    "  --encoding KODOWANIE   utf-8 albo windows-1250: kodowanie tablicy (domyślnie\n"
    "                         dla CSV utf-8, jeśli cały plik jest poprawnym UTF-8,\n"
    "                         inaczej windows-1250; dla pliku .tab windows-1250)\n"
    "  --delimiter ZNAK       znak rozdzielający pola CSV albo tab (domyślnie ten\n"
    "                         spośród , ; i tabulatora, który pierwszy wiersz ma\n"
    "                         najczęściej)\n"
    "  --no-header            pierwszy wiersz CSV to dane, nie nazwy kolumn\n"
    "                         (etykiety a1, a2, ... i d)\n"
    "  --decision KOLUMNA     kolumna decyzji CSV: nazwa albo numer od 1 (domyślnie\n"
    "                         ostatnia); pozostałe kolumny to atrybuty\n"
    "  --no-limits            bez ograniczeń okna (2-8000 obiektów, 1-100 atrybutów)\n"
    "                         dla pliku .tab: tyle obiektów, ile wierszy, i tyle\n"
    "                         atrybutów, ile pozycji ma pierwszy wiersz, bez jednej;\n"
    "                         plik CSV nie ma tych ograniczeń; wejście bez końca\n"
    "                         (potok, urządzenie) jest wtedy czytane, aż zabraknie\n"
    "                         pamięci, i kończy się błędem \"Out of memory.\" (kod 1)\n"
    "  --quiet                bez paska postępu\n"
    "  --help, -h             ten opis\n"
    "  --version              wersja programu\n"
    "\n"
    "Kod wyjścia: 0 gotowe, 1 błąd pliku, 2 błędne wywołanie.\n"
    "Raport i tablica z --table są w kodowaniu Windows-1250 (na terminalu raport\n"
    "jest pokazywany w UTF-8), komunikaty w UTF-8. Więcej: man aproksymator-cli.\n";

// APROKSYMATOR_VERSION must be defined as a string literal wherever this header is compiled, since
// it is joined at compile time with the literals on both sides.
inline constexpr char kVersionText[] = "aproksymator-cli " APROKSYMATOR_VERSION "\n";

// Every message begins with it.
inline constexpr char kProgramPrefix[] = "aproksymator-cli: ";

// RunCli prints this only after a UsageError message, together with exit code 2. File failures and
// refused tables are reported without it.
inline constexpr char kUsageHint[] = "Użyj --help, aby zobaczyć opis wywołania.\n";

}  // namespace apx::cli
