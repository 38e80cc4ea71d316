#include "fulltext.h"

#include <fbengine.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

namespace {

constexpr int FileCount = 2000;
constexpr int PagesPerFile = 20;
constexpr int WordsPerPage = 300;
constexpr int WordsPerLine = 12;
constexpr size_t VocabularySize = 200000;

// German-like word forms: function words first, then compounds of stems between optional prefixes
// and endings, so that fragments such as "schutz" occur in a realistic share of the vocabulary.
std::vector<std::string> germanLikeVocabulary(std::mt19937_64 &random)
{
    static const char *const functionWords[] = {
        "der", "die", "und", "in", "den", "von", "zu", "das", "mit", "sich", "des", "auf", "für", "ist", "im",
        "dem", "nicht", "ein", "eine", "als", "auch", "es", "an", "werden", "aus", "er", "hat", "dass", "sie",
        "nach", "wird", "bei", "einer", "um", "am", "sind", "noch", "wie", "einem", "über", "einen", "so", "zum",
        "war", "haben", "nur", "oder", "aber", "vor", "zur", "bis", "mehr", "durch", "man", "sowie", "gemäß"};
    static const char *const stems[] = {
        "lärm", "schutz", "wand", "straße", "bau", "plan", "feld", "weg", "anlage", "bahn", "grund", "stück",
        "flur", "verkehr", "höhe", "wald", "boden", "wasser", "brücke", "tunnel", "haus", "dach", "fenster",
        "tür", "garten", "stadt", "land", "kreis", "gemeinde", "amt", "recht", "gesetz", "ordnung", "antrag",
        "bescheid", "gutacht", "fläche", "gebiet", "natur", "umwelt", "art", "vogel", "baum", "hecke", "graben",
        "bach", "fluss", "see", "ufer", "damm", "deich", "hang", "berg", "tal", "dorf", "markt", "platz", "hof",
        "kirche", "schul", "turm", "mauer", "zaun", "tor", "licht", "strom", "leitung", "kabel", "mast", "rohr",
        "kanal", "pump", "werk", "fabrik", "lager", "halle", "speicher", "energie", "wind", "sonne", "kraft",
        "wärme", "gas", "kohle", "sand", "kies", "stein", "fels", "erde", "luft", "klima", "lebens", "raum",
        "nutz", "wohn", "arbeit", "fahr", "zeug", "last", "güter", "hafen", "schiff", "flug", "lande", "bahnhof",
        "gleis", "signal", "kreuz", "knoten", "spur", "rad", "fuß", "park", "ruhe", "zone", "grenz", "wert",
        "mess", "punkt", "stelle", "lauf", "zeit", "tag", "nacht", "jahr", "stund", "beginn", "ende", "teil",
        "abschnitt", "strecke", "kilometer", "meter", "breite", "tiefe", "länge", "gewicht", "druck", "stoß",
        "prüf", "bericht", "akte", "blatt", "karte", "bild", "entwurf", "träger", "behörde", "bürger", "eigen",
        "tümer", "pacht", "miet", "kauf", "preis", "kosten", "förder", "mittel", "geld", "steuer", "abgabe"};
    static const char *const prefixes[] = {"",    "",    "",     "",     "",    "ver", "be",  "ge",   "ent",
                                           "er",  "zer", "un",   "über", "unter", "vor", "nach", "aus", "ein",
                                           "an",  "ab",  "auf",  "zu",   "mit", "durch", "um",  "gegen"};
    static const char *const endings[] = {"",     "",    "",   "e",    "en",    "er",   "es",   "s",
                                          "n",    "ung", "ungen", "heit", "keit", "lich", "liche", "lichen",
                                          "isch", "ische", "bar", "los",  "te",   "ten",  "nis",  "schaft"};
    auto pick = [&random](const auto &array) {
        return std::string(array[random() % (sizeof array / sizeof array[0])]);
    };
    std::vector<std::string> words(std::begin(functionWords), std::end(functionWords));
    std::unordered_set<std::string> seen(words.begin(), words.end());
    std::vector<std::pair<double, std::string>> compounds;
    while (seen.size() < VocabularySize) {
        std::string word = pick(prefixes);
        const int parts = 1 + int(random() % 3);
        for (int p = 0; p < parts; ++p)
            word += pick(stems);
        word += pick(endings);
        if (seen.insert(word).second)
            compounds.emplace_back(double(word.size()) + std::uniform_real_distribution<double>(0, 12)(random),
                                   word);
    }
    // Shorter forms are the commoner ones.
    std::sort(compounds.begin(), compounds.end());
    for (auto &c : compounds)
        words.push_back(std::move(c.second));
    return words;
}

// Generated German-like text with page markers, as the viewer's converters write it: words drawn
// from the vocabulary by Zipf's law (frequency proportional to 1 / rank).
class Corpus
{
public:
    Corpus()
    {
        std::mt19937_64 random(20261218);
        const std::vector<std::string> vocabulary = germanLikeVocabulary(random);
        std::vector<double> cumulative(vocabulary.size());
        double sum = 0;
        for (size_t r = 0; r < vocabulary.size(); ++r)
            cumulative[r] = (sum += 1.0 / double(r + 1));
        std::uniform_real_distribution<double> uniform(0, sum);
        QDir().mkpath(folder.filePath(QStringLiteral("docs")));
        for (int f = 0; f < FileCount; ++f) {
            std::string text;
            for (int p = 1; p <= PagesPerFile; ++p) {
                text += "nolu_mark_pdf_page_" + std::to_string(p) + "\n";
                for (int w = 0; w < WordsPerPage; ++w) {
                    const auto it = std::lower_bound(cumulative.begin(), cumulative.end(), uniform(random));
                    text += vocabulary[std::min(size_t(it - cumulative.begin()), vocabulary.size() - 1)];
                    text += (w % WordsPerLine == WordsPerLine - 1) ? '\n' : ' ';
                }
                text += '\n';
            }
            QFile file(folder.filePath(QStringLiteral("docs/file%1.txt").arg(f, 4, 10, QLatin1Char('0'))));
            if (file.open(QIODevice::WriteOnly))
                file.write(text.data(), qint64(text.size()));
            textBytes += double(text.size());
        }
        indexPath = QFile::encodeName(folder.filePath(QStringLiteral("INDEX_V3.dbi")));
    }

