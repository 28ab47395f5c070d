// The clients directory's values for one keystroke of the search over 5,000 companies: the
// search over the name, contact, e-mail and industry, the chips' counts and the sort, by name
// and by creation time. The aim is under 10 ms a keystroke.
#include "screens/people/clients_directory_values.h"

#include "bench/screen_bench_main.h"

#include <toolkit/json/json.h>
#include <toolkit/json/json_node.h>

#include <benchmark/benchmark.h>

namespace {

std::vector<oz::Company> benchCompanies(int count)
{
    static const char *words[] = {"Acme", "Bright", "City", "Dune", "Echo", "Fern", "Glow", "Harbor", "Iris", "Jade"};
    static const char *industries[] = {"Retail", "Media", "Hospitality", "Construction", "Fashion"};
    std::vector<oz::Company> companies;
    companies.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        const std::string id = "c" + std::to_string(i);
        tk::Json json{{"id", id},
                      {"name", std::string(words[i % 10]) + " " + words[(i / 10) % 10] + " Signs " + std::to_string(i)},
                      {"description", ""},
                      {"isActive", i % 4 != 0},
                      {"createdAt", "2025-0" + std::to_string(1 + i % 9) + "-1" + std::to_string(i % 10) + "T09:00:00Z"}};
        if (i % 3 != 0) {
            json["contactName"] = std::string(words[(i / 7) % 10]) + " Contact";
            json["email"] = id + "@clients.example";
            json["industry"] = industries[i % 5];
        }
        companies.push_back(oz::Company::fromJson(tk::JsonNode(json)));
    }
    return companies;
}

void BM_ClientsDirectoryKeystroke(benchmark::State &state)
{
    const std::vector<oz::Company> companies = benchCompanies(int(state.range(0)));
    const auto field = state.range(1) == 0 ? oz::people::SortField::name : oz::people::SortField::joined;
    for (auto _ : state)
        benchmark::DoNotOptimize(oz::people::clientsDirectoryValues(
            companies, {.search = QStringLiteral("e"), .status = oz::FilterStatus::active, .sortField = field}));
}
BENCHMARK(BM_ClientsDirectoryKeystroke)->Args({5000, 0})->Args({5000, 1})->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runScreenBenchmarks(argc, argv);
}
