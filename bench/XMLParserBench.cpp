// The XML reader against libexpat on the same ~1 MB of generated data shaped
// like the game's data files (elements with attributes, text, comments,
// entity references). Ours reads it from a file (as the game does) and from a
// string in memory; expat gets the bytes in memory. Prints both throughputs in
// MB/s and the ratio ours / expat.
#include "BenchRatio.h"
#include "framework/foundation/XMLParser.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#if __has_include(<expat.h>)
#include <expat.h>
// Defined only when expat's header is found, and it alone switches on the expat callbacks and
// BM_Expat below.
#define PLIX_HAVE_EXPAT 1
#endif

namespace {

const std::string& TestData()
{
    // Built on the first call and handed out by reference afterwards, so every benchmark and the
    // MB/s report use the very same bytes.
    static std::string data;
    // An empty string means "not built yet"; once built it always holds at least the XML
    // declaration.
    if (!data.empty())
        return data;
    static const char* kinds[] = {"Jogger", "Business", "Granny", "Student", "Tourist"};
    static const char* items[] = {"Coffee", "Donut", "Burger", "Fries", "Shake", "Salad"};
    data = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<!-- Generated level data -->\n<Levels>\n";
    unsigned int seed = 12345;
    // A fixed-seed linear congruential generator, so the data is identical on every run. It
    // returns 0 to n-1; for example, next(14) gives a Stage from 0 to 13.
    auto next = [&seed](unsigned int n) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % n;
    };
    // The size is checked only once per level, so the result ends just past 1 MiB (1048576 bytes):
    // up to one level's text plus the closing tag beyond it.
    for (int level = 0; data.size() < (1u << 20); ++level) {
        char buf[512];
        snprintf(buf, sizeof(buf),
                 "  <Level id=\"L%03d\" Mode=\"Challenge\" Stage=\"%u\" EarningGoal=\"%u\" ExpertGoal=\"%u\" "
                 "LayoutFile=\"layouts/diner%u.xml\">\n    <!-- customers of level %d -->\n",
                 level, next(14), 500 + next(3000), 1000 + next(5000), next(8), level);
        data += buf;
        // Six customers per level, each with text holding an &amp; entity reference, so the
        // reader's entity handling is timed too.
        for (int c = 0; c < 6; ++c) {
            snprintf(
                buf, sizeof(buf),
                "    <Customer type=\"%s\" picknum=\"%u\" minlevel=\"%u\" prune=\"drink\">%s, %s &amp; %s</Customer>\n",
                kinds[next(5)], 1 + next(3), next(20), items[next(6)], items[next(6)], items[next(6)]);
            data += buf;
        }
        snprintf(buf, sizeof(buf),
                 "    <Item id=\"Burger%u\" width=\"%u\" height=\"%u\" x=\"%u\" y=\"%u\"/>\n"
                 "    <Text>Serve the customers quickly and earn &lt;big&gt; tips.</Text>\n  </Level>\n",
                 next(100), 16 + next(64), 16 + next(64), next(800), next(600));
        data += buf;
    }
    data += "</Levels>\n";
    return data;
}

// The data written once to a scratch file, removed at exit.
const std::string& TestFile()
{
    // An empty path means the file has not been written yet; after that, every call returns the
    // same file.
    static std::string path;
    if (path.empty()) {
        char pattern[] = "/tmp/plix_xmlbench_XXXXXX";
        int fd = mkstemp(pattern);
        if (fd < 0)
            abort();
        const std::string& data = TestData();
        // A short write would leave a truncated file that parses differently from the string, so
        // it aborts instead.
        if (write(fd, data.data(), data.size()) != (ssize_t)data.size())
            abort();
        close(fd);
        path = pattern;
        // The lambda captures nothing and can still reach path because path is static; the file is
        // removed only on a normal exit.
        atexit([] { unlink(path.c_str()); });
    }
    return path;
}

// The count only keeps the parse from being optimized away. Any failure aborts, so a reader that
// stops early can never show up as a fast one.
size_t CountElements(Plix::XMLParser& parser)
{
    Plix::XMLElement element;
    size_t count = 0;
    while (parser.NextElement(&element))
        count += 1 + element.mAttributes.size();
    if (parser.HasFailed()) {
        fprintf(stderr, "XML reader failed: %s\n", parser.GetErrorText().c_str());
        abort();
    }
    return count;
}