    QTemporaryDir folder;
    QByteArray indexPath;
    double textBytes = 0;
};

Corpus &corpus()
{
    static Corpus instance;
    return instance;
}

// Distinct pages with a hit per query, handed to the peer so that it can check equal results.
std::map<std::string, long long> &pageHits()
{
    static std::map<std::string, long long> hits;
    return hits;
}

void BM_BuildIndex(benchmark::State &state)
{
    Corpus &c = corpus();
    for (auto _ : state) {
        const FTHANDLE h = CreateHnd();
        AddDirectory(h, QFile::encodeName(c.folder.filePath(QStringLiteral("docs"))).constData());
        QFile::remove(QFile::decodeName(c.indexPath));
        if (CreateIndex(h, c.indexPath.constData(), 0, "*.txt", nullptr, 0) != FT_OK)
            state.SkipWithError("CreateIndex failed");
        DestroyHnd(h);
    }
    const double words = double(FileCount) * PagesPerFile * WordsPerPage;
    state.counters["words_per_second"] = benchmark::Counter(words * double(state.iterations()),
                                                            benchmark::Counter::kIsRate);
    const double indexBytes = double(QFileInfo(QFile::decodeName(c.indexPath)).size());
    state.counters["text_MB"] = c.textBytes / 1e6;
    state.counters["index_MB"] = indexBytes / 1e6;
    state.counters["index_to_text"] = indexBytes / c.textBytes;
}
BENCHMARK(BM_BuildIndex)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

// Opening reads the file list and the vocabulary with its kept lists.
void BM_OpenIndex(benchmark::State &state)
{
    Corpus &c = corpus();
    for (auto _ : state) {
        const FTHANDLE h = CreateHnd();
        if (OpenIndex(h, c.indexPath.constData(), 0) != FT_OK)
            state.SkipWithError("no index: run BM_BuildIndex first");
        DestroyHnd(h);
    }
}
BENCHMARK(BM_OpenIndex)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

void BM_Search(benchmark::State &state, const char *query)
{
    Corpus &c = corpus();
    const FTHANDLE h = CreateHnd();
    if (OpenIndex(h, c.indexPath.constData(), 0) != FT_OK) {
        state.SkipWithError("no index: run BM_BuildIndex first");
        DestroyHnd(h);
        return;
    }
    int matches = 0;
    for (auto _ : state)
        Search(h, query, 0, 0, &matches, nullptr, nullptr);
    long long pages = 0;
    std::vector<char> name(4096);
    for (int i = 0; i < matches; ++i) {
        std::vector<int> found;
        GetMatch(h, i, name.data(), int(name.size()) - 1, &found);
        pages += (long long)std::set<int>(found.begin(), found.end()).size();
    }
    state.counters["matching_files"] = matches;
    state.counters["page_hits"] = double(pages);
    pageHits()[query] = pages;
    DestroyHnd(h);
}
BENCHMARK_CAPTURE(BM_Search, infix_schutz, "*schutz*")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Search, prefix_schutz, "schutz*")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Search, suffix_schutz, "*schutz")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Search, infix_laerm, "*l\xc3\xa4rm*")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Search, phrase, "*schutz wand*")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Search, any_e, "*e*")->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString lockFolder = QDir::tempPath() + QStringLiteral("/nolu-bench-fblock");
    QDir().mkpath(lockFolder);
    qputenv("FIREBIRD_LOCK", QFile::encodeName(lockFolder));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The peer: the same corpus in SQLite FTS5, measured by Debian's Python in the same run. It is
    // told our page hits per query and checks that its own are the same.
    QStringList arguments{QStringLiteral(FTS5_PEER_SCRIPT), corpus().folder.filePath(QStringLiteral("docs"))};
    for (const auto &hit : pageHits())
        arguments << QString::fromStdString(hit.first) + QLatin1Char('=') + QString::number(hit.second);
    QProcess peer;
    peer.setProcessChannelMode(QProcess::ForwardedChannels);
    peer.start(QStringLiteral("/usr/bin/python3"), arguments);
    peer.waitForFinished(-1);
    Fb::Shutdown();
    return 0;
}
