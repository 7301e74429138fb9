// Fitting a photo's metadata into the JPEG's segments, when far more entries
// than one segment holds come with it: small IPTC keywords, small XMP
// properties. The argument is the number of entries; the fit's cost per
// entry should not grow with it (the complexity fitted is O(N)). Counters:
// the keywords left out, the properties moved to the Extended XMP.
#include "Exiv2Library.h"
#include "SavedMetadata.h"

#include <benchmark/benchmark.h>
#include <exiv2/exiv2.hpp>

namespace {

using Imagecore::detail::SavedMetadata;

Zanther::PhotoMetadata keywords(int count)
{
    Zanther::PhotoMetadata metadata;
    for (int i = 0; i < count; ++i)
        metadata.iptc.add(Exiv2::IptcKey("Iptc.Application2.Keywords"),
                          Exiv2::Value::create(Exiv2::string).get());
    int i = 0;
    for (Exiv2::Iptcdatum& keyword : metadata.iptc)
        keyword.setValue("keyword " + std::to_string(i++));
    return metadata;
}

Zanther::PhotoMetadata properties(int count)
{
    Imagecore::detail::Exiv2Library::ready();
    Exiv2::XmpProperties::registerNs("http://zanther.test/bench/", "zbench");
    Zanther::PhotoMetadata metadata;
    for (int i = 0; i < count; ++i) {
        const Exiv2::XmpTextValue value("value " + std::to_string(i % 97));
        metadata.xmp.add(Exiv2::XmpKey("Xmp.zbench.p" + std::to_string(i)), &value);
    }
    return metadata;
}

void fit(benchmark::State& state, Zanther::PhotoMetadata (*make)(int))
{
    const Zanther::PhotoMetadata photo = make(int(state.range(0)));
    size_t leftOut = 0, moved = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Zanther::PhotoMetadata metadata = photo;
        Exiv2::XmpData extended;
        state.ResumeTiming();
        leftOut = SavedMetadata::fitJpegSegments(metadata, extended).size();
        moved = size_t(extended.count());
        benchmark::DoNotOptimize(metadata);
    }
    state.counters["left_out"] = double(leftOut);
    state.counters["moved_to_extended"] = double(moved);
    state.SetComplexityN(state.range(0));
}

void BM_FitIptcKeywords(benchmark::State& state)
{
    fit(state, keywords);
}

void BM_FitXmpProperties(benchmark::State& state)
{
    fit(state, properties);
}

} // namespace

BENCHMARK(BM_FitIptcKeywords)->Arg(1000)->Arg(5000)->Arg(10000)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_FitXmpProperties)->Arg(1000)->Arg(5000)->Arg(10000)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
