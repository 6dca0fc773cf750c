#pragma once

namespace apx::cli {

inline constexpr char kHelpText[] =
    "Użycie: aproksymator-cli TABELA.tab --attributes LISTA [--format FORMAT]\n"
    "                         [--decisions RODZAJ] [--reducts one|all]\n"
    "                         [--max-reducts N] [--report PLIK] [--table PLIK]\n"
    "                         [--no-limits] [--quiet]\n"
    "        aproksymator-cli --help | --version\n"
    "\n"
    "Wczytuje tablicę decyzyjną z pliku TABELA.tab, porównuje obiekty na atrybutach\n"
    "z LISTY i wypisuje aproksymację dolną i górną klas decyzyjnych 0 i 1 oraz obszar\n"
    "pozytywny, tak jak przyciski \"Wczytaj\", \"Policz\" i \"Zapisz\" w oknie programu.\n"
    "\n"
    "  --attributes LISTA  atrybuty do porównania, po przecinku: numery (1,3), etykiety\n"
    "                      (a1,a3), zakresy (2-5) albo all (wszystkie)\n"
    "  --format FORMAT     report (domyślnie): raport jak wyżej; json: dokument JSON\n"
    "                      (UTF-8) z aproksymacjami i obszarami brzegowymi każdej\n"
    "                      klasy decyzyjnej, ich dokładnością, obszarem pozytywnym\n"
    "                      i jakością klasyfikacji; summary: to samo po polsku, dla\n"
    "                      człowieka (UTF-8)\n"
    "  --decisions RODZAJ  normalised (domyślnie): decyzje sprowadzone do klas 0 i 1\n"
    "                      jak przy \"Policz\"; texts: każdy tekst decyzji to osobna\n"
    "                      klasa (tylko z --format json albo summary)\n"
    "  --reducts one|all   także rdzeń i redukty: one - jeden redukt, zachłannie;\n"
    "                      all - wszystkie redukty (tylko z json albo summary)\n"
    "  --max-reducts N     najwyżej N reduktów przy --reducts all (domyślnie 1000)\n"
    "  --report PLIK       zapisz raport do PLIKU (domyślnie: standardowe wyjście,\n"
    "                      przy json i summary: brak raportu)\n"
    "  --table PLIK        zapisz też tablicę decyzyjną z decyzjami 0 i 1 do PLIKU\n"
    "  --no-limits         bez ograniczeń okna (2-8000 obiektów, 1-100 atrybutów):\n"
    "                      tyle obiektów, ile wierszy, i tyle atrybutów, ile pozycji\n"
    "                      ma pierwszy wiersz, bez jednej; wejście bez końca (potok,\n"
    "                      urządzenie) jest wtedy czytane, aż zabraknie pamięci,\n"
    "                      i kończy się błędem \"Out of memory.\" (kod 1)\n"
    "  --quiet             bez paska postępu\n"
    "  --help              ten opis\n"
    "  --version           wersja programu\n"
    "\n"
    "Kod wyjścia: 0 gotowe, 1 błąd pliku, 2 błędne wywołanie.\n"
    "Raport i tablica są w kodowaniu Windows-1250, komunikaty w UTF-8.\n";

inline constexpr char kVersionText[] = "aproksymator-cli " APROKSYMATOR_VERSION "\n";

inline constexpr char kUsageHint[] = "Użyj --help, aby zobaczyć opis wywołania.\n";

}  // namespace apx::cli