void BM_XMLParserFile(benchmark::State& state)
{
    const std::string& path = TestFile();
    for (auto _ : state) {
        // A new reader per pass, so opening and reading the file count in the time, as they do in
        // the game.
        Plix::XMLParser parser;
        if (!parser.OpenFile(path))
            abort();
        benchmark::DoNotOptimize(CountElements(parser));
    }
    // Bytes per pass times passes lets the library report a byte rate beside the time.
    state.SetBytesProcessed((int64_t)state.iterations() * (int64_t)TestData().size());
}
BENCHMARK(BM_XMLParserFile);

void BM_XMLParserString(benchmark::State& state)
{
    const std::string& data = TestData();
    for (auto _ : state) {
        Plix::XMLParser parser;
        parser.SetStringSource(data);
        benchmark::DoNotOptimize(CountElements(parser));
    }
    state.SetBytesProcessed((int64_t)state.iterations() * (int64_t)data.size());
}
BENCHMARK(BM_XMLParserString);

#ifdef PLIX_HAVE_EXPAT
void XMLCALL ExpatStart(void* user, const XML_Char*, const XML_Char** attributes)
{
    size_t* count = static_cast<size_t*>(user);
    ++*count;
    // Expat passes attributes as a null-terminated list of name/value pairs, hence the step of
    // two. For example, an Item element with five attributes adds 6.
    for (; *attributes != nullptr; attributes += 2)
        ++*count;
}

void XMLCALL ExpatEnd(void* user, const XML_Char*)
{
    ++*static_cast<size_t*>(user);
}

// Expat may deliver one run of text in several pieces, so this count need not match ours and is
// never compared with it.
void XMLCALL ExpatText(void* user, const XML_Char*, int)
{
    ++*static_cast<size_t*>(user);
}

void BM_Expat(benchmark::State& state)
{
    const std::string& data = TestData();
    for (auto _ : state) {
        size_t count = 0;
        XML_Parser parser = XML_ParserCreate(nullptr);
        XML_SetUserData(parser, &count);
        XML_SetElementHandler(parser, ExpatStart, ExpatEnd);
        XML_SetCharacterDataHandler(parser, ExpatText);
        // The whole buffer is given in one call marked final, so expat reads it all at once, just
        // as the string source does.
        if (XML_Parse(parser, data.data(), (int)data.size(), 1) != XML_STATUS_OK) {
            fprintf(stderr, "expat failed: %s\n", XML_ErrorString(XML_GetErrorCode(parser)));
            abort();
        }
        XML_ParserFree(parser);
        benchmark::DoNotOptimize(count);
    }
    state.SetBytesProcessed((int64_t)state.iterations() * (int64_t)data.size());
}
BENCHMARK(BM_Expat);
#endif

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    PlixBench::RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    // Throughput in MB/s (10^6 bytes) from the time per pass over the data,
    // by wall time and by CPU time.
    double megabytes = (double)TestData().size() / 1e6;
    // Turns nanoseconds per pass into MB/s. For example, 1.05 MB in 5,000,000 ns gives 1.05 /
    // 0.005 = 210 MB/s; a time of 0 or less gives 0 instead of a division by zero.
    auto rate = [&](double ns) { return ns > 0 ? megabytes / (ns / 1e9) : 0.0; };
    auto wall = [&](const char* name) { return rate(reporter.Time(name)); };
    auto cpu = [&](const char* name) { return rate(reporter.CPUTime(name)); };
    printf("XML data: %zu bytes\n", TestData().size());
    printf("ours (file):   %8.1f MB/s (CPU time %8.1f MB/s)\n", wall("BM_XMLParserFile"), cpu("BM_XMLParserFile"));
    printf("ours (string): %8.1f MB/s (CPU time %8.1f MB/s)\n", wall("BM_XMLParserString"), cpu("BM_XMLParserString"));
    if (wall("BM_Expat") > 0) {
        printf("expat:         %8.1f MB/s (CPU time %8.1f MB/s)\n", wall("BM_Expat"), cpu("BM_Expat"));
        // These are ratios of rates, so a value above 1 means ours read the data faster than
        // expat.
        printf("ratio ours/expat: file %.3f, string %.3f (CPU time: file %.3f, string %.3f)\n",
               wall("BM_XMLParserFile") / wall("BM_Expat"), wall("BM_XMLParserString") / wall("BM_Expat"),
               cpu("BM_XMLParserFile") / cpu("BM_Expat"), cpu("BM_XMLParserString") / cpu("BM_Expat"));
    } else {
        printf("expat: not available\n");
    }
    benchmark::Shutdown();
    return 0;
}
